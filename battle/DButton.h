// A control-bar button of several states, one picture per state (name + "1.png", "2.png", ...):
// each tap steps to the next state (back to the first after the last), shows its picture and
// calls the bound member with the state the button had before the tap.
//
// Member is a bound member called with an int (fund::BindMember0).
#pragma once

#include <string>

#include "foundation/TouchRecord.h"
#include "ui/BarItem.h"
#include "ui/FrameMgr.h"

template <class Member>
class CDButton : public CBarItem {
public:
    static CDButton* CreateInstance(const std::string& name, Member member) {
        return engine::autoreleased(new CDButton(name, member));
    }

    bool TouchBegan(engine::Touch* touch, engine::Event* event) override;

    int GetState() const { return m_state; }
    int GetFrameCount() const { return m_count; }
    // Puts the button into a state it has a picture for, without calling the member; nothing
    // for a state it has no picture for or is in already.
    void SetState(int state);

private:
    CDButton(const std::string& name, Member member)
        : CBarItem(name + "1"),
          m_member(member),
          m_frames(&CFrameMgr::Instance()->GetFrames(name)),
          m_count(int(m_frames->size())) {}

    void ShowState() {
        if (m_state < m_count) {
            setDisplayFrame((*m_frames)[std::size_t(m_state)]);
        }
    }

    Member m_member;
    const CFrameMgr::FrameList* m_frames;  // kept by the frame manager
    int m_count;
    int m_state = 0;
};

template <class Member>
bool CDButton<Member>::TouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    TouchRecord record;
    if (!record.Beg(0, touch) || !IsIn(record.begin)) {
        return false;
    }
    const int previous = m_state;
    m_state = previous + 1 >= m_count ? 0 : previous + 1;
    if (m_state != previous) {
        ShowState();
    }
    m_member(previous);
    return true;
}

template <class Member>
void CDButton<Member>::SetState(int state) {
    if (state < 0 || state >= m_count || state == m_state) {
        return;
    }
    m_state = state;
    ShowState();
}

// The base of every action. An action runs on one target node: the action manager starts it
// (startWithTarget), steps it once per frame with the frame's time until isDone() answers true,
// and then stops it. An action removed before it is done (stopAction, stopAllActions, removal
// of its node with cleanup) is dropped without stop().
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class ActionManager;
class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    Node* getTarget() const { return m_target; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    virtual void startWithTarget(Node* target);
    // Ends the action; the base forgets the target.
    virtual void stop();
    // One frame of dt seconds; the base does nothing.
    virtual void step(float dt);
    // Applies the progress t (0 at the start, 1 at the end); the base does nothing. Actions are
    // never scheduler targets, so this is only ever the progress step.
    void update(float t) override;
    // The base answers true: a plain action is done after its first step. A query without
    // side effects: the manager may ask it of an action that its own step has just removed.
    virtual bool isDone() const;
    // One frame as the action manager runs it: step(dt), then isDone(). The base makes both
    // calls; interval actions, RepeatForever and Speed answer with one.
    virtual bool advance(float dt);

protected:
    // Not retained: the action manager keeps the target alive while it steps and stops the
    // action, and a node drops its actions when it is destroyed.
    Node* m_target = nullptr;

private:
    friend class ActionManager;
    int m_tag = kInvalidTag;
    unsigned m_addedInPass = 0;  // the manager's pass during which it was added
};

}  // namespace engine

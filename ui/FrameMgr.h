// The one way the game reaches the pictures of its sprite sheets: single frames, numbered frame
// lists (animations) and eight-direction frame sets (walking and turning characters), all by
// name. The five sheets are loaded into the engine's sprite-frame cache when the manager is
// made. Lists are built on the first request of a name and kept for the process, so that every
// user of a name shares one list.
//
// Frame names: a single frame is name + ".png"; a numbered list is name + n + ".png" for
// n = 1, 2, ... up to the first missing number; a direction list is
// name + "_" + code + "_" + n + ".png" with the codes l r u d ul ur dl dr.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {
class SpriteBatchNode;
class SpriteFrame;
}  // namespace engine

class CFrameMgr {
public:
    // Frames in order. A list the manager loads holds one reference to each frame in it.
    using FrameList = std::vector<engine::SpriteFrame*>;

    // The eight direction lists of a character, in this order.
    struct CharFrames {
        FrameList d, l, r, u, ul, ur, dl, dr;
        // The list of a Globaldef::DIRECTION; null for any other value.
        const FrameList* GetFrames(int direction) const;
    };

    // Made on the first call and never deleted.
    static CFrameMgr* Instance();

    // Loads the sheets res1 to res5 (the second a JPEG).
    CFrameMgr();
    // Drops the cache's unused frames, then releases the references the loaded lists hold.
    ~CFrameMgr();
    CFrameMgr(const CFrameMgr&) = delete;
    CFrameMgr& operator=(const CFrameMgr&) = delete;

    // The frame name + ".png", or null.
    engine::SpriteFrame* GetFrame(const std::string& name) const;
    // The numbered list of the name, or the single frame name + ".png" when there is no frame
    // 1; possibly empty, and the same list on every call.
    const FrameList& GetFrames(const std::string& name);
    // The direction lists of the name; an empty list takes the frames of a related one.
    const CharFrames& GetCharFrames(const std::string& name);
    // Appends the frames of direction code dir and returns the list's size.
    int LoadFrame(FrameList& list, const std::string& name, const std::string& dir);

    // An autoreleased batch node on the picture file name; null when it cannot be loaded.
    engine::SpriteBatchNode* CloneSpriteBatchNode(const std::string& name) const;
    // Asks the engine's frame cache to drop every frame that nothing else holds.
    void ClearUnused();

private:
    // Appends frames while pattern(n) names one, for n = 1, 2, ..., taking a reference each.
    template <class Name>
    static void AppendNumbered(FrameList& list, Name pattern);

    std::map<std::string, CharFrames> m_charFrames;
    std::map<std::string, FrameList> m_frames;
    // The lists that hold references (those the manager loaded rather than copied).
    std::vector<FrameList*> m_owning;
};

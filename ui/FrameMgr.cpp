/*
 * Builds frame lists by probing the sprite-frame cache with numbered names until one is missing,
 * and keeps them in two maps so that later requests return the same list. Frames found this way
 * are retained, and the kept lists that hold such references are noted in m_owning, which the
 * destructor walks to release them. The constructor fills the cache first, because a list built
 * before its sheet was loaded would stay short or empty.
 */
#include "ui/FrameMgr.h"

#include "content/Globaldef.h"
#include "engine/sprite/SpriteBatchNode.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace {

constexpr const char* kSheets[][2] = {{"res1.plist", "res1.png"},
                                      {"res2.plist", "res2.jpg"},
                                      {"res3.plist", "res3.png"},
                                      {"res4.plist", "res4.png"},
                                      {"res5.plist", "res5.png"}};

engine::SpriteFrame* CachedFrame(const std::string& fullName) {
    return engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(fullName);
}

}  // namespace

const CFrameMgr::FrameList* CFrameMgr::CharFrames::GetFrames(int direction) const {
    switch (direction) {
        case Globaldef::DIR_LEFT:
            return &l;
        case Globaldef::DIR_UP:
            return &u;
        case Globaldef::DIR_RIGHT:
            return &r;
        case Globaldef::DIR_DOWN:
            return &d;
        case Globaldef::DIR_UP_LEFT:
            return &ul;
        case Globaldef::DIR_UP_RIGHT:
            return &ur;
        case Globaldef::DIR_DOWN_LEFT:
            return &dl;
        case Globaldef::DIR_DOWN_RIGHT:
            return &dr;
        default:
            return nullptr;
    }
}

CFrameMgr* CFrameMgr::Instance() {
    // Held through a plain pointer, so no destructor runs at exit.
    static CFrameMgr* manager = new CFrameMgr();
    return manager;
}

CFrameMgr::CFrameMgr() {
    auto* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    for (const auto& sheet : kSheets) {
        cache->addSpriteFramesWithFile(sheet[0], sheet[1]);
    }
}

CFrameMgr::~CFrameMgr() {
    // The cache is trimmed while the lists still hold their frames, so those stay cached.
    ClearUnused();
    for (FrameList* list : m_owning) {
        for (engine::SpriteFrame* frame : *list) {
            frame->release();
        }
    }
}

// The frame comes back without a reference taken for the caller, so one kept across ClearUnused
// must be retained.
engine::SpriteFrame* CFrameMgr::GetFrame(const std::string& name) const {
    return CachedFrame(name + ".png");
}

template <class Name>
void CFrameMgr::AppendNumbered(FrameList& list, Name pattern) {
    for (int n = 1;; ++n) {
        engine::SpriteFrame* frame = CachedFrame(pattern(n));
        if (frame == nullptr) {
            return;
        }
        // This reference keeps the frame from counting as unused in ClearUnused, so the list's
        // pointers stay valid.
        frame->retain();
        list.push_back(frame);
    }
}

const CFrameMgr::FrameList& CFrameMgr::GetFrames(const std::string& name) {
    auto found = m_frames.find(name);
    if (found != m_frames.end()) {
        return found->second;
    }
    FrameList& list = m_frames[name];
    // A std::map does not move its elements, so this pointer stays good as names are added. An
    // empty list is kept too, so a name without frames is probed only once.
    m_owning.push_back(&list);
    AppendNumbered(list, [&](int n) { return name + std::to_string(n) + ".png"; });
    if (list.empty()) {
        if (engine::SpriteFrame* single = GetFrame(name)) {
            single->retain();
            list.push_back(single);
        }
    }
    return list;
}

// The result counts frames that were already in the list, so it equals the number loaded only for
// a list that came in empty. References added to a caller's own list are not noted in m_owning.
int CFrameMgr::LoadFrame(FrameList& list, const std::string& name, const std::string& dir) {
    const std::string prefix = name + "_" + dir + "_";
    AppendNumbered(list, [&](int n) { return prefix + std::to_string(n) + ".png"; });
    return static_cast<int>(list.size());
}

const CFrameMgr::CharFrames& CFrameMgr::GetCharFrames(const std::string& name) {
    auto found = m_charFrames.find(name);
    if (found != m_charFrames.end()) {
        return found->second;
    }
    CharFrames& set = m_charFrames[name];
    const std::pair<FrameList*, const char*> loads[] = {
        {&set.l, "l"},   {&set.r, "r"},   {&set.u, "u"},   {&set.d, "d"},
        {&set.ul, "ul"}, {&set.ur, "ur"}, {&set.dl, "dl"}, {&set.dr, "dr"}};
    for (const auto& [list, code] : loads) {
        // Only lists that loaded something are noted. The copies filled in below stay out, or
        // their frames would be released more often than retained.
        if (LoadFrame(*list, name, code) > 0) {
            m_owning.push_back(list);
        }
    }
    // Each empty list takes its neighbour's frames, in this order, so that a character drawn
    // facing one way still walks every way. The copies take no references of their own.
    const std::pair<FrameList*, const FrameList*> fills[] = {
        {&set.r, &set.l},  {&set.u, &set.r},  {&set.d, &set.r}, {&set.ul, &set.l},
        {&set.ur, &set.u}, {&set.dl, &set.d}, {&set.dr, &set.r}};
    // With only left frames loaded, r takes l, then u, d and dr take r, ul takes l, ur takes u and
    // dl takes d. Moving r to the end would leave u and d empty.
    for (const auto& [list, source] : fills) {
        if (list->empty()) {
            *list = *source;
        }
    }
    return set;
}

engine::SpriteBatchNode* CFrameMgr::CloneSpriteBatchNode(const std::string& name) const {
    return engine::SpriteBatchNode::create(name);
}

void CFrameMgr::ClearUnused() {
    engine::SpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
}

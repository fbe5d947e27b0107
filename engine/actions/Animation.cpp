/*
 * Holds one reference per list entry, so a frame listed twice is retained twice and released
 * twice. Null frames are skipped on adding and thus add nothing to the duration. The constructor
 * and later replacements share one path through addFrame.
 */
#include "engine/actions/Animation.h"

#include "engine/sprite/SpriteFrame.h"

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerFrame) {
    return autoreleased(new Animation(frames, delayPerFrame));
}

Animation::Animation(const std::vector<SpriteFrame*>& frames, float delayPerFrame)
    : m_delay(delayPerFrame < 0 ? 0 : delayPerFrame) {
    setFrames(frames);
}

Animation::~Animation() {
    releaseFrames();
}

void Animation::releaseFrames() {
    std::vector<SpriteFrame*> old;
    // Emptying the member first means that code run by a frame's destructor finds no stale
    // pointers in it.
    old.swap(m_frames);
    for (SpriteFrame* frame : old) {
        frame->release();
    }
}

void Animation::setFrames(const std::vector<SpriteFrame*>& frames) {
    // Retain the new frames before letting the old go: the lists may share frames.
    std::vector<SpriteFrame*> kept = m_frames;
    m_frames.clear();
    for (SpriteFrame* frame : frames) {
        addFrame(frame);
    }
    for (SpriteFrame* frame : kept) {
        frame->release();
    }
}

void Animation::addFrame(SpriteFrame* frame) {
    if (frame) {
        frame->retain();
        m_frames.push_back(frame);
    }
}

}  // namespace engine

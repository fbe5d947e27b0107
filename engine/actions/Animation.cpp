#include "engine/actions/Animation.h"

#include "engine/sprite/SpriteFrame.h"

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerFrame) {
    return autoreleased(new Animation(frames, delayPerFrame));
}

Animation::Animation(const std::vector<SpriteFrame*>& frames, float delayPerFrame)
    : delay_(delayPerFrame < 0 ? 0 : delayPerFrame) {
    setFrames(frames);
}

Animation::~Animation() {
    releaseFrames();
}

void Animation::releaseFrames() {
    std::vector<SpriteFrame*> old;
    old.swap(frames_);
    for (SpriteFrame* frame : old) {
        frame->release();
    }
}

void Animation::setFrames(const std::vector<SpriteFrame*>& frames) {
    // Retain the new frames before letting the old go: the lists may share frames.
    std::vector<SpriteFrame*> kept = frames_;
    frames_.clear();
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
        frames_.push_back(frame);
    }
}

}  // namespace engine

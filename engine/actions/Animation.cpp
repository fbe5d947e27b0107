#include "engine/actions/Animation.h"

#include "engine/sprite/SpriteFrame.h"

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerFrame) {
    return autoreleased(new Animation(frames, delayPerFrame));
}

Animation::Animation(const std::vector<SpriteFrame*>& frames, float delayPerFrame)
    : delay_(delayPerFrame < 0 ? 0 : delayPerFrame) {
    for (SpriteFrame* frame : frames) {
        addFrame(frame);
    }
}

Animation::~Animation() {
    for (SpriteFrame* frame : frames_) {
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

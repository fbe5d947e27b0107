#include "engine/actions/Animate.h"

#include "engine/actions/Animation.h"
#include "engine/scene/Node.h"
#include "engine/sprite/FrameDisplay.h"
#include "engine/sprite/SpriteFrame.h"

namespace engine {

Animate* Animate::create(Animation* animation, bool restoreOriginalFrame) {
    if (!animation) {
        return nullptr;
    }
    return autoreleased(new Animate(animation, restoreOriginalFrame));
}

Animate::Animate(Animation* animation, bool restoreOriginalFrame)
    : ActionInterval(animation->getDuration()),
      animation_(animation),
      restore_(restoreOriginalFrame) {
    animation_->retain();
}

Animate::~Animate() {
    forgetOriginal();
    animation_->release();
}

void Animate::forgetOriginal() {
    if (original_) {
        original_->release();
        original_ = nullptr;
    }
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    display_ = dynamic_cast<FrameDisplay*>(target);
    forgetOriginal();
    if (restore_ && display_) {
        original_ = display_->getDisplayFrame();
        if (original_) {
            original_->retain();
        }
    }
}

void Animate::stop() {
    if (target_ && display_ && original_) {
        display_->setDisplayFrame(original_);
    }
    forgetOriginal();
    display_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    const auto& frames = animation_->getFrames();
    if (!target_ || !display_ || frames.empty()) {
        return;
    }
    const std::size_t n = frames.size();
    std::size_t index = static_cast<std::size_t>(t * float(n));
    if (index >= n) {
        index = n - 1;
    }
    if (display_->getDisplayFrame() != frames[index]) {
        display_->setDisplayFrame(frames[index]);
    }
}

}  // namespace engine

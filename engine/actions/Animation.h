// A list of sprite frames shown one after another with a fixed delay per frame.
#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class SpriteFrame;

class Animation : public Ref {
public:
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerFrame);
    ~Animation() override;

    void addFrame(SpriteFrame* frame);
    const std::vector<SpriteFrame*>& getFrames() const { return frames_; }
    float getDelay() const { return delay_; }
    void setDelay(float seconds) { delay_ = seconds; }
    float getDuration() const { return delay_ * float(frames_.size()); }

private:
    Animation(const std::vector<SpriteFrame*>& frames, float delayPerFrame);

    std::vector<SpriteFrame*> frames_;  // retained
    float delay_;
};

}  // namespace engine

// A list of sprite frames shown one after another with a fixed delay per frame. The list may
// be replaced while an Animate plays it: the animation goes on over the new frames (its
// length stays the one it was made with).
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
    void setFrames(const std::vector<SpriteFrame*>& frames);
    const std::vector<SpriteFrame*>& getFrames() const { return m_frames; }
    float getDelay() const { return m_delay; }
    void setDelay(float seconds) { m_delay = seconds; }
    float getDuration() const { return m_delay * float(m_frames.size()); }

private:
    Animation(const std::vector<SpriteFrame*>& frames, float delayPerFrame);
    void releaseFrames();

    std::vector<SpriteFrame*> m_frames;  // retained
    float m_delay;
};

}  // namespace engine

// Shows the frames of an animation on a node that displays sprite frames (FrameDisplay), each
// for the animation's delay; frame i is shown while the progress lies in [i/n, (i+1)/n). With
// restoreOriginalFrame the frame shown at the start comes back when the action stops. On a
// node that shows no frames, or over no frames, it only takes its time (none for no frames).
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class Animation;
class FrameDisplay;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation, bool restoreOriginalFrame = false);
    ~Animate() override;

    Animation* getAnimation() const { return m_animation; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Animate(Animation* animation, bool restoreOriginalFrame);
    void forgetOriginal();

    Animation* m_animation;
    bool m_restore;
    FrameDisplay* m_display = nullptr;
    SpriteFrame* m_original = nullptr;  // retained while running
};

}  // namespace engine

/*
 * Turns progress into a frame index and hands that frame to the target's display. Starting looks
 * up the display and, if asked, retains the frame shown then; stopping puts it back and drops the
 * reference. The frame list is read anew on each update, while the duration is taken at
 * construction.
 */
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
      m_animation(animation),
      m_restore(restoreOriginalFrame) {
    m_animation->retain();
}

Animate::~Animate() {
    forgetOriginal();
    m_animation->release();
}

void Animate::forgetOriginal() {
    if (m_original) {
        m_original->release();
        m_original = nullptr;
    }
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_display = dynamic_cast<FrameDisplay*>(target);
    // A restart without a stop in between would otherwise leak the frame kept earlier.
    forgetOriginal();
    if (m_restore && m_display) {
        m_original = m_display->getDisplayFrame();
        if (m_original) {
            m_original->retain();
        }
    }
}

void Animate::stop() {
    if (m_target && m_display && m_original) {
        m_display->setDisplayFrame(m_original);
    }
    forgetOriginal();
    m_display = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    const auto& frames = m_animation->getFrames();
    if (!m_target || !m_display || frames.empty()) {
        return;
    }
    const std::size_t n = frames.size();
    // With 4 frames, t = 0.5 gives index 2; t = 1 gives 4, which is clamped to 3.
    std::size_t index = static_cast<std::size_t>(t * float(n));
    if (index >= n) {
        index = n - 1;
    }
    if (m_display->getDisplayFrame() != frames[index]) {
        m_display->setDisplayFrame(frames[index]);
    }
}

}  // namespace engine

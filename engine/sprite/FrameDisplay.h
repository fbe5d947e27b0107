// What a node that shows sprite frames offers to the frame animation (Animate).
#pragma once

namespace engine {

class SpriteFrame;

class FrameDisplay {
public:
    virtual void setDisplayFrame(SpriteFrame* frame) = 0;
    // The frame shown now, or null.
    virtual SpriteFrame* getDisplayFrame() const = 0;

protected:
    ~FrameDisplay() = default;
};

}  // namespace engine

// Keeps a node at a fixed offset from another node (an impact animation sticking to the enemy
// it hit) until that node leaves the running scene. The followed node is kept alive while the
// action lives.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class FollowBy : public engine::Action {
public:
    static FollowBy* actionWithTarget(engine::Node* followed, const engine::Point& offset);

    // Takes its first step at once.
    void startWithTarget(engine::Node* node) override;
    void step(float dt) override;
    // Done once the followed node no longer runs in the scene.
    bool isDone() const override;

private:
    FollowBy(engine::Node* followed, const engine::Point& offset)
        : m_followed(followed), m_offset(offset) {}

    engine::RefPtr<engine::Node> m_followed;
    engine::Point m_offset;
};

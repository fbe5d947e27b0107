// A clean engine for each test: the director ended before and after, a 960 by 640 view, no
// renderer, and a step helper that feeds the fixed 1/64 s frame.
#pragma once

#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/director/FixedView.h"
#include "engine/scene/Scene.h"

namespace enginetest {

inline constexpr float kFrame = 1.0f / 64;

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Director* director() const { return engine::Director::sharedDirector(); }
    // A new scene, run as the first scene.
    engine::Scene* runScene();
    void step(int frames = 1);

    engine::FixedView m_view{{960, 640}};
};

}  // namespace enginetest

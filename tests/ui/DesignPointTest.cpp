#include "ui/DesignPoint.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "platform/Enviroment.h"
#include "platform/ResourceLookup.h"

namespace {

using engine::Point;

// A design point becomes a view point, never the other way round: a place that takes design
// units does not compile when it is handed view points.
static_assert(std::is_convertible_v<DesignPoint, Point>);
static_assert(!std::is_convertible_v<Point, DesignPoint>);
static_assert(!std::is_constructible_v<DesignPoint, Point>);

// Scale 2, as every surface gives; the resource sub-path is put back afterwards.
class DesignPointTest : public testing::Test {
protected:
    void SetUp() override {
        m_savedSubPath = GetAppendResourcePath();
        CEnviroment::Instance()->SetScreenSize(960, 640);
    }
    void TearDown() override { setAppendResourcePath(m_savedSubPath.c_str()); }

    std::string m_savedSubPath;
};

TEST_F(DesignPointTest, DesignValuesTimesTheScreenScaleAreViewPoints) {
    struct Case {
        DesignPoint design;
        Point view;
    };
    const Case cases[] = {{{0, 0}, {0, 0}},
                          {{240, 160}, {480, 320}},
                          {{kDesignWidth, kDesignHeight}, {960, 640}},
                          {{-15, 7}, {-30, 14}}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.design.ToView(), c.view) << c.design.x << "," << c.design.y;
        const Point converted = c.design;
        EXPECT_EQ(converted, c.view) << c.design.x << "," << c.design.y;
    }
    EXPECT_EQ(DesignLength(kTileSide), 80.0f);
    EXPECT_EQ(DesignLength(-3), -6.0f);
}

}  // namespace

/*
 * Checks which names IsResourceName takes as plain relative resource names.
 */
#include "content/ResourceName.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(ResourceName, PlainNamesOnly) {
    // Only a whole part of two dots is refused, so "..x" passes; a backslash separates parts too.
    // A colon matters right after the first letter, not in "ab:c".
    const std::pair<const char*, bool> cases[] = {
        {"level1-1.map", true}, {"More/icon.png", true}, {"a..b.png", true},
        {"..x", true},          {"ab:c", true},          {"", false},
        {"/etc/passwd", false}, {"C:map.jpg", false},    {"C:/x", false},
        {"..", false},          {"../save.dat", false},  {"a/../../b", false},
        {"a/..", false},        {"a\\..\\b", false},
    };
    for (auto [name, ok] : cases) {
        EXPECT_EQ(IsResourceName(name), ok) << name;
    }
}

}  // namespace

// A fixture for the content definitions' tests: a package of enciphered record files read
// through the real CIni and IFileStream paths, over saved progress and hub values put back to
// their defaults.
//
// The content singletons (the difficulty table, the skills) read their file on first use and
// keep it for the process. Every test that may reach one installs the same shared
// texts below, so each singleton holds the same content whichever test built it.
#pragma once

#include <string>
#include <string_view>

#include "support/TestPackage.h"

namespace testsupport {

// "level.txt": neutral rows for the first battles, and at difficulty 1 (nightmare) a row for
// campaign 2, battle 3 (index 10): hp 1.5, count 2, speed 0.5, resistance +20, jewel 1.5,
// money 1.25.
extern const std::string_view kSharedLevelText;
// "skill.txt": estates (a head with info; +10 and +25 start gold, the second needing
// difficulty 1), life (+2, +5, +9 start lives), bomb (a head with pos 10|20; 100 damage, range
// 1.5), flame (100 and 80 damage, range 2.5).
extern const std::string_view kSharedSkillText;

class ContentTest : public ::testing::Test {
protected:
    // Saved progress and the hub back to their defaults: campaign 1, battle 1, difficulty 0,
    // an empty skill bonus, no road entries, no gold, lives, medals or waves.
    ContentTest();

    // Adds a record file (enciphered, as "name.cpt").
    ContentTest& AddRecords(const std::string& name, std::string_view text);
    // Adds the shared files and installs the package; call after the test's own files.
    void Install();

    TestPackage package;
};

}  // namespace testsupport

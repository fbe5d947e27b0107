/*
 * Reported names are kept for the life of the process, so a second reason for the same file is not
 * logged.
 */
#include "foundation/ContentReport.h"

#include <set>

#include "engine/platform/Log.h"

void ReportBrokenContent(const std::string& file, const char* why) {
    static std::set<std::string> reported;
    if (reported.insert(file).second) {
        engine::logPrint("content", ("content file " + file + " " + why).c_str());
    }
}

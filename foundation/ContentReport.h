// Names a content file that is in the package but cannot be used, because it does not decipher
// or its bytes do not parse, in the log once per file: a broken pack then shows which file is
// broken, not only a screen that lacks it. A missing file is the resource lookup's to report.
#pragma once

#include <string>

// Logs "content file <file> <why>" the first time it is called for file.
void ReportBrokenContent(const std::string& file, const char* why);

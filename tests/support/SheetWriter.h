// Writes the XML property list of a sprite sheet (the layout SheetDescription reads) for the
// sheets that tests make themselves.
#pragma once

#include <string>
#include <vector>

#include "engine/sprite/SheetDescription.h"

namespace testsupport {

std::string writeSheetDescription(const std::vector<engine::SheetFrame>& frames,
                                  const std::string& textureFileName = "");

}  // namespace testsupport

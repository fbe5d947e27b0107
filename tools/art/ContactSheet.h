// One picture of every frame of the installed package's sheets, each in a cell with its name
// under it, sheet by sheet: for a person to look over the art.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

// The PNG bytes; false with the reason when a sheet cannot be read.
bool MakeContactSheet(std::vector<std::uint8_t>& png, std::string& error);

}  // namespace art

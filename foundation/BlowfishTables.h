// The published initial P-array and S-boxes of the Blowfish cipher.
#pragma once

#include <cstdint>

namespace Crypt {

extern const std::uint32_t kBlowfishInitP[18];
extern const std::uint32_t kBlowfishInitS[4][256];

}  // namespace Crypt

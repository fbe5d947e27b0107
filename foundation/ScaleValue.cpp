/*
 * Widens the length to 64 bits before scaling, then clamps the product.
 */
#include "foundation/ScaleValue.h"

#include <cstdint>

#include "foundation/Numeric.h"
#include "platform/Enviroment.h"

int ScaleValue(int v) {
    return Numeric::Saturate(std::int64_t{v} * CEnviroment::Instance()->GetScale());
}

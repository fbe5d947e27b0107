// Typed reads from a MemoryStream. While the stream is good each read fills its value
// completely or turns the stream's flag off; once the flag is off no read changes any value,
// so a reader may read a whole record and test the flag once.
#pragma once

#include <bit>
#include <string>
#include <type_traits>

#include "foundation/MemoryStream.h"

static_assert(std::endian::native == std::endian::little,
              "stored values are little-endian and read by plain byte copies");

class IStreamProxy {
public:
    explicit IStreamProxy(MemoryStream& stream) : m_stream(stream) {}

    // A plain fixed-size value, its bytes as they lie. A short read copies what was left into
    // the value's first bytes and turns the flag off.
    template <class T>
    requires std::is_trivially_copyable_v<T> IStreamProxy& operator>>(T& value) {
        if (m_stream.GetState() &&
            m_stream.Read(&value, static_cast<int>(sizeof(T))) != static_cast<int>(sizeof(T))) {
            m_stream.SetState(false);
        }
        return *this;
    }

    // A string stored as a 32-bit length from 1 to 65534 and that many bytes; the text stops
    // at the first zero byte. Any other length or a short read turns the flag off and leaves
    // the text as it was.
    IStreamProxy& operator>>(std::string& text);

private:
    MemoryStream& m_stream;
};

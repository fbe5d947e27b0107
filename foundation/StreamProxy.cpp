/*
 * Reads a length-prefixed string, checking the length before allocating and assigning the text
 * only after all its bytes have arrived.
 */
#include "foundation/StreamProxy.h"

#include <cstdint>
#include <cstring>
#include <vector>

IStreamProxy& IStreamProxy::operator>>(std::string& text) {
    std::uint32_t length = 0;
    *this >> length;
    if (!m_stream.GetState()) {
        return *this;
    }
    if (length == 0 || length >= 0xFFFF) {
        m_stream.SetState(false);
        return *this;
    }
    // The extra zero byte stops strlen when the stored bytes contain none.
    std::vector<char> buffer(length + 1, 0);
    if (m_stream.Read(buffer.data(), static_cast<int>(length)) != static_cast<int>(length)) {
        m_stream.SetState(false);
        return *this;
    }
    text.assign(buffer.data(), std::strlen(buffer.data()));
    return *this;
}

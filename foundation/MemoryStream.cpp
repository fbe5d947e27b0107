/*
 * Keeps the bytes in a vector with one position shared by reads and writes. Every change of the
 * position leaves it between 0 and the size, which Read relies on when it subtracts the two.
 */
#include "foundation/MemoryStream.h"

#include <algorithm>
#include <climits>
#include <cstring>

MemoryStream::MemoryStream(const void* bytes, int n) {
    if (n > 0) {
        const auto* p = static_cast<const unsigned char*>(bytes);
        m_bytes.assign(p, p + n);
    }
}

bool MemoryStream::SetPos(int p) {
    if (p < 0 || p > Size()) {
        return false;
    }
    m_pos = p;
    return true;
}

int MemoryStream::Read(void* dst, int n) {
    int count = std::min(std::max(n, 0), Size() - m_pos);
    if (count > 0) {
        std::memcpy(dst, m_bytes.data() + m_pos, static_cast<std::size_t>(count));
        m_pos += count;
    }
    return count;
}

int MemoryStream::Write(const void* src, int n) {
    // Comparing with INT_MAX - m_pos avoids the overflow that computing m_pos + n could cause.
    if (n <= 0 || n > INT_MAX - m_pos) {
        return 0;
    }
    auto end = static_cast<std::size_t>(m_pos) + static_cast<std::size_t>(n);
    if (end > m_bytes.size()) {
        m_bytes.resize(end, 0);
    }
    std::memcpy(m_bytes.data() + m_pos, src, static_cast<std::size_t>(n));
    m_pos += n;
    return n;
}

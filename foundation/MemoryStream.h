// A growable byte buffer with a read/write position and a good flag. Read and Write ignore the
// flag; the typed reads of IStreamProxy test it and turn it off at their first short read.
#pragma once

#include <vector>

class MemoryStream {
public:
    MemoryStream() = default;
    // A copy of n bytes (none for a negative n), at position 0.
    MemoryStream(const void* bytes, int n);

    void Beg() { m_pos = 0; }
    void End() { m_pos = Size(); }
    int Pos() const { return m_pos; }
    int Size() const { return static_cast<int>(m_bytes.size()); }
    const unsigned char* Data() const { return m_bytes.data(); }

    // Moves to p when 0 <= p <= Size(); false (position kept) otherwise.
    bool SetPos(int p);

    void SetState(bool good) { m_good = good; }
    bool GetState() const { return m_good; }

    // Copies up to n bytes from the position and moves past them; returns the count (0 at the
    // end or for a negative n).
    int Read(void* dst, int n);

    // Writes n bytes at the position, growing the buffer with zeros as needed, and moves past
    // them; returns n. A negative n writes nothing and returns 0, and so does a write that
    // would take the position beyond the int range.
    int Write(const void* src, int n);

private:
    std::vector<unsigned char> m_bytes;
    int m_pos = 0;
    bool m_good = true;
};

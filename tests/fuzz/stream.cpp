// Typed stream reads: the first byte picks how many of the following bytes are the stream;
// the rest are read operations applied to it in order. The stream's invariants must hold
// after every step.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/MemoryStream.h"
#include "foundation/StreamProxy.h"

namespace {

// A position equal to the size is allowed: it is the end of the stream, where nothing is left to
// read.
void Check(const MemoryStream& s) {
    if (s.Pos() < 0 || s.Pos() > s.Size()) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The cap keeps the stream inside the input: with 10 bytes and a first byte of 1, bytes 1 to 4
    // are the stream and bytes 5 to 9 the operations.
    std::size_t streamSize = std::min<std::size_t>(data[0] * 4u, size - 1);
    MemoryStream s(data + 1, static_cast<int>(streamSize));
    IStreamProxy in(s);
    for (std::size_t i = 1 + streamSize; i < size; ++i) {
        std::uint8_t op = data[i];
        // Taken before the operation, because a read from an already failed stream must leave its
        // target as it was; the preset values below show any change.
        bool wasGood = s.GetState();
        // The low three bits choose the operation and op / 8, from 0 to 31, is its argument: 27 is
        // a string read (27 % 8 = 3).
        switch (op % 8) {
            case 0: {
                std::uint8_t v = 0x5A;
                in >> v;
                if (!wasGood && v != 0x5A)
                    std::abort();
                break;
            }
            case 1: {
                std::uint16_t v = 0x5A5A;
                in >> v;
                if (!wasGood && v != 0x5A5A)
                    std::abort();
                break;
            }
            case 2: {
                std::int32_t v = 0x5A5A5A5A;
                in >> v;
                if (!wasGood && v != 0x5A5A5A5A)
                    std::abort();
                break;
            }
            case 3: {
                std::string text = "kept";
                in >> text;
                // Stricter than the number reads: a string read that fails midway must not leave
                // partial text either.
                if ((!wasGood || !s.GetState()) && text != "kept")
                    std::abort();
                break;
            }
            case 4:
                // Asks for positions from -4 to 27, so both ends of a short stream are
                // overstepped.
                s.SetPos(op / 8 - 4);
                break;
            case 5: {
                char buffer[32];
                // Lengths run from -2 to 29, so negative ones are tried while the 32-byte buffer
                // is never overrun.
                s.Read(buffer, op / 8 - 2);
                break;
            }
            case 6:
                // The length is -1 to 30 and stays within the input left from i: op 254 with 3
                // bytes left gives min(31, 3) - 1 = 2.
                s.Write(data + i, std::min<int>(op / 8, static_cast<int>(size - i)) - 1);
                break;
            case 7:
                s.SetState(op & 8);
                // Bit 3 is the new state, so 7 clears it and 15 sets it, which lets later
                // operations run after a failure.
                break;
        }
        Check(s);
    }
    return 0;
}

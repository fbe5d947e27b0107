/*
 * Blowfish with a small message format on top. bf::Encrypt appends a CRC, padding and a length
 * byte to the plain bytes and enciphers the whole blocks in place; bf::Decrypt undoes this and
 * answers the plain length, or -1 when the frame does not check out. Each eight-byte block is
 * enciphered independently of its neighbours. DecryptBuffer joins this to the process-wide content
 * key and runs the key schedule anew on every call.
 */
#include "foundation/Crypt.h"

#include <climits>
#include <cstring>

#include "IbSettings.h"
#include "foundation/BlowfishTables.h"

namespace Crypt {
namespace {

inline std::uint32_t F(const BlowfishContext* c, std::uint32_t x) {
    // The additions must wrap modulo 2^32, which the unsigned type provides.
    return ((c->S[0][x >> 24] + c->S[1][(x >> 16) & 0xFF]) ^ c->S[2][(x >> 8) & 0xFF]) +
           c->S[3][x & 0xFF];
}

inline std::uint32_t LoadBig(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

inline std::uint32_t LoadLittle(const unsigned char* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

inline void StoreBig(unsigned char* p, std::uint32_t v) {
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

inline void StoreLittle(unsigned char* p, std::uint32_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

// CRC-16/XMODEM tables for eight bytes at a time: entries[0] is the usual byte table, and
// entries[k][x] is the CRC of byte x followed by k zero bytes. The CRC being linear, eight
// bytes fold into the register with one lookup each.
struct Crc16Tables {
    std::uint16_t entries[8][256];
    constexpr Crc16Tables() : entries() {
        for (unsigned i = 0; i < 256; ++i) {
            unsigned crc = i << 8;
            for (int bit = 0; bit < 8; ++bit) {
                // Bits shifted above the sixteenth stay in crc, but the test looks at bit 15 alone
                // and the cast below drops the rest.
                crc = (crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1;
            }
            entries[0][i] = static_cast<std::uint16_t>(crc);
        }
        for (int k = 1; k < 8; ++k) {
            for (unsigned i = 0; i < 256; ++i) {
                unsigned prev = entries[k - 1][i];
                // Appending a zero byte shifts the CRC up by eight bits and folds the byte pushed
                // out back in through table 0.
                entries[k][i] = static_cast<std::uint16_t>((prev << 8) ^ entries[0][prev >> 8]);
            }
        }
    }
};

constexpr Crc16Tables kCrc16;

}  // namespace

void Blowfish_Init(BlowfishContext* context, const unsigned char* key, int keyLength) {
    // An unusable key leaves the context as it was.
    if (key == nullptr || keyLength < 1) {
        return;
    }
    std::memcpy(context->S, kBlowfishInitS, sizeof context->S);
    int k = 0;
    for (int i = 0; i < 18; ++i) {
        std::uint32_t word = 0;
        for (int b = 0; b < 4; ++b) {
            // The key repeats cyclically: a three-byte key a, b, c gives the words abca, bcab,
            // cabc and so on.
            word = (word << 8) | key[k];
            k = (k + 1) % keyLength;
        }
        context->P[i] = kBlowfishInitP[i] ^ word;
    }
    std::uint32_t left = 0;
    std::uint32_t right = 0;
    // Starting from a zero block, each result replaces two entries and is the input of the next
    // call, so the order is part of the schedule: 9 calls fill P, then 512 fill the boxes one
    // after another.
    for (int i = 0; i < 18; i += 2) {
        Blowfish_Encrypt(context, left, right);
        context->P[i] = left;
        context->P[i + 1] = right;
    }
    for (auto& box : context->S) {
        for (int i = 0; i < 256; i += 2) {
            Blowfish_Encrypt(context, left, right);
            box[i] = left;
            box[i + 1] = right;
        }
    }
}

// The sixteen rounds, unrolled: two rounds per step with the halves' roles exchanged
// instead of swapped.
void Blowfish_Encrypt(const BlowfishContext* context, std::uint32_t& left, std::uint32_t& right) {
    const std::uint32_t* P = context->P;
    std::uint32_t l = left;
    std::uint32_t r = right;
#pragma GCC unroll 8
    for (int i = 0; i < 16; i += 2) {
        l ^= P[i];
        r ^= F(context, l);
        r ^= P[i + 1];
        l ^= F(context, r);
    }
    // The halves leave crossed over, each with one of the two remaining subkeys mixed in.
    left = r ^ P[17];
    right = l ^ P[16];
}

void Blowfish_Decrypt(const BlowfishContext* context, std::uint32_t& left, std::uint32_t& right) {
    const std::uint32_t* P = context->P;
    std::uint32_t l = left;
    std::uint32_t r = right;
#pragma GCC unroll 8
    // The same network as in encryption, with the subkeys taken from P[17] down to P[0].
    for (int i = 17; i > 1; i -= 2) {
        l ^= P[i];
        r ^= F(context, l);
        r ^= P[i - 1];
        l ^= F(context, r);
    }
    left = r ^ P[0];
    right = l ^ P[1];
}

std::uint16_t Crc16(const void* data, std::size_t length) {
    const auto* p = static_cast<const unsigned char*>(data);
    const auto& t = kCrc16.entries;
    unsigned crc = 0;
    std::size_t i = 0;
    // The 16-bit register folds into the first two bytes of each group. Byte j of the group uses
    // table 7 - j, because that many bytes follow it there.
    for (; i + 8 <= length; i += 8) {
        crc = t[7][p[i] ^ (crc >> 8)] ^ t[6][p[i + 1] ^ (crc & 0xFF)] ^ t[5][p[i + 2]] ^
              t[4][p[i + 3]] ^ t[3][p[i + 4]] ^ t[2][p[i + 5]] ^ t[1][p[i + 6]] ^ t[0][p[i + 7]];
    }
    for (; i < length; ++i) {
        // The last bytes, seven at most, go one at a time; the mask keeps the register at 16 bits
        // and so the table index below 256.
        crc = ((crc << 8) & 0xFFFF) ^ t[0][(crc >> 8) ^ p[i]];
    }
    return static_cast<std::uint16_t>(crc);
}

bf::bf() : m_context{} {}

bf::~bf() = default;

bool bf::SetKey(const void* key, unsigned int length) {
    if (key == nullptr || length == 0) {
        return false;
    }
    // Only the first 72 bytes take part in the schedule.
    int used = length > 72 ? 72 : static_cast<int>(length);
    // The 72 bytes are the 18 subkeys of four bytes that the schedule mixes with the key.
    Blowfish_Init(&m_context, static_cast<const unsigned char*>(key), used);
    return true;
}

int bf::GetEncryptLength(int n) const {
    // The upper bound keeps n + 10 below from overflowing.
    if (n < 0 || n > INT_MAX - 10) {
        return -1;
    }
    // Two CRC bytes and one length byte are added, then the sum is rounded up to whole blocks: 5
    // gives 8, 6 gives 16, and 0 still gives 8.
    return (n + 3 + 7) / 8 * 8;
}

void bf::Encrypt(const void* src, int n, void* dst, int& length) {
    length = GetEncryptLength(n);
    if (length < 0) {
        return;
    }
    // dst needs room for the full enciphered length, not just n bytes, and must not overlap src
    // because of the memcpy.
    auto* out = static_cast<unsigned char*>(dst);
    if (n > 0) {
        std::memcpy(out, src, static_cast<std::size_t>(n));
    }
    std::uint16_t crc = Crc16(out, static_cast<std::size_t>(n));
    out[n] = static_cast<unsigned char>(crc >> 8);
    out[n + 1] = static_cast<unsigned char>(crc);
    // Zeros fill the gap between the CRC and the last byte: none for n = 5, seven for n = 6.
    std::memset(out + n + 2, 0, static_cast<std::size_t>(length - n - 3));
    // The remainder is enough for Decrypt, which knows the total length.
    out[length - 1] = static_cast<unsigned char>(n % 8);
    EncryptData(out, static_cast<unsigned int>(length));
}

int bf::Decrypt(void* buf, int length) {
    if (length == 0) {
        return 0;
    }
    if (length < 0 || length % 8 != 0) {
        return -1;
    }
    // The buffer is overwritten before any check, so after a -1 it no longer holds the enciphered
    // bytes.
    DecryptData(buf, static_cast<unsigned int>(length));
    const auto* p = static_cast<const unsigned char*>(buf);
    unsigned last = p[length - 1];
    if (last > 7) {
        return -1;
    }
    // Inverts the rounding in GetEncryptLength; 13 rather than 5 keeps the difference positive. A
    // last byte of 6 gives 7 bytes of padding, so a length of 16 gives n = 6.
    int padding = static_cast<int>((13 - last) % 8);
    int n = length - 3 - padding;
    // Reached when one block claims too much padding: length 8 with a last byte of 6 gives -2.
    if (n < 0) {
        return -1;
    }
    unsigned stored = (unsigned{p[n]} << 8) | p[n + 1];
    if (stored != Crc16(p, static_cast<std::size_t>(n))) {
        return -1;
    }
    return n;
}

void bf::EncryptData(void* buf, unsigned int length) {
    auto* p = static_cast<unsigned char*>(buf);
    for (unsigned int i = 0; i + 8 <= length; i += 8) {
        std::uint32_t left = LoadBig(p + i);
        std::uint32_t right = LoadBig(p + i + 4);
        Blowfish_Encrypt(&m_context, left, right);
        // Words are read big-endian but written little-endian; DecryptData must mirror this
        // exactly. Bytes after the last whole block stay unchanged.
        StoreLittle(p + i, left);
        StoreLittle(p + i + 4, right);
    }
}

void bf::DecryptData(void* buf, unsigned int length) {
    auto* p = static_cast<unsigned char*>(buf);
    for (unsigned int i = 0; i + 8 <= length; i += 8) {
        std::uint32_t left = LoadLittle(p + i);
        std::uint32_t right = LoadLittle(p + i + 4);
        Blowfish_Decrypt(&m_context, left, right);
        StoreBig(p + i, left);
        StoreBig(p + i + 4, right);
    }
}

}  // namespace Crypt

namespace {

ContentKey& ContentKeySetting() {
    // A local static is built at first use, so the key is also ready for callers that run during
    // static initialization.
    static ContentKey key = ibsettings::kDataKey;
    return key;
}

}  // namespace

int DecryptBuffer(char* buf, int length) {
    const ContentKey& key = ContentKeySetting();
    Crypt::bf cipher;
    cipher.SetKey(key.data(), static_cast<unsigned int>(key.size()));
    return cipher.Decrypt(buf, length);
}

const ContentKey& GetContentKey() {
    // The reference is to the live setting, so it shows later changes by SetContentKey.
    return ContentKeySetting();
}

void SetContentKey(const ContentKey& key) {
    // Takes effect from the next DecryptBuffer call, as no cipher is kept between calls.
    ContentKeySetting() = key;
}

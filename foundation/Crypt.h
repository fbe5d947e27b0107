// The cipher container of every enciphered content file: the plain bytes, their CRC-16 (high
// byte first), zero padding and a length byte (n mod 8), enciphered with Blowfish in ECB mode.
// Inside each 8-byte block the two 32-bit halves are ciphered as big-endian words and stored
// least significant byte first.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Crypt {

// The state the three Blowfish functions work on: the P-array, then the four S-boxes.
struct BlowfishContext {
    std::uint32_t P[18];
    std::uint32_t S[4][256];
};

// The standard key schedule; keyLength is 1 or more (only the first 72 bytes matter).
void Blowfish_Init(BlowfishContext* context, const unsigned char* key, int keyLength);
// One 64-bit block, as its two halves, enciphered or deciphered in place.
void Blowfish_Encrypt(const BlowfishContext* context, std::uint32_t& left, std::uint32_t& right);
void Blowfish_Decrypt(const BlowfishContext* context, std::uint32_t& left, std::uint32_t& right);

// CRC-16/XMODEM: polynomial 0x1021, initial value 0, no reflection, no final XOR.
std::uint16_t Crc16(const void* data, std::size_t length);

class bf {
public:
    bf();
    virtual ~bf();

    // Keys the cipher; false (and the state unchanged) for a null or empty key.
    bool SetKey(const void* key, unsigned int length);

    // The container length for n plain bytes: n + 3 rounded up to a multiple of 8; -1 for a
    // negative n or one whose container would not fit an int.
    int GetEncryptLength(int n) const;

    // Writes the container of the n bytes at src to dst, which holds GetEncryptLength(n)
    // bytes, and sets length to that; for an n GetEncryptLength refuses, writes nothing and
    // sets length to -1.
    void Encrypt(const void* src, int n, void* dst, int& length);

    // Deciphers a container in place. Returns the plain length n (the plain bytes are then
    // buf[0..n-1]), 0 for length 0, -1 when the container is invalid. A negative length or one
    // that is not a multiple of 8 leaves the buffer untouched; any other failure leaves it
    // deciphered.
    int Decrypt(void* buf, int length);

    // Enciphers or deciphers length / 8 whole blocks in place.
    void EncryptData(void* buf, unsigned int length);
    void DecryptData(void* buf, unsigned int length);

private:
    BlowfishContext m_context;
};

}  // namespace Crypt

// Deciphers a container in place with the data key: the plain length, or 0 / -1 when there is
// no content.
int DecryptBuffer(char* buf, int length);

// The data key: the key DecryptBuffer uses, and the key of the save file's user-id record. The
// data key setting, until a tool that reads files made under another key sets that key.
using ContentKey = std::array<std::uint8_t, 8>;
const ContentKey& GetContentKey();
void SetContentKey(const ContentKey& key);

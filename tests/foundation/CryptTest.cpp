/*
 * Checks the Blowfish cipher, the 16-bit check value and the container format that joins them. A
 * container holds the content, two check bytes with the high one first, zero padding and a last
 * byte with the content length modulo 8, all enciphered in blocks of 8 bytes. The cipher is
 * compared with known answers and the check value with a bit-by-bit model. Container tests then
 * build sound and damaged contents with the helpers and expect a length or -1. The last tests go
 * through DecryptBuffer, whose key is shared by the process and must be put back after a change.
 */
#include "foundation/Crypt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "IbSettings.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Two digits make one byte, and a single digit left at the end is dropped. The bound is written as
// i + 1 because size() - 1 would wrap round for an empty string.
Bytes FromHex(const std::string& hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<unsigned char>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

Crypt::bf Keyed(const Bytes& key) {
    Crypt::bf cipher;
    // An EXPECT, since a fatal ASSERT cannot be used in a function that returns a value; after a
    // refused key the test goes on and is marked as failed.
    EXPECT_TRUE(cipher.SetKey(key.data(), static_cast<unsigned>(key.size())));
    return cipher;
}

const Bytes kKey = FromHex("0123456789ABCDEF");

// Encrypt is not told how large the output buffer is, so the size from GetEncryptLength has to be
// right beforehand. The length it reports is then checked against that size.
Bytes Container(Crypt::bf& cipher, const Bytes& plain) {
    Bytes out(static_cast<std::size_t>(cipher.GetEncryptLength(static_cast<int>(plain.size()))));
    int length = 0;
    cipher.Encrypt(plain.data(), static_cast<int>(plain.size()), out.data(), length);
    EXPECT_EQ(length, static_cast<int>(out.size()));
    return out;
}

// A container whose deciphered bytes are exactly the given ones.
Bytes EncipheredAs(Crypt::bf& cipher, Bytes deciphered) {
    // Works in place on the by-value copy and adds no check, padding or length byte, so a test can
    // choose every deciphered byte itself. The tests pass whole blocks of 8.
    cipher.EncryptData(deciphered.data(), static_cast<unsigned>(deciphered.size()));
    return deciphered;
}

// Each string has 16 hex digits, which is 8 bytes. In plain and cipher the first 8 digits are the
// left half and the rest the right half.
struct KnownAnswer {
    const char* key;
    const char* plain;
    const char* cipher;
};

// Published Blowfish ECB vectors, halves big-endian.
const KnownAnswer kVectors[] = {
    {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
    {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
    {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
    {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
    {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
    {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
};

TEST(BlowfishTest, KnownAnswersOnHalves) {
    for (const KnownAnswer& v : kVectors) {
        Bytes key = FromHex(v.key);
        Crypt::BlowfishContext context;
        Crypt::Blowfish_Init(&context, key.data(), static_cast<int>(key.size()));
        // "0123456789ABCDEF" gives left 0x01234567 and right 0x89ABCDEF.
        std::uint32_t left =
            static_cast<std::uint32_t>(std::stoul(std::string(v.plain, 8), nullptr, 16));
        std::uint32_t right =
            static_cast<std::uint32_t>(std::stoul(std::string(v.plain + 8), nullptr, 16));
        Crypt::Blowfish_Encrypt(&context, left, right);
        EXPECT_EQ(left, std::stoul(std::string(v.cipher, 8), nullptr, 16)) << v.key;
        EXPECT_EQ(right, std::stoul(std::string(v.cipher + 8), nullptr, 16)) << v.key;
        // Both halves were overwritten with the cipher text, so deciphering the same variables
        // must bring the plain halves back.
        Crypt::Blowfish_Decrypt(&context, left, right);
        EXPECT_EQ(left, std::stoul(std::string(v.plain, 8), nullptr, 16)) << v.key;
        EXPECT_EQ(right, std::stoul(std::string(v.plain + 8), nullptr, 16)) << v.key;
    }
}

TEST(BlowfishTest, BlocksAreStoredWithEachHalfReversed) {
    for (const KnownAnswer& v : kVectors) {
        Crypt::bf cipher = Keyed(FromHex(v.key));
        Bytes block = FromHex(v.plain);
        cipher.EncryptData(block.data(), 8);
        Bytes expected = FromHex(v.cipher);
        // The cipher text 4EF99745 6198DD78 is expected as the bytes 45 97 F9 4E 78 DD 98 61. Only
        // the enciphered side is reversed; the plain bytes go in and come back in their written
        // order.
        std::reverse(expected.begin(), expected.begin() + 4);
        std::reverse(expected.begin() + 4, expected.end());
        EXPECT_EQ(block, expected) << v.key;
        cipher.DecryptData(block.data(), 8);
        EXPECT_EQ(block, FromHex(v.plain)) << v.key;
    }
}

// Blowfish mixes the key into 18 subkeys of 4 bytes, 72 bytes in all, so the three bytes added to
// the longer key are never reached.
TEST(BlowfishTest, KeysBeyond72BytesMatterNoMore) {
    Bytes key72(72);
    for (std::size_t i = 0; i < key72.size(); ++i) {
        key72[i] = static_cast<unsigned char>(i * 7 + 1);
    }
    Bytes longer = key72;
    longer.insert(longer.end(), {1, 2, 3});
    // With 71 bytes the key starts again one byte early: the 72nd byte mixed in is key72[0], which
    // is 1, in place of key72[71], which is 242. The result must therefore differ.
    Bytes shorter(key72.begin(), key72.end() - 1);
    Bytes plain = {1, 2, 3, 4, 5, 6, 7, 8};
    Crypt::bf a = Keyed(key72);
    Crypt::bf b = Keyed(longer);
    Crypt::bf c = Keyed(shorter);
    EXPECT_EQ(Container(a, plain), Container(b, plain));
    EXPECT_NE(Container(a, plain), Container(c, plain));
}

TEST(BlowfishTest, StartsZeroedAndRefusesAnEmptyKey) {
    Crypt::bf fresh1;
    Crypt::bf fresh2;
    Bytes plain = {9, 8, 7, 6, 5, 4, 3, 2};
    // Two ciphers without a key agree, so their state is set on construction and not left to
    // chance.
    EXPECT_EQ(Container(fresh1, plain), Container(fresh2, plain));

    Crypt::bf keyed = Keyed(kKey);
    Bytes before = Container(keyed, plain);
    // A zero length or a null key is refused before the key already set is touched, which the
    // comparison with the earlier output confirms.
    EXPECT_FALSE(keyed.SetKey(kKey.data(), 0));
    EXPECT_FALSE(keyed.SetKey(nullptr, 8));
    EXPECT_EQ(Container(keyed, plain), before);
}

// The definition, one bit at a time.
std::uint16_t BitwiseCrc16(const Bytes& data) {
    unsigned crc = 0;
    for (unsigned char byte : data) {
        // The byte enters at the top of the 16-bit value because its highest bit is handled first.
        crc ^= unsigned{byte} << 8;
        for (int bit = 0; bit < 8; ++bit) {
            // The unsigned value is wider than 16 bits, so the mask drops the bit shifted out at
            // the top.
            crc = (crc & 0x8000) ? ((crc << 1) ^ 0x1021) & 0xFFFF : (crc << 1) & 0xFFFF;
        }
    }
    return static_cast<std::uint16_t>(crc);
}

TEST(Crc16Test, Xmodem) {
    EXPECT_EQ(Crypt::Crc16("123456789", 9), 0x31C3);
    EXPECT_EQ(Crypt::Crc16("", 0), 0);
    EXPECT_EQ(Crypt::Crc16("A", 1), 0x58E5);
}

// The first pass checks zero bytes, where data() may be null; each later pass has one byte more,
// up to 69.
TEST(Crc16Test, MatchesTheBitwiseDefinitionAtEveryLength) {
    Bytes data;
    for (int n = 0; n < 70; ++n) {
        EXPECT_EQ(Crypt::Crc16(data.data(), data.size()), BitwiseCrc16(data)) << n;
        data.push_back(static_cast<unsigned char>(n * 37 + 11));
    }
}

// The content needs 3 more bytes, two for the check and one for the length, rounded up to a
// multiple of 8: 5 + 3 fills one block, while 6 + 3 = 9 takes 16. A negative length gives -1.
TEST(ContainerTest, EncryptLength) {
    Crypt::bf cipher;
    const std::pair<int, int> cases[] = {{0, 8},   {5, 8},   {6, 16},  {13, 16},
                                         {14, 24}, {21, 24}, {22, 32}, {-1, -1}};
    for (auto [n, length] : cases) {
        EXPECT_EQ(cipher.GetEncryptLength(n), length) << n;
    }
}

TEST(ContainerTest, EmptyContentLayout) {
    Crypt::bf cipher = Keyed(kKey);
    Bytes container = Container(cipher, {});
    ASSERT_EQ(container.size(), 8u);
    Bytes plain = container;
    cipher.DecryptData(plain.data(), 8);
    // The check value of nothing is 0, and so are the padding and the length byte, which makes the
    // whole block zero.
    EXPECT_EQ(plain, Bytes(8, 0));
    // Here 0 means success with no content; failure is -1.
    EXPECT_EQ(cipher.Decrypt(container.data(), 8), 0);
}

TEST(ContainerTest, EncryptWritesCheckZeroPaddingAndLengthByte) {
    Crypt::bf cipher = Keyed(kKey);
    Bytes plain = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    // Filled with a value other than zero, so padding that Encrypt failed to write would show.
    Bytes out(16, 0xAA);
    int length = 0;
    cipher.Encrypt(plain.data(), 9, out.data(), length);
    ASSERT_EQ(length, 16);
    cipher.DecryptData(out.data(), 16);
    Bytes expected = plain;
    // 9 + 3 = 12 bytes round up to 16, which leaves four bytes of padding between the check and
    // the length byte, 1.
    expected.insert(expected.end(), {0x31, 0xC3, 0, 0, 0, 0, 9 % 8});
    EXPECT_EQ(out, expected);
}

TEST(ContainerTest, RoundTripsEveryLengthAndSeveralKeys) {
    const Bytes keys[] = {FromHex("01"), kKey, FromHex("00112233445566778899AABBCCDDEEFF"),
                          Bytes(56, 0x5A), Bytes(72, 0xC3)};
    for (const Bytes& key : keys) {
        Crypt::bf cipher = Keyed(key);
        for (int n = 0; n <= 40; ++n) {
            Bytes plain(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) {
                plain[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i * 31 + n);
            }
            Bytes container = Container(cipher, plain);
            // The container's size and its last byte r fix the length. For r up to 5 it is size -
            // 8 + r, so 9 bytes are 16 - 8 + 1; for 6 and 7 the check spills into another block
            // and it is size - 16 + r, so 6 bytes are 16 - 16 + 6.
            ASSERT_EQ(cipher.Decrypt(container.data(), static_cast<int>(container.size())), n)
                << "key length " << key.size() << ", n " << n;
            // Decrypt works in place and leaves the content at the front, with check and padding
            // behind it, so just the content's range is compared.
            EXPECT_TRUE(std::equal(plain.begin(), plain.end(), container.begin()));
        }
    }
}

TEST(ContainerTest, PaddingIsIgnored) {
    Crypt::bf cipher = Keyed(kKey);
    Bytes plain = {'a', 'b', 'c'};  // 3 bytes: check at 3 and 4, padding 5 and 6, length at 7
    Bytes deciphered = plain;
    std::uint16_t crc = Crypt::Crc16(plain.data(), plain.size());
    deciphered.insert(deciphered.end(), {static_cast<unsigned char>(crc >> 8),
                                         static_cast<unsigned char>(crc), 0x77, 0xEE, 3});
    Bytes container = EncipheredAs(cipher, deciphered);
    EXPECT_EQ(cipher.Decrypt(container.data(), 8), 3);
}

// The length is kept apart from the container so that a case can claim a wrong one over a real
// buffer. The untouched flag marks lengths that must be refused before anything is deciphered in
// place.
struct Rejected {
    const char* what;
    Bytes container;
    int length;
    bool untouched;
};

TEST(ContainerTest, RejectsDamagedContainers) {
    Crypt::bf cipher = Keyed(kKey);
    Bytes valid = Container(cipher, {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'});
    Bytes flipped = valid;
    // This changes an enciphered byte; the length byte sits in the second block and stays valid,
    // so it is the check that fails.
    flipped[2] ^= 0x01;
    Bytes lastBig = EncipheredAs(cipher, {0, 0, 0, 0, 0, 0, 0, 8});
    // Content of 6 or 7 bytes needs at least 9 with its check and length byte, so a single block
    // cannot hold it.
    Bytes lastSix = EncipheredAs(cipher, {0, 0, 0, 0, 0, 0, 0, 6});
    Bytes lastSeven = EncipheredAs(cipher, {0, 0, 0, 0, 0, 0, 0, 7});
    Bytes badCheck = EncipheredAs(cipher, {'x', 0, 0, 0, 0, 0, 0, 1});

    const Rejected cases[] = {
        {"length 12", Bytes(16, 0x11), 12, true},   {"length 15", Bytes(16, 0x11), 15, true},
        {"length -8", Bytes(16, 0x11), -8, true},   {"last byte 8", lastBig, 8, false},
        {"8 bytes ending in 6", lastSix, 8, false}, {"8 bytes ending in 7", lastSeven, 8, false},
        {"check mismatch", badCheck, 8, false},     {"flipped byte", flipped, 16, false},
    };
    for (const Rejected& c : cases) {
        Bytes buffer = c.container;
        EXPECT_EQ(cipher.Decrypt(buffer.data(), c.length), -1) << c.what;
        if (c.untouched) {
            EXPECT_EQ(buffer, c.container) << c.what;
        }
    }

    // The key differs in one bit, which is enough to turn the deciphered bytes into nonsense.
    Crypt::bf other = Keyed(FromHex("0123456789ABCDEE"));
    Bytes buffer = valid;
    EXPECT_EQ(other.Decrypt(buffer.data(), static_cast<int>(buffer.size())), -1);
}

TEST(ContainerTest, ChangedPlainByteFailsTheCheck) {
    Crypt::bf cipher = Keyed(kKey);
    Bytes plain = {'a', 'b', 'c', 'd', 'e', 'f', 'g'};
    Bytes container = Container(cipher, plain);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // The change is made to the deciphered bytes, which are then enciphered again. Changing an
        // enciphered byte would alter its whole block and not test a single content byte.
        Bytes deciphered = container;
        cipher.DecryptData(deciphered.data(), 16);
        deciphered[i] ^= 0x20;
        Bytes damaged = EncipheredAs(cipher, deciphered);
        EXPECT_EQ(cipher.Decrypt(damaged.data(), 16), -1) << i;
    }
}

TEST(ContainerTest, DecryptBufferUsesTheDataKey) {
    Crypt::bf cipher;
    cipher.SetKey(ibsettings::kDataKey.data(), 8);
    Bytes container = Container(cipher, {'k', 'e', 'y'});
    EXPECT_EQ(DecryptBuffer(reinterpret_cast<char*>(container.data()), 8), 3);
    EXPECT_EQ(container[0], 'k');
    // No buffer with length 0 counts as empty content and is not a failure.
    EXPECT_EQ(DecryptBuffer(nullptr, 0), 0);

    Crypt::bf other = Keyed(kKey);
    Bytes foreign = Container(other, {'k', 'e', 'y'});
    EXPECT_EQ(DecryptBuffer(reinterpret_cast<char*>(foreign.data()), 8), -1);
}

// A tool reading a pack made under another key sets that key for every content read.
TEST(ContainerTest, DecryptBufferTakesTheContentKeySet) {
    ContentKey key{};
    // As many bytes are copied as the content key holds, so kKey must be at least that long.
    std::copy_n(kKey.begin(), key.size(), key.begin());
    Crypt::bf other = Keyed(kKey);
    Bytes foreign = Container(other, {'k', 'e', 'y'});
    Crypt::bf cipher;
    cipher.SetKey(ibsettings::kDataKey.data(), 8);
    Bytes ours = Container(cipher, {'k', 'e', 'y'});

    // A different key here would mean an earlier test had not put it back, and the checks below
    // would prove nothing.
    ASSERT_EQ(GetContentKey(), ibsettings::kDataKey);
    SetContentKey(key);
    EXPECT_EQ(DecryptBuffer(reinterpret_cast<char*>(foreign.data()), 8), 3);
    EXPECT_EQ(DecryptBuffer(reinterpret_cast<char*>(ours.data()), 8), -1);
    // The content key holds for the whole process; left changed, it would make later reads under
    // the data key fail.
    SetContentKey(ibsettings::kDataKey);
}

}  // namespace

/*
 * Pins down the byte streams and the typed reads layered on them. MemoryStream moves raw bytes and
 * reports how many it moved, while IStreamProxy wraps a stream, decodes numbers and strings from
 * it and turns the stream's state flag off when a read fails. The flag then stays off for the
 * reads that follow, so a chain of >> can be checked once at its end. IFileStream fills itself
 * with the deciphered content of a package file.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "foundation/FileStream.h"
#include "foundation/MemoryStream.h"
#include "foundation/StreamProxy.h"
#include "support/TestPackage.h"

namespace {

// Copies the whole content whatever the position is; passing the size keeps zero bytes.
std::string Bytes(const MemoryStream& s) {
    return std::string(reinterpret_cast<const char*>(s.Data()), static_cast<std::size_t>(s.Size()));
}

// A stored string: its 32-bit little-endian length, then the bytes.
std::string Stored(std::uint32_t length, const std::string& bytes) {
    std::string out(4, '\0');
    // Shifts of 0, 8, 16 and 24 put the lowest byte first: 65534 is 0xFFFE and becomes FE FF 00
    // 00.
    for (int i = 0; i < 4; ++i) {
        out[static_cast<std::size_t>(i)] = static_cast<char>(length >> (8 * i));
    }
    return out + bytes;
}

MemoryStream Over(const std::string& bytes) {
    return MemoryStream(bytes.data(), static_cast<int>(bytes.size()));
}

TEST(MemoryStreamTest, EmptyStream) {
    MemoryStream s;
    EXPECT_EQ(s.Size(), 0);
    EXPECT_EQ(s.Pos(), 0);
    EXPECT_TRUE(s.GetState());
    char c = 'x';
    // A raw read with nothing left just returns 0. The typed read below also turns the flag off,
    // and it leaves value as it was.
    EXPECT_EQ(s.Read(&c, 1), 0);
    std::int32_t value = 42;
    IStreamProxy(s) >> value;
    EXPECT_FALSE(s.GetState());
    EXPECT_EQ(value, 42);
}

TEST(MemoryStreamTest, Positions) {
    MemoryStream s = Over("abcd");
    EXPECT_TRUE(s.GetState());
    EXPECT_EQ(s.Pos(), 0);
    // The end itself is a valid position, so 0 to 4 are accepted here. A refused SetPos leaves the
    // position alone.
    EXPECT_TRUE(s.SetPos(s.Size()));
    EXPECT_EQ(s.Pos(), 4);
    EXPECT_FALSE(s.SetPos(-1));
    EXPECT_FALSE(s.SetPos(5));
    EXPECT_EQ(s.Pos(), 4);
    s.Beg();
    EXPECT_EQ(s.Pos(), 0);
    s.End();
    EXPECT_EQ(s.Pos(), 4);
}

TEST(MemoryStreamTest, ReadsCopyWhatIsLeft) {
    MemoryStream s = Over("abcdef");
    char buf[8] = {};
    EXPECT_EQ(s.Read(buf, 4), 4);
    EXPECT_EQ(std::string(buf, 4), "abcd");
    // Two bytes are left of the four asked for, so the read is cut to 2.
    EXPECT_EQ(s.Read(buf, 4), 2);
    EXPECT_EQ(std::string(buf, 2), "ef");
    EXPECT_EQ(s.Pos(), 6);
    EXPECT_EQ(s.Read(buf, 4), 0);
    s.Beg();
    // A negative count copies nothing and must not move the position backwards.
    EXPECT_EQ(s.Read(buf, -3), 0);
    EXPECT_EQ(s.Pos(), 0);
    s.SetState(false);
    EXPECT_EQ(s.Read(buf, 1), 1);  // raw reads ignore the flag
}

TEST(MemoryStreamTest, WritesAppendOverwriteAndGrow) {
    MemoryStream s;
    EXPECT_EQ(s.Write("abcd", 4), 4);
    EXPECT_EQ(s.Write("efgh", 4), 4);
    EXPECT_EQ(Bytes(s), "abcdefgh");
    EXPECT_EQ(s.Pos(), 8);

    MemoryStream t = Over("abcd");
    // Four bytes written at position 2 replace "cd" and then extend the stream from 4 bytes to 6.
    t.SetPos(2);
    EXPECT_EQ(t.Write("WXYZ", 4), 4);
    EXPECT_EQ(Bytes(t), "abWXYZ");
    EXPECT_EQ(t.Pos(), 6);

    EXPECT_EQ(t.Write("zz", -2), 0);
    EXPECT_EQ(t.Size(), 6);
    // A count that would take the position past the int range is refused before any copy.
    EXPECT_EQ(t.Write("zz", INT_MAX), 0);
    EXPECT_EQ(t.Size(), 6);
    EXPECT_EQ(t.Pos(), 6);
    EXPECT_EQ(MemoryStream("abc", -1).Size(), 0);
}

TEST(StreamProxyTest, TypedReads) {
    MemoryStream s = Over(std::string("\x01\x02\x03\x04\x05\x06", 6));
    std::uint32_t word = 0;
    std::uint16_t half = 0;
    // Four bytes and then two use up the data exactly. Reaching the end keeps the flag on; asking
    // for more turns it off.
    IStreamProxy(s) >> word >> half;
    EXPECT_TRUE(s.GetState());
    EXPECT_EQ(word, 0x04030201u);
    EXPECT_EQ(half, 0x0605);
    EXPECT_EQ(s.Pos(), 6);
    std::uint16_t more = 7;
    IStreamProxy(s) >> more;
    EXPECT_FALSE(s.GetState());
    EXPECT_EQ(more, 7);
}

TEST(StreamProxyTest, ShortReadFillsTheFirstBytesThenLatches) {
    MemoryStream s = Over(std::string("\xAA\xBB", 2));
    std::uint32_t word = 0;
    std::uint8_t byte = 9;
    IStreamProxy(s) >> word >> byte;
    EXPECT_FALSE(s.GetState());
    // The two bytes that were there land in the low half of word, and the upper half keeps its
    // initial 0. This value relies on a little-endian machine.
    EXPECT_EQ(word, 0xBBAAu);
    EXPECT_EQ(byte, 9);
    EXPECT_EQ(s.Pos(), 2);

    // Once the flag is off, a value that would fit is not read either.
    MemoryStream t = Over("abcd");
    t.SetState(false);
    std::uint16_t fits = 1;
    IStreamProxy(t) >> fits;
    EXPECT_EQ(fits, 1);
    EXPECT_EQ(t.Pos(), 0);
}

TEST(StreamProxyTest, Strings) {
    struct Case {
        const char* what;
        std::string bytes;
        bool good;
        std::string text;
        int pos;
    };
    // pos shows what each case consumes. Lengths 0 and 65535 are refused right after the 4 length
    // bytes, while 65534 is accepted and ends at 4 + 65534 = 65538. A string cut short still uses
    // up its 3 bytes, giving 7, and a failed read leaves text at "old". With a zero inside, the
    // text ends there but the position passes all 5 bytes.
    const Case cases[] = {
        {"one byte", Stored(1, "a"), true, "a", 5},
        {"plain", Stored(5, "hello") + "rest", true, "hello", 9},
        {"zero inside", Stored(5, std::string("ab\0cd", 5)), true, "ab", 9},
        {"length 0", Stored(0, "abc"), false, "old", 4},
        {"length 65535", Stored(65535, "abc"), false, "old", 4},
        {"too short", Stored(10, "abc"), false, "old", 7},
        {"no length", std::string("\x01\x00", 2), false, "old", 2},
        {"longest", Stored(65534, std::string(65534, 'z')), true, std::string(65534, 'z'), 65538},
    };
    for (const Case& c : cases) {
        MemoryStream s = Over(c.bytes);
        std::string text = "old";
        IStreamProxy(s) >> text;
        EXPECT_EQ(s.GetState(), c.good) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
        EXPECT_EQ(s.Pos(), c.pos) << c.what;
    }
}

class FileStreamTest : public ::testing::Test {
protected:
    // Some files loaded below are absent or damaged on purpose, so popups stay off until the
    // destructor restores them.
    FileStreamTest() { engine::FileUtils::setPopupNotify(false); }
    ~FileStreamTest() override { engine::FileUtils::setPopupNotify(true); }

    testsupport::TestPackage package;
};

TEST_F(FileStreamTest, HoldsExactlyThePlainContent) {
    // The explicit length is needed: without it the string would end at the first zero byte, after
    // 4 bytes.
    std::string plain("MAP\x01\x00\x00\x00\x02", 8);
    package.addEnciphered("level1-1.map", plain);
    ASSERT_TRUE(package.install());
    IFileStream s("level1-1.map");
    EXPECT_TRUE(s.GetState());
    EXPECT_EQ(s.Pos(), 0);
    EXPECT_EQ(Bytes(s), plain);
}

TEST_F(FileStreamTest, EmptyAndGoodForMissingOrDamagedFiles) {
    package.addFile("plain.map.cpt", "12345678").addEnciphered("empty.map", "");
    ASSERT_TRUE(package.install());
    for (const char* name : {"missing.map", "plain.map", "empty.map"}) {
        // A failed load leaves the flag on, so a caller has to look at Size, and a file that is
        // really empty gives 0 as well.
        IFileStream s(name);
        EXPECT_EQ(s.Size(), 0) << name;
        EXPECT_TRUE(s.GetState()) << name;
    }
}

}  // namespace

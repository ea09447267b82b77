// The byte reader of the parsers: values in both byte orders, records at
// any offset, and reads that do not fit fail without moving the cursor.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "driver/records/byte_reader.h"

namespace {

// The fifteen bytes are read in order: 01 as u8, 34 12 as 0x1234, 78 56 34 12 as 0x12345678, AB CD
// big-endian as 0xABCD, and 00 50 F2 04 as 0x0050F204. That leaves EE FF for the record at offset
// 13. The && chain stops at the first read that fails.
TEST(ByteReader, ReadsLittleAndBigEndianValuesAndRecordsInOrder) {
  const std::vector<std::uint8_t> bytes = {0x01, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0xAB,
                                           0xCD, 0x00, 0x50, 0xF2, 0x04, 0xEE, 0xFF};
  ByteReader reader(bytes);
  std::uint8_t u8 = 0;
  std::uint16_t u16 = 0, be16 = 0;
  std::uint32_t u32 = 0, be32 = 0;
  ASSERT_TRUE(reader.U8(u8) && reader.U16(u16) && reader.U32(u32) && reader.U16Be(be16) &&
              reader.U32Be(be32));
  EXPECT_EQ(u8, 0x01);
  EXPECT_EQ(u16, 0x1234);
  EXPECT_EQ(u32, 0x12345678u);
  EXPECT_EQ(be16, 0xABCD);
  EXPECT_EQ(be32, 0x0050F204u);
  // A record needs no alignment: this one starts at an odd offset.
  struct Pair {
    std::uint8_t a, b;
  } pair{};
  ASSERT_TRUE(reader.Get(pair));
  EXPECT_EQ(pair.a, 0xEE);
  EXPECT_EQ(pair.b, 0xFF);
  EXPECT_EQ(reader.left(), 0u);
}

// Every case asks for more than the three bytes there are. Afterwards left() is still 3, and U16
// then U8 read 0x0201 and 3 from the start, so the cursor never moved. SIZE_MAX must fail like any
// smaller oversized count.
TEST(ByteReader, AReadThatDoesNotFitFailsAndLeavesTheCursor) {
  const std::vector<std::uint8_t> bytes = {1, 2, 3};
  struct Case {
    const char* what;
    bool (*read)(ByteReader&);
  };
  const Case cases[] = {
      {"u32", [](ByteReader& r) { std::uint32_t v; return r.U32(v); }},
      {"u32 big-endian", [](ByteReader& r) { std::uint32_t v; return r.U32Be(v); }},
      {"4 bytes", [](ByteReader& r) { std::span<const std::uint8_t> v; return r.Bytes(4, v); }},
      {"a 4-byte record", [](ByteReader& r) { std::uint8_t v[4]; return r.Get(v); }},
      {"skip 4", [](ByteReader& r) { return r.Skip(4); }},
      {"skip all there is and more", [](ByteReader& r) { return r.Skip(SIZE_MAX); }},
  };
  for (const Case& c : cases) {
    ByteReader reader(bytes);
    EXPECT_FALSE(c.read(reader)) << c.what;
    EXPECT_EQ(reader.left(), 3u) << c.what;
    std::uint16_t first = 0;
    std::uint8_t last = 0;
    EXPECT_TRUE(reader.U16(first) && reader.U8(last)) << c.what;
    EXPECT_EQ(first, 0x0201) << c.what;
    EXPECT_EQ(last, 3) << c.what;
  }
  // On an empty span a one-byte read fails, while a zero-byte skip fits and succeeds.
  ByteReader empty(std::span<const std::uint8_t>{});
  std::uint8_t value = 0;
  EXPECT_FALSE(empty.U8(value));
  EXPECT_TRUE(empty.Skip(0));
}

}  // namespace

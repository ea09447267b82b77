// A cursor over bytes that come from outside (scan tables, information
// elements, store files): every read checks that its bytes are there, and
// one that does not fit fails and leaves the cursor where it was, so that a
// parser never reads past the end and can tell a short input from a whole
// one. Integers are little-endian unless the name says big-endian (the
// network order of WPS attributes and suite selectors); records are copied
// out byte for byte, so the bytes need no alignment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // The bytes not read yet.
  std::size_t left() const { return bytes_.size(); }
  std::span<const std::uint8_t> rest() const { return bytes_; }

  bool Skip(std::size_t count) {
    if (count > bytes_.size()) return false;
    bytes_ = bytes_.subspan(count);
    return true;
  }

  // The next `count` bytes, as a span into the input.
  bool Bytes(std::size_t count, std::span<const std::uint8_t>& out) {
    if (count > bytes_.size()) return false;
    out = bytes_.first(count);
    bytes_ = bytes_.subspan(count);
    return true;
  }

  bool U8(std::uint8_t& value) { return Unsigned(1, false, value); }
  bool U16(std::uint16_t& value) { return Unsigned(2, false, value); }
  bool U32(std::uint32_t& value) { return Unsigned(4, false, value); }
  bool U16Be(std::uint16_t& value) { return Unsigned(2, true, value); }
  bool U32Be(std::uint32_t& value) { return Unsigned(4, true, value); }

  // A fixed record, copied out of the input.
  template <typename Record>
  bool Get(Record& record) {
    static_assert(std::is_trivially_copyable_v<Record>);
    std::span<const std::uint8_t> data;
    if (!Bytes(sizeof record, data)) return false;
    std::memcpy(&record, data.data(), sizeof record);
    return true;
  }

 private:
  template <typename Value>
  bool Unsigned(std::size_t size, bool bigEndian, Value& value) {
    std::span<const std::uint8_t> data;
    if (!Bytes(size, data)) return false;
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < size; ++i) {
      const std::size_t shift = 8 * (bigEndian ? size - 1 - i : i);
      word |= std::uint32_t{data[i]} << shift;
    }
    value = static_cast<Value>(word);
    return true;
  }

  std::span<const std::uint8_t> bytes_;
};

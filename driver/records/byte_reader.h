// A cursor over bytes that come from outside (scan tables, information
// elements, store files): every read checks that its bytes are there, and
// one that does not fit fails and leaves the cursor where it was, so that a
// parser never reads past the end and can tell a short input from a whole
// one. Integers are little-endian unless the name says big-endian (the
// network order of WPS attributes and suite selectors); records are copied
// out byte for byte, so the bytes need no alignment.
#pragma once

#include <bit>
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

  bool U8(std::uint8_t& value) { return Unsigned(false, value); }
  bool U16(std::uint16_t& value) { return Unsigned(false, value); }
  bool U32(std::uint32_t& value) { return Unsigned(false, value); }
  bool U16Be(std::uint16_t& value) { return Unsigned(true, value); }
  bool U32Be(std::uint32_t& value) { return Unsigned(true, value); }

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
  // One load of the value's bytes, turned round when the byte orders of the
  // input and of the machine differ.
  template <typename Value>
  bool Unsigned(bool bigEndian, Value& value) {
    static_assert(std::is_unsigned_v<Value>);
    if (sizeof value > bytes_.size()) return false;
    Value word;
    std::memcpy(&word, bytes_.data(), sizeof word);
    bytes_ = bytes_.subspan(sizeof word);
    if (bigEndian != (std::endian::native == std::endian::big)) word = Reversed(word);
    value = word;
    return true;
  }

  template <typename Value>
  static Value Reversed(Value word) {
    if constexpr (sizeof word == 1) {
      return word;
    } else if constexpr (sizeof word == 2) {
      return __builtin_bswap16(word);
    } else {
      return __builtin_bswap32(word);
    }
  }

  std::span<const std::uint8_t> bytes_;
};

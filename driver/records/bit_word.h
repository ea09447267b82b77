// Reading and writing one field of a packed word. The records' accessors
// call these with the field's bit position and width written out, so each
// accessor states its own layout; no compiler bit-fields are used, so the
// layout is the same with every compiler.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace bitword {

// The mask of a field `width` bits wide (1 to 31) at bit 0.
constexpr std::uint32_t Mask(unsigned width) {
  return (std::uint32_t{1} << width) - 1u;
}

// The field of `word` that starts at bit `shift` and is `width` bits wide.
constexpr std::uint32_t Get(std::uint32_t word, unsigned shift, unsigned width) {
  return (word >> shift) & Mask(width);
}

// `word` with that field replaced by the low `width` bits of `value`; every
// other bit keeps its value.
constexpr std::uint32_t Put(std::uint32_t word, unsigned shift, unsigned width,
                            std::uint32_t value) {
  return (word & ~(Mask(width) << shift)) | ((value & Mask(width)) << shift);
}

// One row of a word type's layout check: the accessor pair of a field and
// the bits the field occupies, written as a mask straight from the layout
// table (for example 0x0000FF00 for bits 8-15).
template <typename Word>
struct FieldCase {
  std::uint32_t (Word::*get)() const;
  void (Word::*set)(std::uint32_t);
  std::uint32_t mask;
};

// True when every accessor pair reads and writes exactly its mask's bits:
// setting all ones on a clear word gives the mask, clearing the field of a
// full word leaves every other bit set, the getter returns the field alone
// at bit 0, and no two rows claim the same bit.
template <typename Word, std::size_t N>
constexpr bool FieldsMatch(const FieldCase<Word> (&cases)[N]) {
  using Raw = decltype(Word{}.word);
  constexpr std::uint32_t kAll = static_cast<Raw>(~Raw{0});
  std::uint32_t claimed = 0;
  for (const FieldCase<Word>& c : cases) {
    if (c.mask == 0 || (c.mask & ~kAll) != 0 || (claimed & c.mask) != 0) {
      return false;
    }
    claimed |= c.mask;
    const std::uint32_t fieldOnes = c.mask >> std::countr_zero(c.mask);

    Word w{0};
    (w.*c.set)(0xFFFFFFFFu);
    if (w.word != c.mask) return false;

    w.word = static_cast<Raw>(kAll);
    (w.*c.set)(0);
    if (w.word != (kAll & ~c.mask)) return false;

    w.word = static_cast<Raw>(c.mask);
    if ((w.*c.get)() != fieldOnes) return false;
    w.word = static_cast<Raw>(kAll & ~c.mask);
    if ((w.*c.get)() != 0) return false;
  }
  return true;
}

}  // namespace bitword

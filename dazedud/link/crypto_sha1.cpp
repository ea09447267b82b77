/*
 * Computes SHA-1 digests, HMAC-SHA1 and PBKDF2-HMAC-SHA1 over byte spans. Sha1Of streams one or
 * two spans through a 64-byte block buffer into Sha1State::Compress and then pads the message.
 * HmacSha1 builds its inner and outer keyed blocks and runs Sha1Of twice. Pbkdf2HmacSha1 chains
 * HmacSha1 calls to fill an output buffer. PassphraseToPmk fixes the salt to the SSID, the count
 * to 4096 and the length to 32 bytes.
 */
#include "dazedud/link/crypto_sha1.h"

#include <algorithm>
#include <vector>

namespace dz {
namespace {

constexpr std::size_t kBlockSize = 64;

// Only ever called with 1, 5 and 30, so neither shift reaches 32.
std::uint32_t RotateLeft(std::uint32_t value, unsigned bits) {
  return (value << bits) | (value >> (32 - bits));
}

struct Sha1State {
  // The standard SHA-1 starting chaining values; Compress adds each block's result into them.
  std::uint32_t h[5] = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u};

  void Compress(const std::uint8_t* block) {
    std::uint32_t w[80];
    for (std::size_t i = 0; i < 16; ++i) {
      // Each 32-bit word is read big-endian from four message bytes.
      w[i] = static_cast<std::uint32_t>(block[i * 4]) << 24 |
             static_cast<std::uint32_t>(block[i * 4 + 1]) << 16 |
             static_cast<std::uint32_t>(block[i * 4 + 2]) << 8 |
             static_cast<std::uint32_t>(block[i * 4 + 3]);
    }
    for (std::size_t i = 16; i < 80; ++i) {
      w[i] = RotateLeft(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    }
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
    for (std::size_t i = 0; i < 80; ++i) {
      std::uint32_t f = 0, k = 0;
      if (i < 20) {
        f = (b & c) | (~b & d);
        k = 0x5A827999u;
      } else if (i < 40) {
        f = b ^ c ^ d;
        k = 0x6ED9EBA1u;
      } else if (i < 60) {
        f = (b & c) | (b & d) | (c & d);
        k = 0x8F1BBCDCu;
      } else {
        f = b ^ c ^ d;
        k = 0xCA62C1D6u;
      }
      // The five working words shift down one place per round, so after 80 rounds a..e hold the
      // mixed state that is added back into h.
      const std::uint32_t next = RotateLeft(a, 5) + f + e + k + w[i];
      e = d;
      d = c;
      c = RotateLeft(b, 30);
      b = a;
      a = next;
    }
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
  }
};

// SHA-1 of the concatenation of two parts (HMAC hashes a pad and a message).
Sha1Digest Sha1Of(std::span<const std::uint8_t> first, std::span<const std::uint8_t> second) {
  Sha1State state;
  std::uint8_t block[kBlockSize];
  std::size_t filled = 0;
  const auto feed = [&](std::span<const std::uint8_t> part) {
    for (const std::uint8_t byte : part) {
      block[filled++] = byte;
      if (filled == kBlockSize) {
        state.Compress(block);
        filled = 0;
      }
    }
  };
  feed(first);
  feed(second);
  // The bit length of both parts together is computed before padding, because padding reuses
  // `filled`.
  const std::uint64_t bits = (static_cast<std::uint64_t>(first.size()) + second.size()) * 8;
  block[filled++] = 0x80;
  // The 0x80 byte and the 8-byte length must fit in one block. With 55 bytes, `filled` becomes 56
  // and the length fits. With 56 bytes, `filled` becomes 57 > 56, so an extra all-padding block is
  // compressed first.
  if (filled > kBlockSize - 8) {
    std::fill(block + filled, block + kBlockSize, std::uint8_t{0});
    state.Compress(block);
    filled = 0;
  }
  std::fill(block + filled, block + kBlockSize - 8, std::uint8_t{0});
  for (std::size_t i = 0; i < 8; ++i) {
    // The length is written big-endian into the last 8 bytes.
    block[kBlockSize - 1 - i] = static_cast<std::uint8_t>(bits >> (8 * i));
  }
  state.Compress(block);
  Sha1Digest digest;
  for (std::size_t i = 0; i < 5; ++i) {
    for (std::size_t j = 0; j < 4; ++j) {
      // Each h word is emitted big-endian, giving the 20 digest bytes.
      digest[i * 4 + j] = static_cast<std::uint8_t>(state.h[i] >> (24 - 8 * j));
    }
  }
  return digest;
}

}  // namespace

Sha1Digest Sha1(std::span<const std::uint8_t> message) { return Sha1Of(message, {}); }

Sha1Digest HmacSha1(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message) {
  std::uint8_t padded[kBlockSize] = {};
  // A key longer than 64 bytes is replaced by its 20-byte digest. Shorter keys, and keys of
  // exactly 64 bytes, are used as they are. Either way the rest stays zero.
  if (key.size() > kBlockSize) {
    const Sha1Digest hashed = Sha1(key);
    std::copy(hashed.begin(), hashed.end(), padded);
  } else {
    std::copy(key.begin(), key.end(), padded);
  }
  std::uint8_t inner[kBlockSize];
  std::uint8_t outer[kBlockSize];
  for (std::size_t i = 0; i < kBlockSize; ++i) {
    // These are the HMAC inner (0x36) and outer (0x5C) pads.
    inner[i] = static_cast<std::uint8_t>(padded[i] ^ 0x36);
    outer[i] = static_cast<std::uint8_t>(padded[i] ^ 0x5C);
  }
  const Sha1Digest innerDigest = Sha1Of(inner, message);
  return Sha1Of(outer, innerDigest);
}

void Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                    std::uint32_t iterations, std::span<std::uint8_t> out) {
  std::vector<std::uint8_t> saltAndIndex(salt.begin(), salt.end());
  saltAndIndex.resize(salt.size() + 4);
  std::size_t written = 0;
  // Block index starts at 1 and is appended big-endian after the salt. Each block yields 20 bytes,
  // so 32 bytes of output take two blocks: 20 from the first, 12 from the second. Empty `out` runs
  // no block.
  for (std::uint32_t index = 1; written < out.size(); ++index) {
    for (std::size_t i = 0; i < 4; ++i) {
      saltAndIndex[salt.size() + i] = static_cast<std::uint8_t>(index >> (24 - 8 * i));
    }
    Sha1Digest u = HmacSha1(password, saltAndIndex);
    Sha1Digest block = u;
    // With `iterations` 0 or 1 this loop does not run, so the block is the first HMAC alone.
    for (std::uint32_t round = 1; round < iterations; ++round) {
      u = HmacSha1(password, u);
      for (std::size_t i = 0; i < block.size(); ++i) block[i] ^= u[i];
    }
    const std::size_t taken = std::min(block.size(), out.size() - written);
    std::copy_n(block.begin(), taken, out.begin() + static_cast<std::ptrdiff_t>(written));
    written += taken;
  }
}

std::array<std::uint8_t, 32> PassphraseToPmk(std::span<const std::uint8_t> passphrase,
                                             std::span<const std::uint8_t> ssid) {
  std::array<std::uint8_t, 32> pmk{};
  Pbkdf2HmacSha1(passphrase, ssid, 4096, pmk);
  return pmk;
}

}  // namespace dz

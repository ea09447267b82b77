// The supplicant's hash functions against published test vectors: SHA-1
// (FIPS 180), HMAC-SHA1 (RFC 2202), PBKDF2-HMAC-SHA1 (RFC 6070) and the
// pass-phrase-to-PSK mapping of IEEE 802.11i.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dazedud/link/crypto_sha1.h"

namespace {

// Views the string's bytes without copying; the span is valid only while the string lives, which
// here is the case's member for the whole call.
std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Renders each byte as two lowercase hex digits, the form of the expected values; digits holds the
// two characters plus the NUL that snprintf writes.
template <typename Range>
std::string Hex(const Range& bytes) {
  std::string text;
  char digits[3];
  for (const std::uint8_t byte : bytes) {
    std::snprintf(digits, sizeof digits, "%02x", byte);
    text += digits;
  }
  return text;
}

TEST(CryptoSha1Test, Sha1OfKnownMessages) {
  struct Case {
    std::string message;
    const char* digest;
  };
  // Cases run from an empty message and a short one through lengths near the end of a block to a
  // million bytes spanning many blocks.
  const Case cases[] = {
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      // 56 bytes: the length no longer fits the first block.
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
      {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
      // Exactly one block of 64 bytes.
      {std::string(64, 'a'), "0098ba824b5c16427bd7a1122a5a442a25ec644d"},
  };
  for (const Case& c : cases) {
    // The failure message gives the size rather than the message, so the million-byte case stays
    // readable.
    EXPECT_EQ(Hex(dz::Sha1(Bytes(c.message))), c.digest) << c.message.size() << " bytes";
  }
}

TEST(CryptoSha1Test, HmacSha1OfTheRfc2202Cases) {
  struct Case {
    std::string key, message;
    const char* mac;
  };
  const Case cases[] = {
      {std::string(20, '\x0b'), "Hi There", "b617318655057264e28bc0b6fb378c8ef146be00"},
      {"Jefe", "what do ya want for nothing?", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
      {std::string(20, '\xaa'), std::string(50, '\xdd'),
       "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
      // A key longer than a block is hashed first.
      {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
       "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
  };
  for (const Case& c : cases) {
    // Only the key size is streamed, since the keys are mostly unprintable bytes.
    EXPECT_EQ(Hex(dz::HmacSha1(Bytes(c.key), Bytes(c.message))), c.mac) << c.key.size();
  }
}

TEST(CryptoSha1Test, Pbkdf2OfTheRfc6070Cases) {
  struct Case {
    std::string password, salt;
    std::uint32_t iterations;
    std::size_t length;
    const char* key;
  };
  // The last case passes explicit lengths, 9 and 5, because building the strings from the literals
  // alone would stop at the embedded NUL.
  const Case cases[] = {
      {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
      {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
      {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
      // Two blocks, the second one cut.
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
       "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
      {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
       "56fa6aa75548099dcc37d7f03425e0c3"},
  };
  for (const Case& c : cases) {
    // The vector's size sets how many key bytes are derived: 25 bytes are one full 20-byte block
    // and 5 bytes of a second.
    std::vector<std::uint8_t> key(c.length);
    dz::Pbkdf2HmacSha1(Bytes(c.password), Bytes(c.salt), c.iterations, key);
    EXPECT_EQ(Hex(key), c.key) << c.password << " " << c.iterations;
  }
}

TEST(CryptoSha1Test, PassPhrasesBecomeThePsksOfIeee80211i) {
  struct Case {
    std::string passphrase, ssid;
    const char* psk;
  };
  const Case cases[] = {
      {"password", "IEEE", "f4283b8e6940bc1d97d04814799eeff98ed1b904ac01079fbff2591de6862e91"},
      {"ThisIsAPassword", "ThisIsASSID",
       "0dc0d6eb90555ed6419756b9a15ec3e3209b63df707dd508d14581f8982721af"},
  };
  for (const Case& c : cases) {
    // Each expected key has 64 hex digits, so PassphraseToPmk yields 32 bytes; the SSID takes the
    // place of the salt.
    EXPECT_EQ(Hex(dz::PassphraseToPmk(Bytes(c.passphrase), Bytes(c.ssid))), c.psk) << c.ssid;
  }
}

}  // namespace

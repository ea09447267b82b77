// SHA-1, HMAC-SHA1 and PBKDF2-HMAC-SHA1: what a WPA supplicant needs to turn
// a pass phrase into the pairwise master key (IEEE 802.11i, annex M.4).
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace dz {

using Sha1Digest = std::array<std::uint8_t, 20>;

Sha1Digest Sha1(std::span<const std::uint8_t> message);

Sha1Digest HmacSha1(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message);

// Fills `out` with the derived key; `iterations` of at least 1.
void Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                    std::uint32_t iterations, std::span<std::uint8_t> out);

// The 32-byte pairwise master key of a pass phrase on a network: PBKDF2
// with the SSID as salt and 4096 iterations.
std::array<std::uint8_t, 32> PassphraseToPmk(std::span<const std::uint8_t> passphrase,
                                             std::span<const std::uint8_t> ssid);

}  // namespace dz

/*
 * Turns the single sign-on store into the status record and into and out of its payload. The
 * status record carries the credential mode and the persistence setting as short texts. The
 * decoder refuses unknown flag bits, a mode above kSsoPromptCredentials, or a NUL inside the name,
 * and touches the store only after every check passes.
 */
#include "dazedud/stores/sso_store.h"

#include <algorithm>
#include <cstring>

#include "dazedud/stores/store_file.h"

namespace dz {
namespace {

constexpr std::uint32_t kExists = 1, kEnabled = 2, kPersistent = 4;

template <std::size_t N>
void PutText(char (&field)[N], const std::string& text) {
  // Copies at most N - 1 bytes so a terminator always remains: with N = 4, "12345" becomes "123".
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), text.size() < N ? text.size() : N - 1);
}

}  // namespace

SSO_STATUS SsoStatusOf(const SsoStore& store) {
  SSO_STATUS status{};
  status.bSettingsExist = store.exists ? 1 : 0;
  status.bEnable = store.enabled ? 1 : 0;
  PutText(status.chSavePasswordMode, std::to_string(store.credentialMode));
  PutText(status.chPersistentConnection, store.persistent ? "1" : "0");
  return status;
}

std::vector<std::uint8_t> EncodeSsoStore(const SsoStore& store) {
  ByteWriter payload;
  // The three booleans pack into one word: exists and persistent give 1 | 4 = 5.
  payload.U32((store.exists ? kExists : 0) | (store.enabled ? kEnabled : 0) |
              (store.persistent ? kPersistent : 0));
  payload.U32(store.credentialMode);
  payload.U32(static_cast<std::uint32_t>(store.profileName.size()));
  payload.Bytes({reinterpret_cast<const std::uint8_t*>(store.profileName.data()),
                 store.profileName.size()});
  return payload.bytes();
}

bool DecodeSsoStore(std::span<const std::uint8_t> payload, SsoStore& store, std::string& problem) {
  ByteReader reader(payload);
  std::uint32_t flags = 0;
  std::uint32_t mode = 0;
  std::uint32_t nameLength = 0;
  std::span<const std::uint8_t> name;
  if (!reader.U32(flags) || !reader.U32(mode) || !reader.U32(nameLength) ||
      nameLength > kMaxSsoProfileNameLength || !reader.Bytes(nameLength, name) ||
      reader.left() != 0) {
    problem = "its lengths do not add up";
    return false;
  }
  if ((flags & ~(kExists | kEnabled | kPersistent)) != 0 || mode > kSsoPromptCredentials ||
      std::find(name.begin(), name.end(), 0) != name.end()) {
    problem = "unknown single sign-on settings";
    return false;
  }
  store.exists = (flags & kExists) != 0;
  store.enabled = (flags & kEnabled) != 0;
  store.persistent = (flags & kPersistent) != 0;
  store.credentialMode = mode;
  store.profileName.assign(name.begin(), name.end());
  return true;
}

}  // namespace dz

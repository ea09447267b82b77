#include "ui/profiles/machine_identity.h"

#include <algorithm>

#include "platform/system_names.h"

namespace {

constexpr const char* kDnsDomainVariable = "%USERDNSDOMAIN%";
// The most either name contributes, as the buffers they were read into allow.
constexpr std::size_t kMaxName = 255;

}  // namespace

std::string MachineIdentity(const std::string& computer, const std::string& dnsDomain) {
  std::string identity = "host/";
  identity.append(computer, 0, kMaxName);
  if (!dnsDomain.empty()) identity.append(".").append(dnsDomain, 0, kMaxName);
  identity.resize(std::min<std::size_t>(identity.size(), kMaxCredentialText));
  return identity;
}

std::string MachineIdentity() {
  std::string domain = plat::ExpandEnvironmentText(kDnsDomainVariable);
  // A variable that is not set comes back as written.
  if (domain == kDnsDomainVariable) domain.clear();
  return MachineIdentity(plat::ComputerName(), domain);
}

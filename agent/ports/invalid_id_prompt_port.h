// The invalid identity or password prompt, as the agent reaches it: when
// the server rejects the credentials the agent hands the prompt the reason
// and the profile, and a PAC is loaded for the identity the prompt holds.
#pragma once

#include <string>

#include "driver/records/profile.h"

class InvalidIdPromptPort {
 public:
  virtual ~InvalidIdPromptPort() = default;

  // 1 the identity or password was rejected, 0 the authentication timed out.
  virtual void SetReason(int reason) = 0;
  virtual void SetProfile(const WLANPROFILE& profile) = 0;
  // The identity of the profile the prompt holds; empty when none.
  virtual std::string Identity() const = 0;
};

// The credential prompt, as the agent reaches it: the agent asks for an
// identity and password before an 802.1X run that needs them (a one-time
// password, a password change) and takes what was typed.
#pragma once

#include <string>
#include <string_view>

#include "driver/records/profile.h"

class CredentialPromptPort {
 public:
  virtual ~CredentialPromptPort() = default;

  virtual bool Visible() const = 0;
  virtual void Prepare(std::string_view identity, const WLANPROFILE& profile) = 0;
  // Runs the prompt modally: 1 (OK) or 2 (cancelled or closed). The window
  // may be closed meanwhile; the prompt lives on until the agent frees the
  // window.
  virtual int Run() = 0;
  virtual std::string Identity() const = 0;
  virtual std::string Password() const = 0;
};

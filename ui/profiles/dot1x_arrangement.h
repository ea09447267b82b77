// How the identity page looks for an EAP method on a newer system (generation 10 and above):
// which of its controls are enabled and which password modes are offered.
#pragma once

namespace dot1x {

// Password modes (the radios of the identity page); kNoMode when none is checked.
enum PasswordMode { kNoMode = -1, kSoftToken = 0, kStaticPassword = 1, kWindowsLogon = 2,
                    kPromptUser = 3 };

enum class ModeRadios {
  kHidden,    // no password-mode label and radios
  kTwoShown,  // "Soft Token" and "Static Password" only
  kFourShown  // all four
};

struct Arrangement {
  // The identity-mode box is disabled (false: left as it is).
  bool disableIdentityMode = false;
  bool identity = true;
  bool password = true;
  ModeRadios radios = ModeRadios::kHidden;
  bool softTokenEnabled = true;
  // The mode to check instead of the one checked (kNoMode: leave it).
  int checkMode = kNoMode;
};

// The arrangement for an EAP method position (0 PEAP to 5 LEAP) with its inner position: the
// PEAP inner method for PEAP, the provisioning method of the EAP-FAST page for EAP-FAST (the
// one the user sets while EAP-FAST is chosen), ignored for the others. `mode` is the checked
// password mode; none checked counts as static password.
Arrangement Arrange(int method, int inner, int mode);

}  // namespace dot1x

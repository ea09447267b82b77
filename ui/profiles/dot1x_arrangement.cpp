/*
 * Maps an EAP method, its inner method and the credential mode to the Arrangement of identity,
 * password, mode and token controls on the 802.1X page.
 */
#include "ui/profiles/dot1x_arrangement.h"

#include "ui/profiles/page_8021x_dlg.h"

namespace dot1x {

namespace {

using P = CPage8021XDlg;

// Identity and password follow the static password mode; the four radios are shown.
Arrangement StaticOnly(int mode, bool softToken) {
  Arrangement a;
  a.disableIdentityMode = true;
  a.radios = ModeRadios::kFourShown;
  a.softTokenEnabled = softToken;
  a.identity = a.password = mode == kStaticPassword;
  return a;
}

}  // namespace

Arrangement Arrange(int method, int inner, int mode) {
  // No mode counts as static password.
  if (mode == kNoMode) mode = kStaticPassword;
  Arrangement a;
  switch (method) {
    case P::EAP_PEAP:
      a.disableIdentityMode = true;
      if (inner == P::INNER_PEAP_TLS) a.password = false;
      // A GTC inner method replaces the whole arrangement, with the soft token enabled.
      if (inner == P::INNER_PEAP_GTC) a = StaticOnly(mode, true);
      return a;
    case P::EAP_TLS:
    case P::EAP_TTLS:
      a.password = false;
      return a;
    case P::EAP_LEAP:
      // LEAP with a soft token is arranged as static password, and the checked mode is forced to
      // it.
      if (mode == kSoftToken) {
        a = StaticOnly(kStaticPassword, false);
        a.checkMode = kStaticPassword;
        return a;
      }
      return StaticOnly(mode, false);
    case P::EAP_FAST:
      if (inner == P::INNER_PEAP_TLS) {
        a.identity = false;
      } else if (inner == P::INNER_PEAP_GTC) {
        a.identity = false;
        a.radios = ModeRadios::kFourShown;
      } else {
        // Any other FAST inner method shows two mode radios, and a soft token mode checks static
        // password.
        a.radios = ModeRadios::kTwoShown;
        if (mode == kSoftToken) a.checkMode = kStaticPassword;
      }
      return a;
    default:
      return a;
  }
}

}  // namespace dot1x

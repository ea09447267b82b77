/*
 * Builds the security page's authentication and encryption menus, both as item lists and as
 * per-position enable or grey states, and maps a newly chosen authentication to the encryption it
 * keeps. AuthMenuItems and EncryMenuItems pair each position with its command from the
 * position-to-command tables and with its text from the language table. AuthStatesFor and
 * EncryStatesFor turn a SecurityContext into arrays indexed by position, where an unset entry
 * leaves the item alone. The OS generation kNewerOs splits most rules into a newer and an older
 * branch. EncryptionFor moves the encryption off values the menu greys, as in ad hoc from
 * kNewerOs, where TKIP is greyed and replaced by AES.
 */
#include "ui/profiles/security_menus.h"

#include "app/language_table.h"
#include "ui/profiles/page_auth_encry_dlg.h"

namespace {

using P = CPageAuthEncryDlg;
const LanguageTable& L = g_Language;

// Below generation 10 the WPA and WPA2 items say that they can carry CCKM.
constexpr const char* kCckmCapable = "(CCKM capable)";
constexpr std::int32_t kNewerOs = P::kNewerOs;

struct PositionCommand {
  int position;
  int command;
};

constexpr PositionCommand kAuthCommands[] = {
    {P::AUTH_OPEN, P::ID_AUTH_OPEN},
    {P::AUTH_SHARED, P::ID_AUTH_SHARED},
    {P::AUTH_WPA, P::ID_AUTH_WPA},
    {P::AUTH_WPA_PSK, P::ID_AUTH_WPA_PSK},
    {P::AUTH_WPA2, P::ID_AUTH_WPA2},
    {P::AUTH_WPA2_PSK, P::ID_AUTH_WPA2_PSK},
    {P::AUTH_WPA_NONE, P::ID_AUTH_WPA_NONE},
    {P::AUTH_WAPI_PSK, P::ID_AUTH_WAPI_PSK},
    {P::AUTH_WAPI_CERT, P::ID_AUTH_WAPI_CERT},
    {P::AUTH_CCKM, P::ID_AUTH_CCKM},
};

constexpr PositionCommand kEncryCommands[] = {
    {P::ENCRY_NONE, P::ID_ENCRY_NONE},
    {P::ENCRY_WEP, P::ID_ENCRY_WEP},
    {P::ENCRY_TKIP, P::ID_ENCRY_TKIP},
    {P::ENCRY_AES, P::ID_ENCRY_AES},
    {P::ENCRY_SMS4, P::ID_ENCRY_SMS4},
    {P::ENCRY_TKIP_MFP, P::ID_ENCRY_TKIP_MFP},
    {P::ENCRY_AES_MFP, P::ID_ENCRY_AES_MFP},
};

// Scans the table in order and returns the first matching row's command. A position with no row
// gives 0, as AUTH_CCX does, since kAuthCommands has no row for it.
template <std::size_t N>
int CommandOf(const PositionCommand (&table)[N], int position) {
  for (const PositionCommand& row : table) {
    if (row.position == position) return row.command;
  }
  return 0;
}

SecurityMenuItem AuthItem(int position, std::int32_t os) {
  return {AuthCommandOf(position), position, AuthText(position, os)};
}

bool IsWapi(int authentication) {
  return authentication == P::AUTH_WAPI_PSK || authentication == P::AUTH_WAPI_CERT;
}

bool IsMfp(int encryption) {
  return encryption == P::ENCRY_TKIP_MFP || encryption == P::ENCRY_AES_MFP;
}

}  // namespace

// Lists items in menu order: open, shared, LEAP (below kNewerOs without WAPI), the four WPA and
// WPA2 methods, then CCKM from kNewerOs or WPA-None below it, and last the two WAPI methods when
// supported. For example, os 6 without WAPI gives eight items, with LEAP third.
std::vector<SecurityMenuItem> AuthMenuItems(std::int32_t os, bool supportWapi) {
  std::vector<SecurityMenuItem> items;
  const auto add = [&](int position) { items.push_back(AuthItem(position, os)); };
  add(P::AUTH_OPEN);
  add(P::AUTH_SHARED);
  // LEAP has no position in the page's numbering, so its item carries -1 and its command directly
  // rather than through kAuthCommands.
  if (os < kNewerOs && !supportWapi) items.push_back({P::ID_AUTH_LEAP, -1, L.IDS_LEAP});
  for (const int position : {P::AUTH_WPA, P::AUTH_WPA_PSK, P::AUTH_WPA2, P::AUTH_WPA2_PSK}) {
    add(position);
  }
  add(os >= kNewerOs ? P::AUTH_CCKM : P::AUTH_WPA_NONE);
  if (supportWapi) {
    add(P::AUTH_WAPI_PSK);
    add(P::AUTH_WAPI_CERT);
  }
  return items;
}

std::vector<SecurityMenuItem> EncryMenuItems(std::uint32_t adapterKind, bool supportWapi) {
  std::vector<SecurityMenuItem> items;
  const auto add = [&](int position) {
    items.push_back({EncryCommandOf(position), position, EncryText(position)});
  };
  for (const int position : {P::ENCRY_NONE, P::ENCRY_WEP, P::ENCRY_TKIP, P::ENCRY_AES}) {
    add(position);
  }
  // Adapter kinds 0 to 3 get no management frame protection items. From kind 4 up, the two MFP
  // variants follow AES and come before SMS4.
  if (adapterKind > 3) {
    add(P::ENCRY_TKIP_MFP);
    add(P::ENCRY_AES_MFP);
  }
  if (supportWapi) add(P::ENCRY_SMS4);
  return items;
}

// Appends kCckmCapable to WPA and WPA2 below kNewerOs. For example, os 6 with AUTH_WPA gives
// IDS_WPA followed directly by "(CCKM capable)". An unmatched position, AUTH_OPEN included, reads
// as open system.
std::string AuthText(int position, std::int32_t os) {
  const std::string suffix = os < kNewerOs ? kCckmCapable : "";
  switch (position) {
    case P::AUTH_SHARED: return L.IDS_SHARED;
    case P::AUTH_WPA: return L.IDS_WPA + suffix;
    case P::AUTH_WPA_PSK: return L.IDS_WPAPSK;
    case P::AUTH_WPA2: return L.IDS_WPA2 + suffix;
    case P::AUTH_WPA2_PSK: return L.IDS_WPA2PSK;
    case P::AUTH_WPA_NONE: return L.IDS_WPANONE;
    case P::AUTH_WAPI_PSK: return L.IDS_WAPIPSK;
    case P::AUTH_WAPI_CERT: return L.IDS_WAPICA;
    case P::AUTH_CCKM: return L.IDS_CCKM;
    case P::AUTH_CCX: return L.IDS_CCX;
    default: return L.IDS_OPENSYSTEM;
  }
}

// Returns a reference into the global language table, so the text lives as long as g_Language.
// Unmatched positions read as none.
const std::string& EncryText(int position) {
  switch (position) {
    case P::ENCRY_WEP: return L.IDS_WEP;
    case P::ENCRY_TKIP: return L.IDS_TKIP;
    case P::ENCRY_AES: return L.IDS_AES;
    case P::ENCRY_SMS4: return L.IDS_SMS4;
    case P::ENCRY_TKIP_MFP: return L.IDS_TKIP_MFP;
    case P::ENCRY_AES_MFP: return L.IDS_AES_MFP;
    default: return L.IDS_NONE;
  }
}

int AuthCommandOf(int position) { return CommandOf(kAuthCommands, position); }
int EncryCommandOf(int position) { return CommandOf(kEncryCommands, position); }

// Starts with every entry unset and applies the set calls in order, so a later call overrides an
// earlier one for the same position. AUTH_OPEN is never set and keeps its state. Each position
// used must index the 12-entry array.
AuthMenuStates AuthStatesFor(const SecurityContext& c) {
  AuthMenuStates s{};
  const auto set = [&s](std::initializer_list<int> positions, bool enabled) {
    for (const int position : positions) s[static_cast<std::size_t>(position)] = enabled;
  };
  const bool infrastructure = !c.adhoc;
  if (c.os >= kNewerOs) {
    // Ad hoc from generation 10 takes open system and WPA2-PSK only: the menu offers nothing
    // that the choice would then replace by open system.
    set({P::AUTH_SHARED, P::AUTH_WPA2_PSK, P::AUTH_CCKM, P::AUTH_WAPI_PSK, P::AUTH_WAPI_CERT},
        infrastructure);
    set({P::AUTH_WPA, P::AUTH_WPA_PSK, P::AUTH_WPA2}, infrastructure);
    // In ad hoc, WPA2-PSK comes back only when the adapter reports ad hoc WPA2 with AES.
    if (c.adhoc) set({P::AUTH_WPA2_PSK}, c.adhocWpa2Aes);
    // WPA-None is greyed only in ad hoc, so on an infrastructure network from kNewerOs it stays
    // unset.
    if (c.adhoc) set({P::AUTH_WPA_NONE}, false);
    // Runs after the infrastructure rule, so without WAPI support both WAPI methods grey even on
    // an infrastructure network.
    if (!c.supportWapi) set({P::AUTH_WAPI_PSK, P::AUTH_WAPI_CERT}, false);
  } else {
    set({P::AUTH_SHARED}, infrastructure);
    set({P::AUTH_WPA, P::AUTH_WPA_PSK}, infrastructure);
    set({P::AUTH_WPA2}, infrastructure && c.os >= 6);
    set({P::AUTH_WPA2_PSK}, infrastructure && c.os >= 6);
    set({P::AUTH_WPA_NONE}, c.adhoc);
    set({P::AUTH_WAPI_CERT}, c.supportWapi && infrastructure);
  }
  // An adapter without WPA greys the WPA methods whatever the network.
  if (!c.wpaCapable) set({P::AUTH_WPA, P::AUTH_WPA_PSK, P::AUTH_WPA2, P::AUTH_WPA2_PSK,
                          P::AUTH_WPA_NONE}, false);
  return s;
}

EncryMenuStates EncryStatesFor(const SecurityContext& c, int authentication) {
  // Each case writes only the positions it names, and the rest stay unset unless only() ran. The
  // two MFP positions are written last for every method: enabled for WPA2 alone and greyed
  // otherwise.
  EncryMenuStates s{};
  const auto set = [&s](int position, bool enabled) {
    s[static_cast<std::size_t>(position)] = enabled;
  };
  const bool newer = c.os >= kNewerOs;
  // WEP is greyed only below kNewerOs, on an ad hoc network with ProhibitWEPonHT set. For example,
  // os 6 in ad hoc with the setting gives false, while os 10 gives true whatever the settings.
  const bool wep = newer || !(c.adhoc && c.prohibitWepOnHt);
  // Enables exactly the given position and greys every other one, MFP entries included, until the
  // MFP writes at the end replace them.
  const auto only = [&s](int enabled) {
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int>(i) == enabled;
  };
  switch (authentication) {
    case P::AUTH_OPEN:
    case P::AUTH_SHARED:
      set(P::ENCRY_NONE, authentication == P::AUTH_OPEN);
      set(P::ENCRY_WEP, wep);
      for (const int p : {P::ENCRY_TKIP, P::ENCRY_AES, P::ENCRY_SMS4}) set(p, false);
      break;
    case P::AUTH_WAPI_PSK:
    case P::AUTH_WAPI_CERT:
      only(P::ENCRY_SMS4);
      break;
    case P::AUTH_CCKM:
      // Below kNewerOs, CCKM leaves the none entry unset, so that item keeps whatever state it
      // had.
      if (newer) set(P::ENCRY_NONE, false);
      set(P::ENCRY_WEP, wep);
      set(P::ENCRY_TKIP, newer);
      set(P::ENCRY_AES, newer);
      set(P::ENCRY_SMS4, false);
      break;
    case P::AUTH_CCX:
      if (newer) {
        only(P::ENCRY_NONE);
      } else {
        set(P::ENCRY_WEP, wep);
        for (const int p : {P::ENCRY_TKIP, P::ENCRY_AES, P::ENCRY_SMS4}) set(p, false);
      }
      break;
    // Methods not named above, such as WPA, WPA-PSK, WPA2, WPA2-PSK and WPA-None, grey none, WEP
    // and SMS4 and enable AES. TKIP is greyed in ad hoc from kNewerOs; below kNewerOs it is greyed
    // only in ad hoc with ProhibitTKIPonHT.
    default:  // the WPA family
      set(P::ENCRY_NONE, false);
      set(P::ENCRY_WEP, false);
      set(P::ENCRY_TKIP, newer ? !c.adhoc : !(c.adhoc && c.prohibitTkipOnHt));
      set(P::ENCRY_AES, true);
      set(P::ENCRY_SMS4, false);
      break;
  }
  set(P::ENCRY_TKIP_MFP, authentication == P::AUTH_WPA2);
  set(P::ENCRY_AES_MFP, authentication == P::AUTH_WPA2);
  return s;
}

// Only ad hoc from kNewerOs changes the choice. For example, os 10 in ad hoc with AUTH_WPA gives
// AUTH_OPEN, while os 6 returns AUTH_WPA unchanged.
int AllowedAuthentication(const SecurityContext& c, int authentication) {
  if (c.os >= kNewerOs && c.adhoc && authentication != P::AUTH_OPEN &&
      authentication != P::AUTH_WPA2_PSK) {
    return P::AUTH_OPEN;
  }
  return authentication;
}

// Two worked cases. AUTH_SHARED with AES in place is not plain, becomes none, and is then forced
// to WEP by shared. AUTH_WPA2_PSK below kNewerOs with WEP in place is notWpa and becomes TKIP.
int EncryptionFor(const SecurityContext& c, int authentication, int encryption) {
  const bool plain = encryption == P::ENCRY_NONE || encryption == P::ENCRY_WEP;
  // notWpa marks what the WPA methods other than WPA2 grey: none, WEP, SMS4 and both MFP variants.
  const bool notWpa = plain || encryption == P::ENCRY_SMS4 || IsMfp(encryption);
  if (authentication == P::AUTH_OPEN || authentication == P::AUTH_SHARED) {
    if (!plain) encryption = P::ENCRY_NONE;
    if (authentication == P::AUTH_SHARED && encryption == P::ENCRY_NONE) return P::ENCRY_WEP;
    return encryption;
  }
  if (IsWapi(authentication)) return P::ENCRY_SMS4;
  if (c.os >= kNewerOs) {
    // Ad hoc from kNewerOs greys TKIP in the WPA menu, so none, WEP and TKIP all move to AES.
    if (c.adhoc) return plain || encryption == P::ENCRY_TKIP ? P::ENCRY_AES : encryption;
    switch (authentication) {
      case P::AUTH_WPA2:
        return plain || encryption == P::ENCRY_SMS4 ? P::ENCRY_TKIP : encryption;
      case P::AUTH_CCKM:
        // Here CCKM keeps WEP, TKIP or AES, and replaces none, SMS4 or an MFP value with WEP.
        return encryption == P::ENCRY_NONE || encryption == P::ENCRY_SMS4 || IsMfp(encryption)
                   ? P::ENCRY_WEP
                   : encryption;
      case P::AUTH_CCX:
        // Matches EncryStatesFor, which from kNewerOs enables none alone for CCX.
        return P::ENCRY_NONE;
      default:
        return notWpa ? P::ENCRY_TKIP : encryption;
    }
  }
  switch (authentication) {
    case P::AUTH_WPA_NONE:
      // Below kNewerOs, ad hoc with ProhibitTKIPonHT greys TKIP, so WPA-None goes to AES whatever
      // was in place. Otherwise, anything but TKIP or AES becomes TKIP.
      if (c.adhoc && c.prohibitTkipOnHt) return P::ENCRY_AES;
      return encryption == P::ENCRY_TKIP || encryption == P::ENCRY_AES ? encryption
                                                                       : P::ENCRY_TKIP;
    case P::AUTH_WPA:
    case P::AUTH_WPA_PSK:
    case P::AUTH_WPA2_PSK:
      return notWpa ? P::ENCRY_TKIP : encryption;
    case P::AUTH_WPA2:
      // WPA2 keeps its encryption, but never one its menu greys.
      return plain || encryption == P::ENCRY_SMS4 ? P::ENCRY_TKIP : encryption;
    // Below kNewerOs, other methods such as CCKM and CCX keep the encryption as it is.
    default:
      return encryption;
  }
}

// WPA and WPA2 always enable the tab. Open, CCKM and CCX follow the 802.1X box, and every other
// method disables it.
bool Dot1xTabEnabled(int authentication, bool boxChecked) {
  switch (authentication) {
    case P::AUTH_WPA:
    case P::AUTH_WPA2:
      return true;
    case P::AUTH_OPEN:
    case P::AUTH_CCKM:
    case P::AUTH_CCX:
      return boxChecked;
    default:
      return false;
  }
}

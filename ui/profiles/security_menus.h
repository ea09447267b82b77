// The rules of the security page's two menus as data: the items each menu lists on this system,
// the items the page enables and greys before a menu opens, and the encryption a newly chosen
// authentication method takes. Positions and commands are the page's (page_auth_encry_dlg.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the menus depend on.
struct SecurityContext {
  std::int32_t os = 10;  // QEWL_GetWinOS
  bool adhoc = false;
  bool wpaCapable = true;          // QEWL_IsWpaCapable
  bool adhocWpa2Aes = false;       // QEWL_WlanIsAdhocSupportWPA2AES
  bool supportWapi = false;        // setting SupportWAPI
  bool prohibitWepOnHt = false;    // setting ProhibitWEPonHT
  bool prohibitTkipOnHt = false;   // setting ProhibitTKIPonHT
};

// An item of a menu; the LEAP item has no position (-1).
struct SecurityMenuItem {
  int command;
  int position;
  std::string text;
};

// The authentication menu on OS generation `os`; below generation 10 the WPA and WPA2 texts
// end in "(CCKM capable)".
std::vector<SecurityMenuItem> AuthMenuItems(std::int32_t os, bool supportWapi);
// The encryption menu: the management frame protection variants unless the adapter kind is 0
// to 3, SMS4 with WAPI support.
std::vector<SecurityMenuItem> EncryMenuItems(std::uint32_t adapterKind, bool supportWapi);

// The text the authentication button shows for a position, also one the menu does not list.
std::string AuthText(int position, std::int32_t os);
// The text of an encryption position.
const std::string& EncryText(int position);
// The command of a position's item; 0 for a position no menu lists.
int AuthCommandOf(int position);
int EncryCommandOf(int position);

// What a menu request does to each position's item: enable (true), grey (false) or leave it
// as it is (nothing). Indexed by position.
using AuthMenuStates = std::array<std::optional<bool>, 12>;
using EncryMenuStates = std::array<std::optional<bool>, 7>;
AuthMenuStates AuthStatesFor(const SecurityContext& context);
EncryMenuStates EncryStatesFor(const SecurityContext& context, int authentication);

// The method a choice leaves: on an ad hoc network from generation 10, only open system and
// WPA2-PSK; any other choice becomes open system.
int AllowedAuthentication(const SecurityContext& context, int authentication);
// The encryption `authentication` takes when chosen with `encryption` in place.
int EncryptionFor(const SecurityContext& context, int authentication, int encryption);
// Whether the host's 802.1X tab is enabled for a method, with the 802.1X box as it is.
bool Dot1xTabEnabled(int authentication, bool boxChecked);

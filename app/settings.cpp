#include "app/settings.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "driver/api.h"
#include "driver/shared_state.h"
#include "platform/process.h"
#include "platform/profile_file.h"

namespace {

// Every value is read into a buffer of this size.
constexpr std::size_t kValueBytes = 64;

struct Value {
  char text[kValueBytes]{};
};

Value Read(const char* section, const char* key, const char* defaultValue) {
  Value value;
  ReadIniString(section, key, defaultValue, value.text, sizeof value.text, "ini");
  return value;
}

std::int32_t Flag(const char* section, const char* key, const char* defaultValue) {
  return std::strcmp(Read(section, key, defaultValue).text, "1") == 0 ? 1 : 0;
}

std::int32_t Integer(const char* section, const char* key, const char* defaultValue) {
  return std::atoi(Read(section, key, defaultValue).text);
}

void Text(const char* section, const char* key, const char* defaultValue, char (&out)[kSettingTextBytes]) {
  const Value value = Read(section, key, defaultValue);
  std::memset(out, 0, sizeof out);
  std::memcpy(out, value.text, sizeof value.text);
}

// The button numbers of the configuration window's bar, in the order the
// file gives them. Only the numbers 0 to 12 name buttons, and each may
// stand once; 12 (Soft AP) needs generation 12 and an administrator.
void ReadButtonSequence() {
  Value value = Read("UI Button", "Button Sequence", "");
  DAZEDUD.nButtonCount = 0;
  if (value.text[0] == '\0') {
    for (std::int32_t number = 0; number < static_cast<std::int32_t>(kButtonSlots); ++number) {
      DAZEDUD.nButtonSequence[number] = number;
    }
    DAZEDUD.nButtonCount = static_cast<std::int32_t>(kButtonSlots);
    return;
  }
  bool seen[kButtonSlots] = {};
  std::string_view rest(value.text);
  while (!rest.empty() && DAZEDUD.nButtonCount < static_cast<std::int32_t>(kButtonSlots)) {
    const std::size_t comma = rest.find(',');
    const std::string item(rest.substr(0, comma));
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    if (item.empty()) continue;
    const int number = std::atoi(item.c_str());
    if (number < 0 || number >= static_cast<int>(kButtonSlots) || seen[number]) continue;
    if (number == 12 && !(QEWL_GetWinOS() >= 12 && QEWL_DetectUserAdmin() != 0)) continue;
    seen[number] = true;
    DAZEDUD.nButtonSequence[DAZEDUD.nButtonCount++] = number;
  }
}

}  // namespace

std::string SettingsFilePath(const char* extension) {
  const std::string program = plat::GetModuleFileName();
  const std::size_t dot = program.rfind('.');
  const std::size_t slash = program.rfind('\\');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? program.substr(0, dot + 1) : program + ".") + extension;
}

void ReadIniString(const char* section, const char* key, const char* defaultValue, char* out,
                   std::size_t outSize, const char* extension) {
  if (!out || outSize == 0) return;
  char value[256];
  plat::GetProfileString(section, key, defaultValue, value, sizeof value,
                         SettingsFilePath(extension).c_str());
  const std::size_t length = strnlen(value, outSize - 1);
  std::memcpy(out, value, length);
  out[length] = '\0';
}

void LoadSettings() {
  DAZEDUD.ShowCountryRegion = Flag("CountryRegion", "ShowCountryRegion", "0");
  DAZEDUD.SupportWAPI = std::strcmp(Read("AuthEncry", "SupportWAPI", "0").text, "0") != 0;
  DAZEDUD.ShowPassword = Flag("AuthEncry", "ShowPassword", "0");
  DAZEDUD.EAPFastEnhancement = Flag("Advance", "EAPFastEnhancement", "0");
  DAZEDUD.OpenFile = Flag("Advance", "OpenFile", "0");
  DAZEDUD.TxRate = Flag("Advance", "TxRate", "0");
  DAZEDUD.BgProtection = Flag("Advance", "BgProtection", "0");
  DAZEDUD.HTSetting = Flag("Advance", "HT Setting", "0");
  DAZEDUD.SupportPhyModeinWps = Flag("Advance", "SupportPhyModeinWps", "0");
  DAZEDUD.ActiveProfileIcon = Flag("Advance", "ActiveProfileIcon", "1");
  ReadButtonSequence();
  DAZEDUD.CCXForWin7 = Flag("UI Button", "CCXForWin7", "0");
  DAZEDUD.RTSSuccessCount = Flag("Statistics", "RTSSuccessCount", "0");
  DAZEDUD.RTSFailureCount = Flag("Statistics", "RTSFailureCount", "0");
  DAZEDUD.RetryConnectTimer = Integer("Advance", "RetryConnectTimer", "60");
  DAZEDUD.ProhibitWEPonHT = Flag("Settings", "ProhibitWEPonHT", "0");
  DAZEDUD.ProhibitTKIPonHT = Flag("Settings", "ProhibitTKIPonHT", "0");
  DAZEDUD.Select11nDialog = Flag("Advance", "Select11nDialog", "0");
  Text("Custom", "SoftAP_UIName", "ApPanel", DAZEDUD.SoftAP_UIName);
  Text("Custom", "ShortCut_FolderName", "Qentra Wireless", DAZEDUD.ShortCut_FolderName);
  Text("Custom", "ShortCut_IconName", "Qentra Wireless Utility", DAZEDUD.ShortCut_IconName);
  DAZEDUD.RenewIPStatus = Flag("Advance", "RenewIPStatus", "0");
  DAZEDUD.nDebugMode = ReadDebugMode();
  DAZEDUD.WPSRotatePeriod = Integer("Settings", "WPSRotatePeriod", "60");

  if (DAZEDUD.Select11nDialog) {
    DAZEDUD.TxRate = 1;
    DAZEDUD.HTSetting = 1;
  }
  if (DAZEDUD.RetryConnectTimer < 1) DAZEDUD.RetryConnectTimer = 60;
}

int ReadDebugMode() { return Integer("Settings", "DebugMode", "0"); }

/*
 * Reads the program's settings from the .ini file named after the executable into
 * SettingsFileValues. Every value passes through ReadIniString into a 64-byte buffer, and Flag,
 * Integer and Text turn it into the field's type; LoadSettings fills the fields in turn and
 * applies its fixed corrections only after all are read.
 */
#include "app/settings.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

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
  // Only the exact text 1 is on; "yes", "2" or " 1" read as 0.
  return std::strcmp(Read(section, key, defaultValue).text, "1") == 0 ? 1 : 0;
}

std::int32_t Integer(const char* section, const char* key, const char* defaultValue) {
  // atoi gives 0 for a value that is not a number.
  return std::atoi(Read(section, key, defaultValue).text);
}

void Text(const char* section, const char* key, const char* defaultValue, char (&out)[kSettingTextBytes]) {
  const Value value = Read(section, key, defaultValue);
  std::memset(out, 0, sizeof out);
  // out is cleared first, then the whole 64-byte buffer, terminator included, is copied.
  std::memcpy(out, value.text, sizeof value.text);
}

// The button numbers of the configuration window's bar, in the order the
// file gives them. Only the numbers 0 to 12 name buttons, and each may
// stand once; 12 (Soft AP) only where its rule allows it.
void ReadButtonSequence(SettingsFileValues& values, SoftApButtonRule softApButtonAllowed) {
  const Value value = Read("UI Button", "Button Sequence", "");
  values.nButtonCount = 0;
  if (value.text[0] == '\0') {
    // An empty or missing value gives every button in number order, without asking the Soft AP
    // rule.
    for (std::int32_t number = 0; number < static_cast<std::int32_t>(kButtonSlots); ++number) {
      values.nButtonSequence[number] = number;
    }
    values.nButtonCount = static_cast<std::int32_t>(kButtonSlots);
    return;
  }
  bool seen[kButtonSlots] = {};
  std::string_view rest(value.text);
  while (!rest.empty() && values.nButtonCount < static_cast<std::int32_t>(kButtonSlots)) {
    const std::size_t comma = rest.find(',');
    const std::string item(rest.substr(0, comma));
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    // "3,1,3,,-1,0" gives 3, 1, 0: the second 3 repeats, the empty item and -1 are skipped; a
    // non-number item reads as 0.
    if (item.empty()) continue;
    const int number = std::atoi(item.c_str());
    if (number < 0 || number >= static_cast<int>(kButtonSlots) || seen[number]) continue;
    // The rule is asked only for a 12 that passed the range and repeat checks.
    if (number == 12 && !softApButtonAllowed()) continue;
    seen[number] = true;
    values.nButtonSequence[values.nButtonCount++] = number;
  }
}

}  // namespace

std::string SettingsFilePath(const char* extension) {
  const std::string program = plat::GetModuleFileName();
  const std::size_t dot = program.rfind('.');
  const std::size_t slash = program.rfind('\\');
  // A dot counts only after the last backslash: C:\App\QeUI.exe gives C:\App\QeUI.ini, while
  // C:\a.b\prog gives C:\a.b\prog.ini.
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? program.substr(0, dot + 1) : program + ".") + extension;
}

void ReadIniString(const char* section, const char* key, const char* defaultValue, char* out,
                   std::size_t outSize, const char* extension) {
  if (!out || outSize == 0) return;
  char value[256];
  plat::GetProfileString(section, key, defaultValue, value, sizeof value,
                         SettingsFilePath(extension).c_str());
  // A longer value is cut: outSize 64 keeps 63 characters and the terminator.
  const std::size_t length = strnlen(value, outSize - 1);
  std::memcpy(out, value, length);
  out[length] = '\0';
}

void LoadSettings(SettingsFileValues& values, SoftApButtonRule softApButtonAllowed) {
  values.ShowCountryRegion = Flag("CountryRegion", "ShowCountryRegion", "0");
  // Unlike the flags, any value other than exactly 0 turns WAPI on.
  values.SupportWAPI = std::strcmp(Read("AuthEncry", "SupportWAPI", "0").text, "0") != 0;
  values.ShowPassword = Flag("AuthEncry", "ShowPassword", "0");
  values.EAPFastEnhancement = Flag("Advance", "EAPFastEnhancement", "0");
  values.OpenFile = Flag("Advance", "OpenFile", "0");
  values.TxRate = Flag("Advance", "TxRate", "0");
  values.BgProtection = Flag("Advance", "BgProtection", "0");
  values.HTSetting = Flag("Advance", "HT Setting", "0");
  values.SupportPhyModeinWps = Flag("Advance", "SupportPhyModeinWps", "0");
  values.ActiveProfileIcon = Flag("Advance", "ActiveProfileIcon", "1");
  ReadButtonSequence(values, softApButtonAllowed);
  values.CCXForWin7 = Flag("UI Button", "CCXForWin7", "0");
  values.RTSSuccessCount = Flag("Statistics", "RTSSuccessCount", "0");
  values.RTSFailureCount = Flag("Statistics", "RTSFailureCount", "0");
  values.RetryConnectTimer = Integer("Advance", "RetryConnectTimer", "60");
  values.ProhibitWEPonHT = Flag("Settings", "ProhibitWEPonHT", "0");
  values.ProhibitTKIPonHT = Flag("Settings", "ProhibitTKIPonHT", "0");
  values.Select11nDialog = Flag("Advance", "Select11nDialog", "0");
  Text("Custom", "SoftAP_UIName", "ApPanel", values.SoftAP_UIName);
  Text("Custom", "ShortCut_FolderName", "Qentra Wireless", values.ShortCut_FolderName);
  Text("Custom", "ShortCut_IconName", "Qentra Wireless Utility", values.ShortCut_IconName);
  values.RenewIPStatus = Flag("Advance", "RenewIPStatus", "0");
  values.nDebugMode = ReadDebugMode();
  values.WPSRotatePeriod = Integer("Settings", "WPSRotatePeriod", "60");

  // Select11nDialog forces TxRate and HTSetting on after they were read, whatever the file says.
  if (values.Select11nDialog) {
    values.TxRate = 1;
    values.HTSetting = 1;
  }
  // A zero, negative or non-numeric timer falls back to 60.
  if (values.RetryConnectTimer < 1) values.RetryConnectTimer = 60;
}

int ReadDebugMode() { return Integer("Settings", "DebugMode", "0"); }

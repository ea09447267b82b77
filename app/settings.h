// The installer's settings file: the program's path with the extension
// "ini", read once when the driver library is bound (DebugMode also every 8
// seconds by the agent). The program never writes it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/debug_log.h"

constexpr std::size_t kButtonSlots = 13;
constexpr std::size_t kSettingTextBytes = 128;

// The values of the settings file, named by their keys. The shared state
// of the driver binding holds them (DAZEDUD.TxRate, ...).
struct SettingsFileValues {
  std::int32_t ShowCountryRegion = 0;
  std::int32_t SupportWAPI = 0;
  std::int32_t ShowPassword = 0;
  std::int32_t EAPFastEnhancement = 0;
  std::int32_t OpenFile = 0;
  std::int32_t TxRate = 0;
  std::int32_t BgProtection = 0;
  std::int32_t HTSetting = 0;
  std::int32_t ActiveProfileIcon = 0;
  std::int32_t SupportPhyModeinWps = 0;
  std::int32_t RTSSuccessCount = 0;
  std::int32_t RTSFailureCount = 0;
  std::int32_t ProhibitWEPonHT = 0;
  std::int32_t ProhibitTKIPonHT = 0;
  std::int32_t Select11nDialog = 0;
  std::int32_t CCXForWin7 = 0;
  std::int32_t nButtonCount = 0;
  std::int32_t nButtonSequence[kButtonSlots]{};
  std::int32_t RetryConnectTimer = 60;
  char SoftAP_UIName[kSettingTextBytes]{};
  char ShortCut_FolderName[kSettingTextBytes]{};
  char ShortCut_IconName[kSettingTextBytes]{};
  std::int32_t RenewIPStatus = 0;
  // DebugMode: the debug log's own switch.
  std::atomic<std::int32_t>& nDebugMode = g_nDebugMode;
  std::int32_t WPSRotatePeriod = 0;
};

// Whether the Soft AP button (12) may stand in the button sequence. Asked
// only when the file names that button.
using SoftApButtonRule = bool (*)();

// Reads a value of the settings file (the program's path with the given
// extension) into `out`, cut to `outSize` - 1 characters.
void ReadIniString(const char* section, const char* key, const char* defaultValue, char* out,
                   std::size_t outSize, const char* extension);

// The settings file's path: the program's path with everything after its
// last '.' replaced by `extension`.
std::string SettingsFilePath(const char* extension);

// Reads every key into `values`.
void LoadSettings(SettingsFileValues& values, SoftApButtonRule softApButtonAllowed);

// Reads DebugMode again (section "Settings", default 0).
int ReadDebugMode();

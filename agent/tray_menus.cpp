/*
 * Keeps each tray menu as a fixed array of items and finds it by menu number through one table.
 * The _AP variant of a menu is its plain one with the AP-mode switch before the diagnostic item;
 * 257 and 258 offer the station-plus-AP and station switches in that place instead.
 */
#include "agent/tray_menus.h"

#include "agent/tray_commands.h"

namespace {

constexpr plat::MenuItem kLaunch{ID_TRAY_LAUNCH, "Launch Config Utility"};
constexpr plat::MenuItem kDiagnostic{ID_TRAY_SWITCH_DIAGNOSTIC_MODE, "Run Diagnostic Test"};
constexpr plat::MenuItem kExit{ID_TRAY_EXIT, "Exit"};
constexpr plat::MenuItem kApMode{ID_TRAY_SWITCH_AP_MODE, "Switch to AP Mode"};
constexpr plat::MenuItem kQeconfig{ID_TRAY_SWITCH_QECONFIG, "Use Qentra Utility as Configuration Tool"};
constexpr plat::MenuItem kZeroConfig{ID_TRAY_SWITCH_ZEROCONFIG, "Use Windows as Configuration Tool"};

constexpr plat::MenuItem kMenu226[] = {kLaunch, kDiagnostic, kExit};
constexpr plat::MenuItem kMenu228[] = {kLaunch, kApMode, kDiagnostic, kExit};
constexpr plat::MenuItem kMenu230[] = {kLaunch, kQeconfig, kDiagnostic, kExit};
constexpr plat::MenuItem kMenu232[] = {kLaunch, kQeconfig, kApMode, kDiagnostic, kExit};
constexpr plat::MenuItem kMenu234[] = {kLaunch, kZeroConfig, kDiagnostic, kExit};
constexpr plat::MenuItem kMenu236[] = {kLaunch, kZeroConfig, kApMode, kDiagnostic, kExit};
constexpr plat::MenuItem kMenu257[] = {
    {ID_TRAY_LAUNCH, "Launch Config Utilities "},
    {ID_TRAY_SWITCH_APCLIENT_MODE, "Switch to Station + AP Mode"},
    kDiagnostic,
    kExit,
};
constexpr plat::MenuItem kMenu258[] = {
    {ID_TRAY_LAUNCH, "Launch Config Utilities"},
    {ID_TRAY_SWITCH_STA_MODE, "Switch to Station Mode"},
    kDiagnostic,
    kExit,
};

struct TrayMenu {
  int id;
  std::span<const plat::MenuItem> items;
};

// Pairs each menu number with its items; a number listed twice would give only its first entry,
// and one left out would give an empty span.
constexpr TrayMenu kTrayMenus[] = {
    {IDR_TRAY_MENU, kMenu226},          {IDR_TRAY_MENU_AP, kMenu228},
    {IDR_TRAY_MENU_QECONFIG, kMenu230}, {IDR_TRAY_MENU_QECONFIG_AP, kMenu232},
    {IDR_TRAY_MENU_ZEROCONFIG, kMenu234}, {IDR_TRAY_MENU_ZEROCONFIG_AP, kMenu236},
    {IDR_TRAY_MENU_APCLIENT, kMenu257}, {IDR_TRAY_MENU_STATION, kMenu258},
};

}  // namespace

// Scans the eight entries in order; an unknown number, 0 included, yields an empty span rather
// than an error.
std::span<const plat::MenuItem> TrayMenuItems(int menu) {
  for (const TrayMenu& each : kTrayMenus) {
    if (each.id == menu) return each.items;
  }
  return {};
}

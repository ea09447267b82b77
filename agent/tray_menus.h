// The menus behind the tray icon, by menu number: the items sit in one
// pop-up. The texts are those the menus carry before the agent replaces
// them from the language table (the Launch item of 257 and 258 keeps its
// own).
#pragma once

#include <span>

#include "platform/menu.h"

inline constexpr int IDR_TRAY_MENU = 226;
inline constexpr int IDR_TRAY_MENU_AP = 228;
inline constexpr int IDR_TRAY_MENU_QECONFIG = 230;
inline constexpr int IDR_TRAY_MENU_QECONFIG_AP = 232;
inline constexpr int IDR_TRAY_MENU_ZEROCONFIG = 234;
inline constexpr int IDR_TRAY_MENU_ZEROCONFIG_AP = 236;
inline constexpr int IDR_TRAY_MENU_APCLIENT = 257;
inline constexpr int IDR_TRAY_MENU_STATION = 258;

// The items of a tray menu; empty for a number that is none.
std::span<const plat::MenuItem> TrayMenuItems(int menu);

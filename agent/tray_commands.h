// Commands of the tray menu, received as WM_COMMAND by the agent window.
#pragma once

constexpr int ID_TRAY_LAUNCH = 32931;
constexpr int ID_TRAY_SWITCH_DIAGNOSTIC_MODE = 32932;
constexpr int ID_TRAY_EXIT = 32933;
constexpr int ID_TRAY_SWITCH_AP_MODE = 32934;
constexpr int ID_TRAY_SWITCH_QECONFIG = 32936;
constexpr int ID_TRAY_SWITCH_ZEROCONFIG = 32937;
constexpr int ID_TRAY_SWITCH_STA_MODE = 32959;
constexpr int ID_TRAY_SWITCH_APCLIENT_MODE = 32960;

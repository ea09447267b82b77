// Icons of the tray and of the configuration window's Radio button.
#pragma once

constexpr int IDI_GOOD = 222;
constexpr int IDI_LOST = 223;
constexpr int IDI_NORMAL = 224;
constexpr int IDI_NOTEXIST = 225;
constexpr int IDI_WEPERROR = 239;
constexpr int IDI_WEAK = 240;

// The tray icon's id on the agent window.
constexpr unsigned kTrayIconId = IDI_GOOD;

// The Radio button's pictures.
constexpr int IDB_RADIO_ON = 153;
constexpr int IDB_RADIO_OFF = 154;

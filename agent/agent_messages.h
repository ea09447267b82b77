// Messages that cross between the agent window, the configuration window
// and its pages, with their senders' codes.
#pragma once

#include <cstdint>

#include "platform/win_constants.h"

// Received by the agent window.
constexpr std::uint32_t WM_SCAN_STATE = WM_USER + 1;           // forwarded to the site survey page
constexpr std::uint32_t WM_TURN_ON_RADIO = WM_USER + 2;
constexpr std::uint32_t WM_TURN_OFF_RADIO = WM_USER + 3;
constexpr std::uint32_t WM_CCX_FIRST = WM_USER + 4;            // 1028 to 1031 go on to the CCX page
constexpr std::uint32_t WM_CCX_LAST = WM_USER + 7;
constexpr std::uint32_t WM_ARM_RECONNECT = WM_USER + 8;        // from the message dialog
constexpr std::uint32_t WM_IGNORED_FIRST = WM_USER + 9;
constexpr std::uint32_t WM_IGNORED_LAST = WM_USER + 10;
constexpr std::uint32_t WM_ENABLE_CONFIG_WINDOW = WM_USER + 11;
constexpr std::uint32_t WM_EAP_CONFIG_DONE = WM_USER + 12;     // forwarded to the page that asked
constexpr std::uint32_t WM_TRAY_NOTIFY = WM_USER + 100;
constexpr std::uint32_t ACTION_INSERT_EXEC = 0x4A0;            // 1184

// The driver's private message word changed (WEP decryption errors).
constexpr std::uint32_t WM_DRIVER_PRIVATE_MSG = WM_APP + 1;
// A status line was added: wParam is its slot (sent to the status view).
constexpr std::uint32_t WM_AUTH_STATUS_LINE = WM_APP + 2;
// The link came up (media connect).
constexpr std::uint32_t WM_MEDIA_CONNECT = WM_APP + 3;
// Events of the driver library's callback, waiting in the agent's inbox.
constexpr std::uint32_t WM_LIBRARY_EVENT = WM_APP + 16;

// Senders of ACTION_INSERT_EXEC (its wParam).
constexpr int SEND_BY_SITESURVEY_DLG = 2;
constexpr int SEND_BY_PROFILE_DLG = 6;
constexpr int SEND_BY_ADVANCE_DLG = 7;

// Views of the configuration window's lower frame, requested by the agent.
constexpr std::uint32_t MSG_SHOW_PEAPSETTING = 1043;
constexpr std::uint32_t MSG_SHOW_INVALIDIDPW = 1044;
constexpr std::uint32_t MSG_SHOW_AUTHSTATUS = 1045;

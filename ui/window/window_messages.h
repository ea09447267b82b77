// Messages the pages send to the configuration window, with their codes.
// Those the agent sends too are in agent/agent_messages.h.
#pragma once

#include <cstdint>

#include "agent/agent_messages.h"

constexpr std::uint32_t CHANGE_DLG_PAGE = 1185;
constexpr std::uint32_t DLG_MSG_EXCHANGE = 1186;

// CHANGE_DLG_PAGE: the page to select (wParam).
constexpr int PAGE_PROFILE = 0;
constexpr int PAGE_ADVANCE = 1;

// Lower-frame views, each opened (and mostly closed with wParam 0) by its
// message.
constexpr std::uint32_t MSG_SHOW_WPSINFO = 1037;
constexpr std::uint32_t MSG_SHOW_ADDBADLG = 1038;
constexpr std::uint32_t MSG_SHOW_DELBADLG = 1039;
constexpr std::uint32_t MSG_SHOW_PROFILEEDITOR = 1040;
constexpr std::uint32_t MSG_SHOW_HIDDENSSID = 1041;
constexpr std::uint32_t MSG_SHOW_SECURITYEDITOR = 1042;
constexpr std::uint32_t MSG_SHOW_WPSPROFILE = 1046;

// DLG_MSG_EXCHANGE: the page that asks (wParam) and its request (lParam).
constexpr int PAGE_ADVANCE_DLG = 0;
constexpr int PAGE_WMM_DLG = 1;
constexpr int PAGE_STATISTICS_DLG = 2;
constexpr int PAGE_CCXCFG_DLG = 3;
constexpr int PAGE_WPS_DLG = 4;
constexpr int PAGE_SSO_DLG = 5;
constexpr int PAGE_LINK_STATUS = 6;
constexpr int ON_APPLY_NOW_XP = 1;
constexpr int ON_DBM_CHECK = 2;
constexpr int SET_OID_FROM_REG = 1201;

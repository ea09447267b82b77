// The agent window's timer ids.
#pragma once

#include <cstdint>

// Each id must differ from the others, because the agent window tells its timers apart only by id.
constexpr std::uintptr_t TIMER_HIDE_DLG_CHECK_CARD = 1;
constexpr std::uintptr_t TIMER_HIDE_DLG_WEP_ERROR = 3;
constexpr std::uintptr_t TIMER_HIDE_DLG_WPS_ROTATE = 4;
constexpr std::uintptr_t TIMER_HIDE_DLG_WPS_HW_PBC = 5;
constexpr std::uintptr_t TIMER_HIDE_DLG_WPS_STATUS = 6;
constexpr std::uintptr_t TIMER_HIDE_DLG_WPS_RESCAN = 7;
constexpr std::uintptr_t TIMER_HIDE_DLG_RESCAN = 8;
// Armed for 4 seconds when WM_ARM_RECONNECT arrives, and its result is kept in m_nReconnectTimer.
constexpr std::uintptr_t TIMER_HIDE_DLG_RECONNECT = 9;
constexpr std::uintptr_t TIMER_HIDE_DLG_CCX_TICK = 10;
// Armed every second from start-up.
constexpr std::uintptr_t TIMER_HIDE_DLG_RADIO = 11;
constexpr std::uintptr_t TIMER_HIDE_DLG_CHECK_INI_AFTER_RESUME = 13;
constexpr std::uintptr_t TIMER_HIDE_DLG_RETRY_CON = 15;
constexpr std::uintptr_t TIMER_HIDE_DLG_RESUME_CONNECT = 19;
constexpr std::uintptr_t TIMER_HIDE_DLG_SESSION_ID = 20;
constexpr std::uintptr_t TIMER_HIDE_DLG_CONNECT_PREPROFILE = 21;
constexpr std::uintptr_t TIMER_HIDE_DLG_CHECKINI_DEBUGMODE = 22;

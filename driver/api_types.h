// Types shared by the driver library's entry points: the record headers the
// entry-point list needs, the two callback types and the result codes.
//
// The library is bound by name and its entry points use the platform's one
// x86_64 calling convention with C linkage, so no calling-convention macro
// is needed.
#pragma once

#include <cstdint>

#include "driver/records/adapter.h"
#include "driver/records/advance.h"
#include "driver/records/block_ack.h"
#include "driver/records/ccx.h"
#include "driver/records/certificates.h"
#include "driver/records/information_elements.h"
#include "driver/records/profile.h"
#include "driver/records/scan_list.h"
#include "driver/records/single_sign_on.h"
#include "driver/records/soft_ap.h"
#include "driver/records/ssid.h"
#include "driver/records/status.h"
#include "driver/records/wmm.h"
#include "driver/records/wps.h"
#include "platform/types.h"

// The agent's callback, registered with the adapter selection and called on
// a thread of the library. The low byte of nCode selects the event; pData
// points to the event's data; pReply is a buffer of the library that the
// callback fills for the password (128 bytes or more) and PAC-path
// (256 bytes) requests. The library expects no result.
using QS_CALLBACK = void (*)(std::uint32_t nCode, void* pData, char* pReply);

// Called on a thread of the library when a scan started by the site survey
// scan call has ended.
using SITE_SURVEY_CALLBACK = void (*)();

// Result codes.
inline constexpr std::int32_t QEWL_ERROR_SUCCESS = 1;
// The caller's buffer is too small; the needed size or count was stored
// where the call says.
inline constexpr std::int32_t QEWL_ERROR_BUFFER_TOO_SMALL = -10;
// Profile import: the file holds more than one profile.
inline constexpr std::int32_t QEWL_ERROR_PROFILE_MORE_THAN_ONE = -14;
// Profile import: the file holds no profile.
inline constexpr std::int32_t QEWL_ERROR_PROFILE_NONE = -15;
// A stored profile already has this name (name check and import).
inline constexpr std::int32_t QEWL_ERROR_PROFILE_EXISTS = -16;

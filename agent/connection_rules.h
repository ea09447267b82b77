// The two decisions of the connection engine that depend only on records:
// whether the action queue may run now, and whether a link should be tried
// again.
#pragma once

#include "agent/action_queue.h"
#include "driver/records/profile.h"
#include "driver/records/status.h"

// Whether the queue may run now: not when it is empty, nor while a run is
// under way (that run drains it), nor while a profile that prompts for a
// one-time password waits ahead of a scan, nor while the credential prompt
// shows.
bool MayRunQueue(const ActionQueue& queue, const WLANPROFILE& actionProfile, bool runUnderWay,
                 bool promptShown);

// Whether the link in `status` is not the one `profile` asks for: the
// library's supplicant must hold the adapter, and then a disconnected
// link, no BSSID, another SSID, another authentication, or an encryption
// that does not match a no-encryption, TKIP or AES profile needs a retry.
// A TKIP profile matches a link that uses AES.
bool RetryNeeded(const WLAN_STATUS& status, const WLANPROFILE& profile, bool wpaCapable);

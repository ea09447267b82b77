/* The substitute driver library's control interface: what tests and the
 * demonstration use to load a scenario, move the library's clock, give it
 * a host, change the world around the adapter and read the log of calls
 * made into it. Exported with C linkage under the prefix QEDZ_, beside the
 * driver entry points. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* What the library needs of the process that loaded it. Without a host of
 * its own the library uses real time, its own threads, and posts to windows
 * through the operating system. Tests give it the headless machine's clock,
 * threads and message queues instead. Every function gets `context`. */
typedef struct QEDZ_HOST {
  uint32_t size; /* sizeof(QEDZ_HOST) */
  void* context;
  int64_t (*now_ms)(void* context);
  int32_t (*post_message)(void* context, void* hwnd, uint32_t msg, uintptr_t wParam,
                          intptr_t lParam);
  void* (*start_thread)(void* context, void (*body)(void* argument), void* argument);
  void (*join_thread)(void* context, void* thread);
  void* (*create_event)(void* context);
  void (*set_event)(void* context, void* event);
  /* 1 when the event was set (it resets itself), 0 on time-out. */
  int32_t (*wait_event)(void* context, void* event, uint32_t timeout_ms);
  void (*close_event)(void* context, void* event);
} QEDZ_HOST;

/* Results of the control calls. */
#define QEDZ_OK 1
#define QEDZ_FAILED 0

/* Replaces the host; NULL returns to the library's own. Call before any
 * driver entry point. */
int32_t QEDZ_SetHost(const QEDZ_HOST* host);

/* Loads a scenario from text or from a file and restarts the simulated
 * adapter with it. On failure the old scenario stays and `error` (if
 * given) holds a line such as "line 7: unknown key 'chanel'". */
int32_t QEDZ_LoadScenario(const char* text, char* error, uint32_t errorSize);
int32_t QEDZ_LoadScenarioFile(const char* path, char* error, uint32_t errorSize);

/* Moves the library's own clock forward (on top of the host's). */
void QEDZ_AdvanceClock(uint32_t milliseconds);

/* The radio environment. A network is named by its BSSID, written
 * "00:1A:2B:3C:4D:5E". Changes show in the adapter's list from its next
 * scan on, as they would in the air. */

/* Adds a network, or replaces the one with the same BSSID, described by the
 * keys of one scenario [network] section (the "[network]" line may be left
 * out). On failure nothing changes and `error` holds the problem. */
int32_t QEDZ_SetNetwork(const char* section, char* error, uint32_t errorSize);
/* Takes a network out of range (a link with it is lost a moment later);
 * QEDZ_FAILED when there is none with that BSSID. */
int32_t QEDZ_RemoveNetwork(const char* bssid);
/* Moves a network's signal: its RSSI wanders around `rssi` (dBm) from now
 * on; a link with it is lost when the signal falls below -95 dBm.
 * QEDZ_FAILED when there is no such network or the value is not
 * between -120 and 0. */
int32_t QEDZ_SetNetworkRssi(const char* bssid, int32_t rssi);
/* Turns the current adapter's hardware radio switch on (non-zero) or off.
 * Off drops the link (callbacks 4 and 30), empties the adapter's list and
 * ends a running scan without results. */
int32_t QEDZ_SetHardwareRadio(int32_t on);

/* The stores: profiles, advanced settings and the CCX word, WPS state,
 * soft-AP configuration, single sign-on settings and registry values. They live in a state folder,
 * the scenario's [machine] state_folder or by default "DaZEDUD State"
 * beside the library file, and are read again whenever the simulation
 * starts anew (a scenario load, QEDZ_Restart). */

/* Restarts the simulation with the scenario it has, as when the library
 * starts: the adapters as the scenario gives them, the stores read again
 * from the state folder. */
int32_t QEDZ_Restart(void);
/* Copies the state folder's path, as the system names it (empty when the
 * stores live in memory only), into `buffer` (always terminated when
 * size > 0). Returns the size the whole path needs, terminator included. */
uint32_t QEDZ_GetStateFolder(char* buffer, uint32_t size);
/* Native builds: the host folder that holds the simulated machine's files,
 * so that the library finds the Windows paths the program passes, laid out
 * as the headless machine lays them out ("C:\Users\x.prof" is
 * <folder>/C/Users/x.prof). QEDZ_FAILED in the Windows build, whose paths
 * are real. */
int32_t QEDZ_SetFileRoot(const char* hostFolder);
/* Reads a registry value written with QEWL_WriteRegValue ("CCX2Control"
 * and "CurProfile" as their stores hold them now): its type, and its data
 * into `data`, at most *size bytes; *size becomes the data's whole size.
 * QEDZ_FAILED when there is no such value. */
int32_t QEDZ_ReadRegValue(const char* name, uint32_t* type, void* data, uint32_t* size);
/* The machine around the connection. The adapter's callback hears of
 * these as it would of the real events (the codes of the agent's intake);
 * nothing is heard while no callback is registered or the library's
 * supplicant does not hold the adapter. */

/* Unplugs (present 0) or plugs back the scenario's adapter number `index`
 * (0 is the first [adapter]). Unplugging the adapter in use drops its link
 * and the callbacks not yet delivered without a word, ends its scans and
 * its hosted network; QEWL_IsDeviceExist then reads 0. Plugged back, its
 * driver is not ready for the scenario's init_delay_ms. */
int32_t QEDZ_SetAdapterPresent(uint32_t index, int32_t present);
/* The associated network drops the station (deauthentication): callbacks
 * 4 LINK_DOWN and 30 MEDIA_DISCONNECT, status disconnected. The library
 * does not associate again by itself. QEDZ_FAILED when not associated. */
int32_t QEDZ_LoseLink(void);
/* The machine sleeps: the link goes without a word, the library's
 * supplicant lets go of the adapter (QEWL_IsWpaCapable reads 0) and the
 * driver does not answer. It wakes with the driver not ready for
 * `notReadyMs`. QEDZ_FAILED when already asleep (awake). */
int32_t QEDZ_Suspend(void);
int32_t QEDZ_Resume(uint32_t notReadyMs);
/* Frames of a WEP link fail to decrypt: callback 31 ICV_ERROR and bit 0 of
 * QEWL_QueryPrivateMsg, also with the right key. QEDZ_FAILED without a
 * WEP link. */
int32_t QEDZ_InjectIcvErrors(void);
/* A CCX message for the agent: code 26 with the text in a 1,024-byte
 * buffer (cut to 1,023 bytes), or code 25 with the 32-bit diagnostic
 * profile value. QEDZ_FAILED when nobody would hear it. */
int32_t QEDZ_SendAironetMessage(const char* text);
int32_t QEDZ_SendDiagProfile(uint32_t value);
/* The adapter's own WPS button is pressed: QEWL_QueryWPSHwPbc reports it
 * once and a push-button run starts (wps_run.h). QEDZ_FAILED when the
 * adapter cannot run one (absent, radio off, driver not ready). */
int32_t QEDZ_PressWpsButton(void);
/* What the WPS page last set for its runs (QEWL_SetWPSAutoSelect,
 * QEWL_SetWPSAssociateIE and QEWL_SetWPSProbeReqIE as 0 or 1,
 * QEWL_SetPreferWPSAPPhyType as given); all 0 until set, and again after a
 * restart. */
int32_t QEDZ_GetWpsPreferences(int32_t* autoSelect, int32_t* associateIe,
                               int32_t* probeRequestIe, int32_t* preferredPhy);
/* The IPv4 address the system sees on the adapter whose current MAC
 * address is `mac` (what its address list would report): `address` gets
 * the four bytes, all zero while it has none. QEDZ_FAILED when no present
 * adapter has that address. */
int32_t QEDZ_GetAdapterAddress(const uint8_t mac[6], uint8_t address[4]);

/* Copies the log of driver calls, one line per call with its arguments,
 * into `buffer` (always terminated when size > 0). Returns the size the
 * whole log needs, terminator included. */
uint32_t QEDZ_ReadCallLog(char* buffer, uint32_t size);
void QEDZ_ClearCallLog(void);

#ifdef __cplusplus
}
#endif

// Process-wide values of the agent, reached by the pages, the dialogs and
// the agent's worker threads.
#pragma once

#include "driver/records/profile.h"
#include "driver/records/wps.h"

class CHideDlg;

// The agent, once its start-up has bound the driver library.
extern CHideDlg* g_pHideDlg;

// The desktop is lower than 660 pixels: the configuration window has no
// caption, its buttons no pictures, its fonts are smaller.
extern bool G_bHideTabIcon;
// Automatic connecting and reconnecting is allowed. A cancelled credential
// prompt clears it; the pages that start a connection set it again.
extern bool G_bAllowAutoConnect;
// The stored active profile, as the agent last read it to connect.
extern WLANPROFILE* g_pCurrentProfile;
// The WPS credential handed to the last WPS connection.
extern WPS_CREDENTIAL* g_pWpsCredential;

// EAP-FAST: the PAC file path and the PAC authority identifier the library
// reported last.
extern char g_chPacFilePath[256];
extern char g_chPacAuthorityId[128];

// The credentials of the last 802.1X connection, for the authentication
// dialogs.
struct AuthCredentials {
  char chID[128];
  char chPassword[128];
  char chDomainName[128];
  char chServerName[128];
};
extern AuthCredentials g_AuthCredentials;

// Below 3 the next credential prompt is skipped once: an identity
// rejection sets it to 1, an authentication time-out to 0.
constexpr int kPromptNormal = 3;
extern int g_nPromptCounter;

// WPS credential rotation: when set, the agent connects the stored
// credentials in turn, starting at the rotate index; otherwise it connects
// the one at the profile index.
extern bool G_bWpsRotate;
extern int G_nWpsRotateIndex;
extern int G_nWpsProfileIndex;

// Back to the start of a process: every value above as it is defined.
void ResetAgentGlobals();

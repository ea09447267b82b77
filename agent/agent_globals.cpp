/*
 * Defines the agent's process-wide values with their starting values. ResetAgentGlobals puts each
 * one back to exactly the value it is defined with.
 */
#include "agent/agent_globals.h"

#include <algorithm>
#include <iterator>

CHideDlg* g_pHideDlg = nullptr;
bool G_bHideTabIcon = false;
bool G_bAllowAutoConnect = true;
WLANPROFILE* g_pCurrentProfile = nullptr;
WPS_CREDENTIAL* g_pWpsCredential = nullptr;
char g_chPacFilePath[256] = {};
char g_chPacAuthorityId[128] = {};
AuthCredentials g_AuthCredentials = {};
int g_nPromptCounter = kPromptNormal;
bool G_bWpsRotate = true;
int G_nWpsRotateIndex = 0;
int G_nWpsProfileIndex = 0;

void ResetAgentGlobals() {
  g_pHideDlg = nullptr;
  G_bHideTabIcon = false;
  G_bAllowAutoConnect = true;
  g_pCurrentProfile = nullptr;
  g_pWpsCredential = nullptr;
  // The char arrays are cleared over their whole length, not just the first byte.
  std::fill(std::begin(g_chPacFilePath), std::end(g_chPacFilePath), '\0');
  std::fill(std::begin(g_chPacAuthorityId), std::end(g_chPacAuthorityId), '\0');
  g_AuthCredentials = {};
  g_nPromptCounter = kPromptNormal;
  G_bWpsRotate = true;
  G_nWpsRotateIndex = 0;
  G_nWpsProfileIndex = 0;
}

#include "agent/agent_globals.h"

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


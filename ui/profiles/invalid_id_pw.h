// The invalid identity or password prompt: lower view 10.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units: the
// adapter, the profile and the reason, the identity, password and domain to give again, OK and
// Cancel.
#pragma once

#include "ui/window/resize_dlg.h"

class CInvalidIDPW : public CPage<CInvalidIDPW> {
 public:
  enum {
    IDD = 150,
    IDC_CARDNAME_LABEL = 1027,
    IDC_PROFILENAME_LABEL = 1028,
    IDC_MESSAGE_LABEL = 1029,
    IDC_CARDNAME = 1030,
    IDC_PROFILENAME = 1031,
    IDC_MESSAGE = 1032,
    IDC_IDENTITY_LABEL = 1033,
    IDC_PASSWORD_LABEL = 1034,
    IDC_DOMAIN_LABEL = 1035,
    IDC_IDENTITY = 1036,
    IDC_PASSWORD = 1037,
    IDC_DOMAIN = 1038,
    IDC_OK = 1331,
    IDC_CANCEL = 1372,
  };

  CInvalidIDPW();
};

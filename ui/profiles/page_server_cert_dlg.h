// The server certificate sub-tab of the 802.1X page: whether to check the server's certificate,
// the authority it must come from ("- Any Trusted CA -" or a certificate of the "ROOT" store),
// whether intermediate certificates are allowed, and the server name with its rule (must match
// exactly, or must end in the name). All but the check box follow the box.
// A frameless child of the 802.1X page's sub-page area.
#pragma once

#include <string>

#include "driver/records/profile.h"
#include "ui/profiles/cert_store_list.h"
#include "ui/window/resize_dlg.h"

class CPageServerCertificationDlg : public CPage<CPageServerCertificationDlg> {
 public:
  enum {
    IDD = 233,
    IDC_USE = 1480,
    IDC_USE_LABEL = 1485,
    IDC_AUTHORITY_LABEL = 1486,
    IDC_AUTHORITY = 1481,
    IDC_INTERMEDIATE = 1482,
    IDC_INTERMEDIATE_LABEL = 1487,
    IDC_SERVER_NAME_LABEL = 1488,
    IDC_SERVER_NAME = 1245,
    IDC_MATCH_EXACTLY = 1483,
    IDC_MATCH_EXACTLY_LABEL = 1489,
    IDC_END_IN_NAME = 1484,
    IDC_END_IN_NAME_LABEL = 1490,
  };

  // Server name rules.
  enum Rule { RULE_EXACT = 0, RULE_END_IN = 1 };

  struct Values {
    bool use = false;
    // The chosen authority's identifier (empty: any trusted authority).
    QN_BLOB_KEY authority{};
    bool intermediate = false;
    std::string serverName;
    int rule = RULE_EXACT;
  };

  CPageServerCertificationDlg();

  // Lists the store afresh and shows `values`; an authority no longer listed is kept.
  void Prepare(const Values& values);
  const Values& TakeValues();
  const Values& GetValues() const { return m_values; }
  const CCertStoreList& Store() const { return m_store; }

 private:
  static const ui::Command<CPageServerCertificationDlg> kCommands[];

  void OnInitPage() override;
  void OnUse();
  void OnChoose();

  Values m_values;
  CCertStoreList m_store{"ROOT"};
};

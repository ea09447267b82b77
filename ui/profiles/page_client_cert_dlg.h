// The client certificate sub-tab of the 802.1X page: whether to use a client certificate, the
// certificates of the "MY" store to choose from with the chosen one's texts (issued to, issued
// by, expiration date, friendly name), and whether the certificate is on this computer or on a
// smart card (a newer system's choice).
// A frameless child of the 802.1X page's sub-page area.
#pragma once

#include "driver/records/certificates.h"
#include "ui/profiles/cert_store_list.h"
#include "ui/window/resize_dlg.h"

class CPageClientCertificationDlg : public CPage<CPageClientCertificationDlg> {
 public:
  enum {
    IDD = 197,
    IDC_USE = 1454,
    IDC_USE_LABEL = 1456,
    IDC_LIST = 1455,
    IDC_ISSUED_TO_LABEL = 1448,
    IDC_ISSUED_TO = 1445,
    IDC_ISSUED_BY_LABEL = 1449,
    IDC_ISSUED_BY = 1446,
    IDC_EXPIRATION_LABEL = 1450,
    IDC_EXPIRATION = 1447,
    IDC_FRIENDLY_NAME_LABEL = 1459,
    IDC_FRIENDLY_NAME = 1458,
    IDC_ON_COMPUTER = 1452,
    IDC_ON_COMPUTER_LABEL = 1451,
    IDC_SMART_CARD = 1453,
    IDC_SMART_CARD_LABEL = 1457,
  };

  struct Values {
    bool use = false;
    bool smartCard = false;
    // The chosen certificate (its identifier blob empty for none).
    CERT_ENTRY chosen{};
  };

  CPageClientCertificationDlg();

  // Lists the store afresh and shows `values` (the certificate with the chosen blob selected;
  // one no longer listed stays chosen with the texts the library gives for it).
  void Prepare(const Values& values, int osGeneration);
  const Values& TakeValues();
  const Values& GetValues() const { return m_values; }
  bool HasChosen() const { return m_values.chosen.certKey.BlobLength != 0; }
  const CCertStoreList& Store() const { return m_store; }

 private:
  static const ui::Command<CPageClientCertificationDlg> kCommands[];

  void OnInitPage() override;
  void OnUse();
  void OnChoose();
  void ShowChosen();

  Values m_values;
  CCertStoreList m_store{"MY"};
};

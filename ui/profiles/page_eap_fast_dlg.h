// The EAP-FAST sub-tab of the 802.1X page: unauthenticated provisioning allowed, use of a
// protected access credential (PAC), the provisioning inner method (a menu button with the PEAP
// inner methods) and the PAC list ("File Name", "Selected") with Import and Remove.
// A frameless child of the 802.1X page's sub-page area.
//
// At set-up the list holds the "*.pac" files of the current folder; a stored profile's list
// replaces them. The list holds at most 50 files. Remove takes a file off the list and asks
// before it deletes the file itself.
#pragma once

#include <functional>
#include <span>

#include "driver/records/certificates.h"
#include "ui/profiles/pac_list.h"
#include "ui/window/resize_dlg.h"

class CPageEAPFastDlg : public CPage<CPageEAPFastDlg> {
 public:
  enum {
    IDD = 199,
    IDC_PROVISION = 1461,
    IDC_PROVISION_LABEL = 1467,
    IDC_PAC = 1462,
    IDC_PAC_LABEL = 1468,
    IDC_INNER_LABEL = 1469,
    IDC_INNER = 1463,
    IDC_LIST = 1466,
    IDC_IMPORT = 1464,
    IDC_REMOVE = 1465,
  };

  struct Values {
    bool provision = true;
    bool pac = false;
    // The provisioning inner method: 0 EAP-MSCHAP v2, 1 EAP-TLS / smart card, 2 Generic Token
    // Card (the PEAP inner positions).
    int inner = 0;
  };

  CPageEAPFastDlg();

  // Shows `values` with the list of the "*.pac" files of the current folder.
  void PrepareNew(const Values& values);
  // Shows `values` with a stored profile's PAC list.
  void PrepareEdit(const Values& values, std::span<const PAC_ENTRY> pacList);
  const Values& TakeValues();
  const Values& GetValues() const { return m_values; }
  const CPacList& PacList() const { return m_list; }

  // Clears the box that allows unauthenticated provisioning.
  void ClearProvision();
  // The 802.1X page hears of a provisioning choice.
  void SetInnerListener(std::function<void()> listener) { m_onInner = std::move(listener); }

 protected:
  void OnListCell(int id, ui::ListCell& cell) override;
  bool OnCommand(int id, int code, plat::Hwnd control) override;

 private:
  static const ui::Command<CPageEAPFastDlg> kCommands[];

  void OnInitPage() override;
  void OnImport();
  void OnRemove();
  void ShowValues();
  void ShowList();
  void FindFolderFiles();

  Values m_values;
  CPacList m_list;
  std::function<void()> m_onInner;
};

// The adapter choice: lists every adapter the library reports and shows
// the details of the one selected. Run modally at start when more than one
// adapter is present, or when the one present is not the one chosen before.
#pragma once

#include <vector>

#include "driver/records/adapter.h"
#include "platform/dialog.h"

class CAdapterChoiceDlg : public plat::Dialog {
 public:
  static constexpr int IDD = 155;
  static constexpr int IDC_ADAPTER_LIST = 1244;
  static constexpr int IDC_NAME = 1245;
  static constexpr int IDC_HARDWARE_ID = 1246;
  static constexpr int IDC_LOCATION = 1247;
  static constexpr int IDC_MANUFACTURER = 1248;

  explicit CAdapterChoiceDlg(std::vector<ADAPTER_RECORD> adapters);

  // The adapter chosen with OK (the first one until then).
  int SelectedIndex() const { return m_nSelected; }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id, int code, plat::Hwnd control) override;
  void OnOK() override;

 private:
  void ShowDetails(int index);

  std::vector<ADAPTER_RECORD> m_adapters;
  int m_nSelected = 0;
};

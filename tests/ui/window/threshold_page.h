// A page written on the page base, as every page of the window is: its
// template table, its command table, its field table and its own logic.
// The tests of the base use it.
#pragma once

#include <string>

#include "ui/window/resize_dlg.h"

class CThresholdPage : public CPage<CThresholdPage> {
 public:
  enum {
    IDD = 900,
    IDC_SSID_LABEL = 901,
    IDC_SSID = 902,
    IDC_RTS_CHECK = 903,
    IDC_RTS = 904,
    IDC_FRAG = 905,
    IDC_NETWORK_TYPE = 906,
    IDC_APPLY = 907,
    IDC_DEFAULTS = 908,
  };
  static constexpr std::uintptr_t TIMER_REFRESH = 1;
  static constexpr std::uint32_t kRefreshMs = 2000;

  CThresholdPage();

  // The page's values.
  std::string m_strSsid = "Office";
  bool m_bRts = false;
  int m_nRts = 2347;
  int m_nFrag = 2346;
  int m_nNetworkType = 1;

  // What the page did, for the tests to read.
  int m_nApplied = 0;
  int m_nRefreshes = 0;
  int m_nRtsToggles = 0;
  int m_nRtsEdits = 0;

 private:
  static const plat::ControlTemplate kControls[];
  static const plat::DialogTemplate kTemplate;
  static const ui::Command<CThresholdPage> kCommands[];
  static const ui::Field<CThresholdPage> kFields[];

  void OnInitPage() override;
  void OnRefresh() override { ++m_nRefreshes; }

  void OnApply();
  void OnDefaults();
  void OnRtsCheck();
  void OnRtsEdited() { ++m_nRtsEdits; }
  // The fragmentation threshold: an even number from 256 to 2346.
  bool FragmentationRule(bool store);
};

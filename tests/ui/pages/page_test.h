// A fixture for the tests of a page's controls: the page is made in a
// shown host window, with every text of the language table reading as its
// own key name, and checked against a table of the controls that matter
// and the layout every page keeps.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/language_table.h"
#include "platform/dialog.h"
#include "platform/headless/harness.h"
#include "platform/headless/ui_driver.h"
#include "tests/ui/pages/page_layout.h"
#include "ui/window/resize_dlg.h"

namespace qe::test {

class PageTest : public ::testing::Test {
 protected:
  // A control as the page should have it.
  struct Expected {
    int id;
    const char* className;
    const char* text;
    bool shown = true;
  };

  void SetUp() override {
#define LANGUAGE_KEY(name) g_Language.name = #name;
#include "app/language_keys.inc"
#undef LANGUAGE_KEY
    ASSERT_TRUE(host.Create(nullptr));
    plat::ShowWindow(host.GetHwnd(), SW_SHOW);
  }
  void TearDown() override { g_Language = LanguageTable(); }

  // Creates `page` in the host, shows it and checks it against `expected`
  // and the layout rules.
  void Check(CResizeDlg& page, const std::vector<Expected>& expected) {
    ASSERT_TRUE(page.CreatePage(host.GetHwnd()));
    plat::ShowWindow(page.GetHwnd(), SW_SHOW);
    ui->RunUntilIdle();
    for (const Expected& control : expected) {
      SCOPED_TRACE(control.id);
      const plat::Hwnd item = plat::GetDlgItem(page.GetHwnd(), control.id);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(plat::GetClassName(item), control.className);
      EXPECT_EQ(plat::GetWindowText(item), control.text);
      EXPECT_EQ(plat::IsWindowVisible(item), control.shown);
    }
    ExpectLayoutKept(page);
  }

  static inline const plat::DialogTemplate kHostTemplate{
      1, 560, 200, "Page host", "Trebuchet MS", 8, WS_POPUP | WS_CAPTION, {}};

  headless::Harness machine;
  std::unique_ptr<plat::UiDriver> ui = headless::MakeUiDriver(machine);
  plat::Dialog host{kHostTemplate};
};

}  // namespace qe::test

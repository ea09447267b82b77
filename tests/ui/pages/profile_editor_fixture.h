// The profile editor on the running program, opened from the profile page: its tabs' controls
// as the user reaches them and the records the library stores.
#pragma once

#include <string>

#include "driver/records/profile.h"
#include "tests/ui/pages/profile_page_fixture.h"
#include "ui/profiles/profile_editor_dlg.h"

namespace qe::test {

class ProfileEditorTest : public ProfilePageTest {
 protected:
  using S = CPageSystemConfigDlg;
  using E = CProfileEditorDlg;

  E& Editor() const { return dynamic_cast<E&>(window->View(4)); }
  plat::Hwnd Sys(int id) const { return Editor().SystemPage().Item(id); }
  plat::Hwnd Sec(int id) const { return Editor().SecurityPage().Item(id); }
  bool EditorShown() const { return ui->Visible(Editor().GetHwnd()); }
  // Replaces the text of an edit of the system page as the user would.
  void Retype(int id, const std::string& text) { RetypeIn(Sys(id), text); }
  void RetypeIn(plat::Hwnd edit, const std::string& text) {
    plat::SetWindowText(edit, "");
    if (!text.empty()) ui->TypeText(edit, text);
  }
  // Picks `command` from the menu that `button` opens.
  void ChooseFromMenu(plat::Hwnd button, int command) {
    ui->AnswerMenu(command);
    ui->Click(button);
  }
  void ClickOk() { ui->Click(Editor().Item(E::IDC_OK)); }
  WLANPROFILE Stored(const std::string& name) const {
    WLANPROFILE record{};
    machine.Entry<std::int32_t (*)(WLANPROFILE*, const char*)>("QEWL_ReadProfileData")(
        &record, name.c_str());
    return record;
  }
  void EditRow(int row) {
    ChooseRow(row);
    Click(P::IDC_EDIT);
    ASSERT_TRUE(EditorShown());
  }
};

}  // namespace qe::test

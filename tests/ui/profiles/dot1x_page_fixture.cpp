/*
 * Brings up the 802.1X page for each test: a machine scenario with certificate files, the
 * settings, the bound driver library and a language table whose strings are their own key names,
 * then the page hosted in a small dialog. A modal idle hook reads and OKs each program message box
 * into `messages`, passing anything else to the UI driver's hook. TearDown undoes all of this, so
 * tests may call TearDown and Start again to restart.
 */
#include "tests/ui/profiles/dot1x_page_fixture.h"

#include "app/message_box_dlg.h"
#include "driver/api.h"
#include "driver/binding.h"
#include "tests/support/process_globals.h"

namespace qe::test {

namespace {

const std::string kCertificates = std::string(QE_SOURCE_DIR) + "/dazedud/certificates/";

}  // namespace

void Dot1xPageTest::Start(int os, const std::string& settings) {
  machine.LoadScenario("[machine]\nos = " + std::to_string(os) + "\ncertificate_my = " +
                       kCertificates + "alice.pem\ncertificate_root = " + kCertificates +
                       "corp-root.pem\ncertificate_root = " + kCertificates +
                       "other-root.pem\n[adapter]\nname = Card\n");
  machine.WriteSettings("[Settings]\nDebugMode=1\n" + settings);
  ASSERT_TRUE(BindDriverApi(AppMachine::kLibraryPath));
// Each language string becomes its own key name, so tests expect names such as IDS_PWDREQUIRED
// instead of translated text.
#define LANGUAGE_KEY(name) g_Language.name = #name;
#include "app/language_keys.inc"
#undef LANGUAGE_KEY
  // Given a real format because the PAC limit message is filled with a count, which a test reads
  // back as "At most 50 PAC files".
  g_Language.IDS_PAC_LIST_MAX_ITEM = "At most %d PAC files";
  QEWL_Initial("Qentra", nullptr);
  // The program's message dialogs first, then the UI driver's armed answers.
  if (!driverHook) driverHook = machine.ModalIdleHook();
  // driverHook is captured only on the first Start, so a restart wraps the UI driver's hook and
  // not the previous wrapper.
  machine.SetModalIdleHook([this, driver = driverHook] {
    const plat::Hwnd box = plat::FindWindowByTitle("QeUI");
    const plat::Hwnd text = box ? plat::GetDlgItem(box, CMessageBoxDlg::IDC_MESSAGE) : nullptr;
    if (!text || !plat::IsWindowVisible(box)) return driver && driver();
    messages.push_back(plat::GetWindowText(text));
    plat::PostMessage(box, WM_COMMAND, plat::MakeWParam(IDOK, BN_CLICKED),
                      reinterpret_cast<plat::LParam>(plat::GetDlgItem(box, IDOK)));
    return true;
  });
  page.SetHost(&tabs);
  ASSERT_TRUE(host.Create(nullptr));
  plat::ShowWindow(host.GetHwnd(), SW_SHOW);
  ASSERT_TRUE(page.CreatePage(host.GetHwnd()));
  plat::ShowWindow(page.GetHwnd(), SW_SHOW);
  page.Init8021X();
  ui->RunUntilIdle();
}

void Dot1xPageTest::TearDown() {
  if (host.GetHwnd()) plat::DestroyWindow(host.GetHwnd());
  UnbindDriverApi();
  g_Language = LanguageTable();
  FreshProcessGlobals();
}

std::string Dot1xPageTest::ValidateMessage() {
  messages.clear();
  const bool passed = page.Validate8021X();
  // A failing check must have shown a message and a passing one none; the last message shown is
  // the one returned.
  EXPECT_EQ(passed, messages.empty());
  return messages.empty() ? "" : messages.back();
}

void Dot1xPageTest::ChooseFromMenu(plat::Hwnd button, int command) {
  ui->AnswerMenu(command);
  ui->Click(button);
  ui->RunUntilIdle();
}

}  // namespace qe::test

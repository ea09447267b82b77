// The rules that keep the security page's controls and its host's tabs in step with the chosen
// authentication and encryption.
#include "driver/shared_state.h"
#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "ui/profiles/page_8021x_dlg.h"
#include "ui/profiles/page_auth_encry_dlg.h"
#include "ui/profiles/security_menus.h"

namespace {

using P = CPageAuthEncryDlg;

// True for the four methods that ApplyAuthentication gives an enabled pre-shared key edit and a
// cleared 802.1X box.
bool IsPskMethod(int authentication) {
  return authentication == P::AUTH_WPA_PSK || authentication == P::AUTH_WPA2_PSK ||
         authentication == P::AUTH_WPA_NONE || authentication == P::AUTH_WAPI_PSK;
}

}  // namespace

// The controls are read into m_values first, so the rules work on what the user has typed and
// checked rather than on older values.
void CPageAuthEncryDlg::OnAuthCommand(int position) {
  TakeValues();
  ApplyAuthentication(position);
}

void CPageAuthEncryDlg::OnEncryCommand(int position) {
  TakeValues();
  m_values.encryption = position;
  ShowEncryChoice();
  // Only None and WEP change the 802.1X box and the WEP controls; any other cipher leaves them as
  // the authentication rules set them.
  if (position == ENCRY_NONE || position == ENCRY_WEP) ApplyEncryption();
}

void CPageAuthEncryDlg::OnUse8021X() {
  TakeValues();
  ApplyDot1xRule();
}

void CPageAuthEncryDlg::OnShown() {
  // The host's network type is taken before the ad hoc test below, and the controls are read after
  // it.
  if (m_pHost) m_values.networkType = m_pHost->NetworkType();
  TakeValues();
  Values& v = m_values;
  // Below kNewerOs, an ad hoc network with DAZEDUD.ProhibitWEPonHT nonzero and Open or Shared
  // stored is reset to Open with no encryption before the rules run.
  if (m_nOs < kNewerOs && Adhoc() && DAZEDUD.ProhibitWEPonHT != 0 &&
      (v.authentication == AUTH_OPEN || v.authentication == AUTH_SHARED)) {
    v.authentication = AUTH_OPEN;
    v.encryption = ENCRY_NONE;
  }
  ApplyAuthentication(v.authentication);
}

void CPageAuthEncryDlg::ApplyAuthentication(int position) {
  Values& v = m_values;
  const SecurityContext context = Context();
  // AllowedAuthentication may replace the chosen position for this context. The method it returns,
  // not the position, drives every later step, and the encryption is re-derived from that method
  // and the previous encryption.
  const int method = AllowedAuthentication(context, position);
  v.authentication = method;
  ShowAuthChoice();
  v.encryption = EncryptionFor(context, method, v.encryption);
  ShowEncryChoice();

  const plat::Edit psk(Item(IDC_PSK));
  // Open and Shared use no pre-shared key. Their 802.1X box and WEP controls follow
  // ApplyEncryption, which ends in ApplyDot1xRule.
  if (method == AUTH_OPEN || method == AUTH_SHARED) {
    psk.Enable(false);
    ApplyEncryption();
  } else {
    EnableWepControls(false);
    if (Uses8021X(method)) {
      psk.Enable(false);
      // The 802.1X methods force the box checked and hidden, and EAP-MD5 on the host's 802.1X page
      // is swapped for PEAP.
      SetDot1xBox(true, false);
      if (m_pHost && m_pHost->Dot1xPage().GetEapMethod() == CPage8021XDlg::EAP_MD5) {
        m_pHost->Dot1xPage().ChooseEapMethod(CPage8021XDlg::EAP_PEAP);
      }
    } else if (method == AUTH_WAPI_CERT || IsPskMethod(method)) {
      // WAPI with a certificate greys the key edit. A method in neither group leaves the edit and
      // the box as they were.
      psk.Enable(method != AUTH_WAPI_CERT);
      SetDot1xBox(false, false);
    }
  }
  if (m_pHost) {
    m_pHost->Enable8021XTab(Dot1xTabEnabled(method, v.use8021X));
    m_pHost->EnableWapiTab(method == AUTH_WAPI_CERT);
  }
  // The key-format control appears only for WAPI PSK.
  plat::ShowWindow(Item(IDC_PSK_FORMAT), method == AUTH_WAPI_PSK ? SW_SHOW : SW_HIDE);
  // On an ad hoc network the box is hidden whichever branch ran above.
  if (Adhoc()) ShowDot1xBox(false);
  ApplyShowPassword();
}

void CPageAuthEncryDlg::ApplyEncryption() {
  const Values& v = m_values;
  // With no encryption, the box is checked only for 802.1X methods and stays hidden. With WEP,
  // CCKM on a newer system forces it checked and hidden, Open shows it with its check kept, and
  // any other method on a newer system hides it with its check kept.
  if (v.encryption == ENCRY_NONE) {
    SetDot1xBox(Uses8021X(v.authentication), false);
  } else if (v.encryption == ENCRY_WEP) {
    if (m_nOs >= kNewerOs && v.authentication == AUTH_CCKM) {
      SetDot1xBox(true, false);
    } else if (v.authentication == AUTH_OPEN) {
      ShowDot1xBox(true);
    } else if (v.authentication == AUTH_SHARED) {
      // Shared keys are static: a box left checked under Open would store 802.1X unseen.
      SetDot1xBox(false, false);
    } else if (m_nOs >= kNewerOs) {
      ShowDot1xBox(false);
    }
  }
  // In the profile editor, an ad hoc network never keeps 802.1X.
  if (InProfileEditor() && Adhoc()) SetDot1xBox(false, false);
  // Runs last so the tab and the WEP controls follow the box as finally set.
  ApplyDot1xRule();
}

bool CPageAuthEncryDlg::Uses8021X(int authentication) const {
  // CCKM and CCX count as 802.1X only from kNewerOs on.
  return authentication == AUTH_WPA || authentication == AUTH_WPA2 ||
         (m_nOs >= kNewerOs && (authentication == AUTH_CCKM || authentication == AUTH_CCX));
}

void CPageAuthEncryDlg::ApplyDot1xRule() {
  const Values& v = m_values;
  // The WEP keys are editable only with the box clear and with either Shared or WEP encryption;
  // for example, Open with WEP and the box checked greys them.
  if (m_pHost) m_pHost->Enable8021XTab(Dot1xTabEnabled(v.authentication, v.use8021X));
  // With 802.1X the WEP keys are dynamic.
  EnableWepControls(!v.use8021X &&
                    (v.authentication == AUTH_SHARED || v.encryption == ENCRY_WEP));
}

void CPageAuthEncryDlg::ApplyShowPassword() {
  // With DAZEDUD.ShowPassword zero, the box and label are hidden and every key edit stays masked
  // even if the box is still checked.
  const bool offered = DAZEDUD.ShowPassword != 0;
  for (const int id : {IDC_SHOW_PASSWORD, IDC_SHOW_PASSWORD_LABEL}) {
    plat::ShowWindow(Item(id), offered ? SW_SHOW : SW_HIDE);
  }
  const bool show = offered && plat::Button(Item(IDC_SHOW_PASSWORD)).IsChecked();
  m_values.showPassword = show;
  for (const int id : {IDC_KEY1, IDC_KEY2, IDC_KEY3, IDC_KEY4, IDC_PSK}) {
    // A password char of '\0' shows the text plainly, and '*' masks it.
    plat::Edit(Item(id)).SetPasswordChar(show ? '\0' : '*');
  }
}

void CPageAuthEncryDlg::EnableWepControls(bool enable) {
  for (std::size_t key = 0; key < kKeyEdits.size(); ++key) {
    // Each key has four controls: its transmit radio, label, format control and edit.
    for (const int id : {kTxKeys[key], kKeyLabels[key], kKeyFormats[key], kKeyEdits[key]}) {
      plat::EnableWindow(Item(id), enable);
    }
  }
}

void CPageAuthEncryDlg::ShowDot1xBox(bool show) {
  for (const int id : {IDC_USE_8021X, IDC_USE_8021X_LABEL}) {
    plat::ShowWindow(Item(id), show ? SW_SHOW : SW_HIDE);
  }
}

void CPageAuthEncryDlg::SetDot1xBox(bool checked, bool show) {
  // The stored flag and the box change together, so a later TakeValues reads the same state; show
  // affects visibility only.
  m_values.use8021X = checked;
  plat::Button(Item(IDC_USE_8021X)).SetCheck(checked);
  ShowDot1xBox(show);
}

// The security page's menus: built for this system and adapter, greyed before they open, and
// the choices their buttons show.
#include <vector>

#include "app/language_table.h"
#include "driver/api.h"
#include "driver/shared_state.h"
#include "platform/controls/edit.h"
#include "ui/controls/menu_button.h"
#include "ui/profiles/page_auth_encry_dlg.h"
#include "ui/profiles/security_menus.h"

namespace {

using P = CPageAuthEncryDlg;
const LanguageTable& L = g_Language;

// Valid only for ids built as menu buttons (the kMenu class in the control table); any other
// control would not be a CMenuButton.
CMenuButton& MenuOf(const CPageAuthEncryDlg& page, int id) {
  return *plat::ControlObject<CMenuButton>(page.Item(id));
}

void SetMenu(CMenuButton& button, const std::vector<SecurityMenuItem>& items) {
  std::vector<plat::MenuItem> menu;
  // The menu entries point into the texts of `items`, which live through the SetMenu call.
  for (const SecurityMenuItem& item : items) menu.push_back({item.command, item.text.c_str()});
  button.SetMenu(menu);
}

void SetFormatMenu(CMenuButton& button, int hex, int ascii) {
  const plat::MenuItem items[] = {{hex, L.IDS_HEXA.c_str()}, {ascii, L.IDS_ASCII.c_str()}};
  button.SetMenu(items);
}

// For each position with a command, a nullopt state leaves the item as it is, true enables it and
// false greys it.
template <std::size_t N>
void Apply(plat::Menu& menu, const std::array<std::optional<bool>, N>& states,
           int (*commandOf)(int)) {
  for (std::size_t position = 0; position < N; ++position) {
    const int command = commandOf(static_cast<int>(position));
    if (command != 0 && states[position]) menu.EnableItem(command, *states[position]);
  }
}

}  // namespace

void CPageAuthEncryDlg::BuildMenus() {
  // WAPI support decides the WAPI items of both menus; the encryption menu also depends on the
  // adapter kind.
  const bool wapi = DAZEDUD.SupportWAPI != 0;
  SetMenu(MenuOf(*this, IDC_AUTH), AuthMenuItems(m_nOs, wapi));
  MenuOf(*this, IDC_AUTH).SetRequestMessage(MSG_AUTH_MENU);
  SetMenu(MenuOf(*this, IDC_ENCRY), EncryMenuItems(DAZEDUD.adapter.nAdapterKind, wapi));
  MenuOf(*this, IDC_ENCRY).SetRequestMessage(MSG_ENCRY_MENU);
  SetFormatMenu(MenuOf(*this, IDC_PSK_FORMAT), ID_PSK_HEX, ID_PSK_ASCII);
  // Key k's format button gets key k's own hex and ASCII commands, taken from the parallel arrays
  // by the same index.
  for (std::size_t key = 0; key < kKeyFormats.size(); ++key) {
    SetFormatMenu(MenuOf(*this, kKeyFormats[key]), kHexCommands[key], kAsciiCommands[key]);
  }
}

SecurityContext CPageAuthEncryDlg::Context() const {
  SecurityContext context;
  context.os = m_nOs;
  context.adhoc = Adhoc();
  context.supportWapi = DAZEDUD.SupportWAPI != 0;
  context.prohibitWepOnHt = DAZEDUD.ProhibitWEPonHT != 0;
  context.prohibitTkipOnHt = DAZEDUD.ProhibitTKIPonHT != 0;
  return context;
}

void CPageAuthEncryDlg::GreyAuthMenu() {
  SecurityContext context = Context();
  // These two driver queries are made each time the menu opens. Ad hoc WPA2-AES counts as
  // supported only when the query returns exactly 1.
  context.wpaCapable = QEWL_IsWpaCapable() != 0;
  context.adhocWpa2Aes = QEWL_WlanIsAdhocSupportWPA2AES() == 1;
  Apply(MenuOf(*this, IDC_AUTH).Menu(), AuthStatesFor(context), &AuthCommandOf);
}

void CPageAuthEncryDlg::GreyEncryMenu() {
  // The encryption states depend on the current authentication position, so this menu follows the
  // latest authentication choice.
  Apply(MenuOf(*this, IDC_ENCRY).Menu(), EncryStatesFor(Context(), m_values.authentication),
        &EncryCommandOf);
}

void CPageAuthEncryDlg::ShowAuthChoice() {
  // A stored method that no item lists (CCX, say) shows its name all the same.
  if (!MenuOf(*this, IDC_AUTH).SetChoice(AuthCommandOf(m_values.authentication))) {
    plat::SetWindowText(Item(IDC_AUTH), AuthText(m_values.authentication, m_nOs).c_str());
  }
}

void CPageAuthEncryDlg::ShowEncryChoice() {
  if (!MenuOf(*this, IDC_ENCRY).SetChoice(EncryCommandOf(m_values.encryption))) {
    plat::SetWindowText(Item(IDC_ENCRY), EncryText(m_values.encryption).c_str());
  }
}

void CPageAuthEncryDlg::ShowKeyFormat(int key) {
  const std::size_t k = static_cast<std::size_t>(key);
  const bool hex = m_values.wepFormats[k] == FORMAT_HEX;
  MenuOf(*this, kKeyFormats[k]).SetChoice(hex ? kHexCommands[k] : kAsciiCommands[k]);
  // The format also sets the key's length limit: 26 characters for hexadecimal, 13 for ASCII.
  plat::Edit(Item(kKeyEdits[k])).LimitText(hex ? kMaxHexWepKey : kMaxAsciiWepKey);
}

void CPageAuthEncryDlg::ShowPskFormat() {
  MenuOf(*this, IDC_PSK_FORMAT)
      .SetChoice(m_values.pskFormat == FORMAT_HEX ? ID_PSK_HEX : ID_PSK_ASCII);
}

bool CPageAuthEncryDlg::OnFormatCommand(int id) {
  if (id == ID_PSK_HEX || id == ID_PSK_ASCII) {
    // Only the kept format and the button's choice change; the key text itself is left as typed.
    m_values.pskFormat = id == ID_PSK_HEX ? FORMAT_HEX : FORMAT_ASCII;
    ShowPskFormat();
    return true;
  }
  for (std::size_t key = 0; key < kKeyEdits.size(); ++key) {
    if (id == kHexCommands[key] || id == kAsciiCommands[key]) {
      m_values.wepFormats[key] = id == kHexCommands[key] ? FORMAT_HEX : FORMAT_ASCII;
      ShowKeyFormat(static_cast<int>(key));
      return true;
    }
  }
  // False lets OnCommand pass the id on to the base page.
  return false;
}

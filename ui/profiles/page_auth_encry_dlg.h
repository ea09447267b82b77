// The authentication and encryption tab of the profile editor and the security editor: the
// authentication and encryption menus, the 802.1X check box, the pre-shared key with its format
// and the show-password check box on the left; the four WEP keys (transmit radio, label, format
// menu and key each) under their caption on the right. Keys start masked.
// A frameless child of its host's tab area, 502 x 115 dialog units.
//
// The page keeps its choices as menu positions; its host converts them to the record's codes
// (security_codes.h). Every command applies the dependent rules at once, so the page is
// consistent whenever the host reads it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "driver/records/profile.h"
#include "ui/profiles/security_tabs.h"
#include "ui/window/resize_dlg.h"

struct SecurityContext;

class CPageAuthEncryDlg : public CPage<CPageAuthEncryDlg> {
 public:
  enum {
    IDD = 185,
    IDC_AUTH_LABEL = 1047,
    IDC_AUTH = 1057,
    IDC_ENCRY_LABEL = 1048,
    IDC_ENCRY = 1058,
    IDC_USE_8021X = 1410,
    IDC_USE_8021X_LABEL = 1426,
    IDC_PSK_LABEL = 1424,
    IDC_PSK_FORMAT = 1411,
    IDC_PSK = 1245,
    IDC_SHOW_PASSWORD = 1418,
    IDC_SHOW_PASSWORD_LABEL = 1419,
    IDC_WEP_KEYS_CAPTION = 1425,
    IDC_TX_KEY1 = 1420,
    IDC_TX_KEY2 = 1421,
    IDC_TX_KEY3 = 1422,
    IDC_TX_KEY4 = 1423,
    IDC_KEY1_LABEL = 1427,
    IDC_KEY2_LABEL = 1428,
    IDC_KEY3_LABEL = 1429,
    IDC_KEY4_LABEL = 1430,
    IDC_KEY1_FORMAT = 1412,
    IDC_KEY2_FORMAT = 1413,
    IDC_KEY3_FORMAT = 1414,
    IDC_KEY4_FORMAT = 1415,
    IDC_KEY1 = 1246,
    IDC_KEY2 = 1416,
    IDC_KEY3 = 1248,
    IDC_KEY4 = 1417,
  };

  // Authentication menu positions (2 is not used).
  enum AuthPosition {
    AUTH_OPEN = 0,
    AUTH_SHARED = 1,
    AUTH_WPA = 3,
    AUTH_WPA_PSK = 4,
    AUTH_WPA2 = 5,
    AUTH_WPA2_PSK = 6,
    AUTH_WPA_NONE = 7,
    AUTH_WAPI_PSK = 8,
    AUTH_WAPI_CERT = 9,
    AUTH_CCKM = 10,
    AUTH_CCX = 11,
  };
  // Encryption menu positions.
  enum EncryPosition {
    ENCRY_NONE = 0,
    ENCRY_WEP = 1,
    ENCRY_TKIP = 2,
    ENCRY_AES = 3,
    ENCRY_SMS4 = 4,
    ENCRY_TKIP_MFP = 5,
    ENCRY_AES_MFP = 6,
  };
  // Key formats.
  enum KeyFormat { FORMAT_HEX = 0, FORMAT_ASCII = 1 };

  // The menu commands, and the messages the two menus send before they open.
  enum {
    ID_AUTH_OPEN = 32810,
    ID_AUTH_SHARED = 32811,
    ID_AUTH_WPA = 32812,
    ID_AUTH_WPA_PSK = 32813,
    ID_AUTH_WPA2 = 32814,
    ID_AUTH_WPA2_PSK = 32815,
    ID_AUTH_WPA_NONE = 32816,
    ID_AUTH_WAPI_PSK = 32817,
    ID_AUTH_WAPI_CERT = 32818,
    ID_AUTH_CCKM = 32941,
    ID_AUTH_LEAP = 32943,
    ID_ENCRY_NONE = 32821,
    ID_ENCRY_WEP = 32823,
    ID_ENCRY_TKIP = 32824,
    ID_ENCRY_AES = 32825,
    ID_ENCRY_SMS4 = 32826,
    ID_ENCRY_TKIP_MFP = 32944,
    ID_ENCRY_AES_MFP = 32945,
    ID_PSK_HEX = 32832,
    ID_PSK_ASCII = 32834,
    ID_KEY1_HEX = 32835,
    ID_KEY1_ASCII = 32837,
    ID_KEY2_HEX = 32840,
    ID_KEY2_ASCII = 32841,
    ID_KEY3_HEX = 32844,
    ID_KEY3_ASCII = 32845,
    ID_KEY4_HEX = 32848,
    ID_KEY4_ASCII = 32849,
    MSG_AUTH_MENU = 1124,
    MSG_ENCRY_MENU = 1125,
  };

  // The controls of WEP keys 1 to 4, and the format commands of each.
  static constexpr std::array<int, 4> kKeyEdits{IDC_KEY1, IDC_KEY2, IDC_KEY3, IDC_KEY4};
  static constexpr std::array<int, 4> kKeyFormats{IDC_KEY1_FORMAT, IDC_KEY2_FORMAT,
                                                  IDC_KEY3_FORMAT, IDC_KEY4_FORMAT};
  static constexpr std::array<int, 4> kKeyLabels{IDC_KEY1_LABEL, IDC_KEY2_LABEL, IDC_KEY3_LABEL,
                                                 IDC_KEY4_LABEL};
  static constexpr std::array<int, 4> kTxKeys{IDC_TX_KEY1, IDC_TX_KEY2, IDC_TX_KEY3, IDC_TX_KEY4};
  static constexpr std::array<int, 4> kHexCommands{ID_KEY1_HEX, ID_KEY2_HEX, ID_KEY3_HEX,
                                                   ID_KEY4_HEX};
  static constexpr std::array<int, 4> kAsciiCommands{ID_KEY1_ASCII, ID_KEY2_ASCII, ID_KEY3_ASCII,
                                                     ID_KEY4_ASCII};

  // The first OS generation (QEWL_GetWinOS) with the newer menus and rules.
  static constexpr std::int32_t kNewerOs = 10;

  // The longest pre-shared key, and the longest hexadecimal and ASCII WEP keys.
  static constexpr int kMaxPsk = 64;
  static constexpr int kMaxHexWepKey = 26;
  static constexpr int kMaxAsciiWepKey = 13;

  // The page's values; the texts are those of the edits.
  struct Values {
    int authentication = AUTH_OPEN;
    int encryption = ENCRY_NONE;
    bool use8021X = false;
    int transmitKey = 0;  // 0 to 3
    std::array<std::string, 4> wepKeys;
    std::array<int, 4> wepFormats{};
    std::string psk;
    int pskFormat = FORMAT_ASCII;
    bool showPassword = false;
    std::int32_t networkType = 1;
  };

  CPageAuthEncryDlg();

  // The editor that hosts the page; set before the page is shown.
  void SetHost(ISecurityTabs* host) { m_pHost = host; }

  // A new profile: from nothing (`needsSecurity` false) or for a scanned network's security
  // class (1 to 8) and its cipher (ENCRY_TKIP, ENCRY_AES or ENCRY_SMS4; any other is AES).
  void InitNewSecurity(int securityClass, int cipher, bool needsSecurity);
  // A stored record's security into the page (positions from its codes, keys, formats and the
  // 802.1X flag); InitEditSecurity then applies them.
  void LoadRecord(const WLANPROFILE& record);
  void InitEditSecurity();
  // The check before the host stores: false (with a note beside the failing field) when a key
  // is not valid.
  bool ValidateSecurity();

  // Takes the controls' values.
  const Values& TakeValues();
  const Values& GetValues() const { return m_values; }
  // Puts the page's part of a record: the codes of its positions, the WEP keys with their
  // types and the default key, the pre-shared key with its length and type, the 802.1X flag.
  void StoreRecord(WLANPROFILE& record) const;

 protected:
  void OnInitPage() override;
  void OnShown() override;
  std::optional<plat::LResult> OnMessage(std::uint32_t msg, plat::WParam wParam,
                                         plat::LParam lParam) override;
  bool OnCommand(int id, int code, plat::Hwnd control) override;

 private:
  static const ui::Command<CPageAuthEncryDlg> kCommands[];

  // Menus (page_auth_encry_menus.cpp).
  SecurityContext Context() const;
  void BuildMenus();
  void GreyAuthMenu();
  void GreyEncryMenu();
  void ShowAuthChoice();
  void ShowEncryChoice();
  void ShowKeyFormat(int key);
  void ShowPskFormat();
  bool OnFormatCommand(int id);

  // The dependent rules (page_auth_encry_rules.cpp).
  void OnAuthCommand(int position);
  void OnEncryCommand(int position);
  void OnUse8021X();
  void OnShowPassword() { ApplyShowPassword(); }
  void ApplyAuthentication(int position);
  void ApplyEncryption();
  void ApplyDot1xRule();
  void ApplyShowPassword();
  void EnableWepControls(bool enable);
  void ShowDot1xBox(bool show);
  void SetDot1xBox(bool checked, bool show);
  // WPA, WPA2 and, on the newer systems, CCKM and CCX: the 802.1X box is checked and hidden.
  bool Uses8021X(int authentication) const;
  bool Adhoc() const { return m_values.networkType == 0; }
  bool InProfileEditor() const { return m_pHost && m_pHost->InProfileEditor(); }

  // Puts the values into the controls (page_auth_encry_values.cpp).
  void ShowValues();
  // Focuses the edit, shows the note beside it (titled with the label's text) and fails
  // (page_auth_encry_validate.cpp).
  bool Refuse(int editId, int labelId, const std::string& note);
  bool CheckWepKeys();
  bool CheckPsk();
  bool CheckWapiKey();

  ISecurityTabs* m_pHost = nullptr;
  Values m_values;
  // The OS generation code (QEWL_GetWinOS), read when the page is set up.
  std::int32_t m_nOs = 10;
};

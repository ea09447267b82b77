/*
 * Lays out six transmit-counter rows from a static template and binds each value control to a
 * string member through kFields. OnInitPage sets one font on all eighteen controls. It then shows
 * each RTS row only when the matching RTS counter in DAZEDUD is nonzero, and it always hides the
 * sixth row. ShowCounters copies five fields of a STATISTICS_BLOCK into strings through Counter
 * and calls LoadValues; ShowZeros sets all six strings to "0". The sixth string is never set from
 * a reading, so it only ever holds "0".
 */
#include "ui/survey/page_statistics_tx_dlg.h"

#include <cinttypes>
#include <cstdio>

#include "app/language_table.h"
#include "driver/shared_state.h"

namespace {

using K = plat::ControlKind;
using P = CPageStatisticsTXDlg;
const LanguageTable& L = g_Language;

// Label, "=" and value columns; the rows' heights.
constexpr int kLabelX = 45, kLabelW = 212, kEqualsX = 259, kValueX = 268, kValueW = 110;
// The gaps between rows are 11, 13, 13, 13 and 12 units.
constexpr int kRow[] = {11, 22, 35, 48, 61, 73};

const plat::ControlTemplate kControls[] = {
    // id                        kind       x         y        cx       cy text, style, class
    {P::IDC_TXOK_LABEL,          K::Static, kLabelX,  kRow[0], kLabelW, 9, &L.IDS_STA_TXOK},
    {P::IDC_TXOK_EQUALS,         K::Static, kEqualsX, kRow[0], 6,       9, "="},
    {P::IDC_TXOK,                K::Static, kValueX,  kRow[0], kValueW, 9, "0", SS_RIGHT},
    {P::IDC_TXOKRETRY_LABEL,     K::Static, kLabelX,  kRow[1], kLabelW, 9, &L.IDS_STA_TXOKRETRY},
    {P::IDC_TXOKRETRY_EQUALS,    K::Static, kEqualsX, kRow[1], 6,       9, "="},
    {P::IDC_TXOKRETRY,           K::Static, kValueX,  kRow[1], kValueW, 9, "0", SS_RIGHT},
    {P::IDC_TXOKALLRETRY_LABEL,  K::Static, kLabelX,  kRow[2], kLabelW, 9, &L.IDS_STA_TXOKALLRETRY},
    {P::IDC_TXOKALLRETRY_EQUALS, K::Static, kEqualsX, kRow[2], 6,       9, "="},
    {P::IDC_TXOKALLRETRY,        K::Static, kValueX,  kRow[2], kValueW, 9, "0", SS_RIGHT},
    {P::IDC_RTSOK_LABEL,         K::Static, kLabelX,  kRow[3], kLabelW, 9, &L.IDS_STA_RTSOK},
    {P::IDC_RTSOK_EQUALS,        K::Static, kEqualsX, kRow[3], 6,       9, "="},
    {P::IDC_RTSOK,               K::Static, kValueX,  kRow[3], kValueW, 9, "0", SS_RIGHT},
    {P::IDC_RTSFAIL_LABEL,       K::Static, kLabelX,  kRow[4], kLabelW, 9, &L.IDS_STA_RTSFAIL},
    {P::IDC_RTSFAIL_EQUALS,      K::Static, kEqualsX, kRow[4], 6,       9, "="},
    {P::IDC_RTSFAIL,             K::Static, kValueX,  kRow[4], kValueW, 9, "0", SS_RIGHT},
    {P::IDC_TXOKNORETRY_LABEL,   K::Static, kLabelX,  kRow[5], kLabelW, 9, &L.IDS_STA_TXOKNORETRY,
     0, nullptr, 0, false},
    {P::IDC_TXOKNORETRY_EQUALS,  K::Static, kEqualsX, kRow[5], 6,       9, "=",
     0, nullptr, 0, false},
    {P::IDC_TXOKNORETRY,         K::Static, kValueX,  kRow[5], kValueW, 9, "0",
     SS_RIGHT, nullptr, 0, false},
};

const plat::DialogTemplate kTemplate{P::IDD, 502, 118, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

// The rows' font: 16 pixels high a line, characters four fifths of it.
constexpr int kFontHeight = 13;

// Reads the bits as signed, so 9223372036854775808 prints as -9223372036854775808; 32 bytes fit
// any result.
std::string Counter(std::uint64_t value) {
  // The block's counters are signed 64-bit.
  char text[32];
  std::snprintf(text, sizeof text, "%" PRId64, static_cast<std::int64_t>(value));
  return text;
}

}  // namespace

const ui::Field<CPageStatisticsTXDlg> CPageStatisticsTXDlg::kFields[] = {
    ui::TextField(IDC_TXOK, &P::m_strTxOk, 0),
    ui::TextField(IDC_TXOKRETRY, &P::m_strTxOkRetry, 0),
    ui::TextField(IDC_TXOKALLRETRY, &P::m_strTxOkAllRetry, 0),
    ui::TextField(IDC_RTSOK, &P::m_strRtsOk, 0),
    ui::TextField(IDC_RTSFAIL, &P::m_strRtsFail, 0),
    ui::TextField(IDC_TXOKNORETRY, &P::m_strTxOkNoRetry, 0),
};

CPageStatisticsTXDlg::CPageStatisticsTXDlg() : CPage(kTemplate, {{}, kFields}) {}

void CPageStatisticsTXDlg::OnInitPage() {
  m_font = plat::Font({g_Language.strFaceName, kFontHeight, FW_NORMAL,
                       static_cast<int>(g_Language.nCharSet)});
  for (const plat::ControlTemplate& row : kControls) {
    plat::SetWindowFont(Item(row.id), m_font, false);
  }
  // The RTS rows show only when the settings ask for them; a hidden row
  // leaves its place empty.
  struct Row {
    bool shown;
    int ids[3];
  };
  // Visibility is decided once, from the DAZEDUD counters at the time the page initializes. A
  // counter that turns nonzero later does not show its row until OnInitPage runs again.
  const Row rows[] = {
      {DAZEDUD.RTSSuccessCount != 0, {IDC_RTSOK_LABEL, IDC_RTSOK_EQUALS, IDC_RTSOK}},
      {DAZEDUD.RTSFailureCount != 0, {IDC_RTSFAIL_LABEL, IDC_RTSFAIL_EQUALS, IDC_RTSFAIL}},
      {false, {IDC_TXOKNORETRY_LABEL, IDC_TXOKNORETRY_EQUALS, IDC_TXOKNORETRY}},
  };
  for (const Row& row : rows) {
    // All three controls of a row change together, so a label never shows without its value.
    for (int id : row.ids) plat::ShowWindow(Item(id), row.shown ? SW_SHOW : SW_HIDE);
  }
}

// TX OK comes from TransmittedFragmentCount, the retry row from RetryCount, the all-retry row from
// FailedCount, then the two RTS rows from the two RTS counts. LoadValues runs after all five are
// set.
void CPageStatisticsTXDlg::ShowCounters(const STATISTICS_BLOCK& statistics) {
  m_strTxOk = Counter(statistics.TransmittedFragmentCount);
  m_strTxOkRetry = Counter(statistics.RetryCount);
  m_strTxOkAllRetry = Counter(statistics.FailedCount);
  m_strRtsOk = Counter(statistics.RTSSuccessCount);
  m_strRtsFail = Counter(statistics.RTSFailureCount);
  LoadValues();
}

void CPageStatisticsTXDlg::ShowZeros() {
  // Includes the hidden sixth row, whose string already holds "0".
  for (std::string* value : {&m_strTxOk, &m_strTxOkRetry, &m_strTxOkAllRetry, &m_strRtsOk,
                             &m_strRtsFail, &m_strTxOkNoRetry}) {
    value->assign(1, '0');
  }
  LoadValues();
}

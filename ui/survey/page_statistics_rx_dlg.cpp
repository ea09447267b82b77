/*
 * Lays out four receive-counter rows from a static template and binds each value control to a
 * string member through kFields. ShowCounters formats one status reading into those strings, and
 * ShowZeros sets them to "0". Each then calls LoadValues, which pushes the strings into the
 * controls. OnInitPage gives every control in kControls the same font.
 */
#include "ui/survey/page_statistics_rx_dlg.h"

#include <cinttypes>
#include <cstdio>

#include "app/language_table.h"

namespace {

using K = plat::ControlKind;
using P = CPageStatisticsRXDlg;
const LanguageTable& L = g_Language;

// Label, "=" and value columns; the rows' heights.
constexpr int kLabelX = 41, kLabelW = 212, kEqualsX = 255, kValueX = 264, kValueW = 110;
// The rows sit 13 units apart, from 14 to 53.
constexpr int kRow[] = {14, 27, 40, 53};

const plat::ControlTemplate kControls[] = {
    // id                   kind       x         y        cx       cy text, style, class
    {P::IDC_RXOK_LABEL,     K::Static, kLabelX,  kRow[0], kLabelW, 9, &L.IDS_STA_RXOK},
    {P::IDC_RXOK_EQUALS,    K::Static, kEqualsX, kRow[0], 6,       9, "="},
    {P::IDC_RXOK,           K::Static, kValueX,  kRow[0], kValueW, 9, "0", SS_RIGHT},
    {P::IDC_RXCRC_LABEL,    K::Static, kLabelX,  kRow[1], kLabelW, 9, &L.IDS_STA_RXCRC},
    {P::IDC_RXCRC_EQUALS,   K::Static, kEqualsX, kRow[1], 6,       9, "="},
    {P::IDC_RXCRC,          K::Static, kValueX,  kRow[1], kValueW, 9, "0", SS_RIGHT},
    {P::IDC_DROP_LABEL,     K::Static, kLabelX,  kRow[2], kLabelW, 9, &L.IDS_STA_DROP},
    {P::IDC_DROP_EQUALS,    K::Static, kEqualsX, kRow[2], 6,       9, "="},
    {P::IDC_DROP,           K::Static, kValueX,  kRow[2], kValueW, 9, "0", SS_RIGHT},
    {P::IDC_RXDUPLI_LABEL,  K::Static, kLabelX,  kRow[3], kLabelW, 9, &L.IDS_STA_RXDUPLI},
    {P::IDC_RXDUPLI_EQUALS, K::Static, kEqualsX, kRow[3], 6,       9, "="},
    {P::IDC_RXDUPLI,        K::Static, kValueX,  kRow[3], kValueW, 9, "0", SS_RIGHT},
};

const plat::DialogTemplate kTemplate{P::IDD, 502, 118, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

// The rows' font: 16 pixels high a line, characters four fifths of it.
constexpr int kFontHeight = 13;

template <typename... Args>
std::string Printed(const char* format, Args... args) {
  // 32 bytes hold any 64-bit decimal, which is at most 20 digits and a sign; snprintf cuts longer
  // text and always ends it with a null.
  char text[32];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

// The 802.11 statistics' counters are signed 64-bit.
std::string Signed(std::uint64_t value) {
  // The bits are read as signed, so 18446744073709551615 prints as -1.
  return Printed("%" PRId64, static_cast<std::int64_t>(value));
}

}  // namespace

const ui::Field<CPageStatisticsRXDlg> CPageStatisticsRXDlg::kFields[] = {
    ui::TextField(IDC_RXOK, &P::m_strRxOk, 0),
    ui::TextField(IDC_RXCRC, &P::m_strRxCrc, 0),
    ui::TextField(IDC_DROP, &P::m_strDrop, 0),
    ui::TextField(IDC_RXDUPLI, &P::m_strRxDuplicate, 0),
};

CPageStatisticsRXDlg::CPageStatisticsRXDlg() : CPage(kTemplate, {{}, kFields}) {}

void CPageStatisticsRXDlg::OnInitPage() {
  m_font = plat::Font({g_Language.strFaceName, kFontHeight, FW_NORMAL,
                       static_cast<int>(g_Language.nCharSet)});
  for (const plat::ControlTemplate& row : kControls) {
    plat::SetWindowFont(Item(row.id), m_font, false);
  }
}

void CPageStatisticsRXDlg::ShowCounters(const WLAN_STATUS& status, bool newerSystem) {
  // On newer systems the 64-bit count is printed as unsigned; otherwise the 32-bit count is cast
  // to unsigned before printing with %u.
  m_strRxOk = newerSystem ? Printed("%" PRIu64, status.rxFramesOk64)
                          : Printed("%u", static_cast<unsigned>(status.rxFramesOk));
  m_strRxCrc = Signed(status.statistics.FCSErrorCount);
  m_strDrop = Printed("%u", static_cast<unsigned>(status.rxNoResources));
  m_strRxDuplicate = Signed(status.statistics.FrameDuplicateCount);
  // LoadValues runs once, after all four strings are set.
  LoadValues();
}

void CPageStatisticsRXDlg::ShowZeros() {
  for (std::string* value : {&m_strRxOk, &m_strRxCrc, &m_strDrop, &m_strRxDuplicate}) {
    value->assign(1, '0');
  }
  LoadValues();
}

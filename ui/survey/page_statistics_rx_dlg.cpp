#include "ui/survey/page_statistics_rx_dlg.h"

#include "app/language_table.h"

namespace {

using K = plat::ControlKind;
using P = CPageStatisticsRXDlg;
const LanguageTable& L = g_Language;

// Label, "=" and value columns; the rows' heights.
constexpr int kLabelX = 41, kLabelW = 212, kEqualsX = 255, kValueX = 264, kValueW = 110;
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

}  // namespace

CPageStatisticsRXDlg::CPageStatisticsRXDlg() : CPage(kTemplate, {}) {}

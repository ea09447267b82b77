#include "ui/survey/page_statistics_tx_dlg.h"

#include "app/language_table.h"

namespace {

using K = plat::ControlKind;
using P = CPageStatisticsTXDlg;
const LanguageTable& L = g_Language;

// Label, "=" and value columns; the rows' heights.
constexpr int kLabelX = 45, kLabelW = 212, kEqualsX = 259, kValueX = 268, kValueW = 110;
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

}  // namespace

CPageStatisticsTXDlg::CPageStatisticsTXDlg() : CPage(kTemplate, {}) {}

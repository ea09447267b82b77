#include "ui/survey/link_status_dlg.h"

#include "app/language_table.h"
#include "ui/controls/gradient_progress.h"
#include "ui/controls/strip_chart.h"

namespace {

using K = plat::ControlKind;
using P = CLinkStatusDlg;
const LanguageTable& L = g_Language;
constexpr const plat::ControlClass* kBar = &CGradientProgressCtrl::kClass;
constexpr const plat::ControlClass* kChart = &CStripChartCtrl::kClass;

// Columns of the three areas, in dialog units.
constexpr int kLabelX = 7, kLabelW = 68, kValueX = 77, kValueW = 153;
constexpr int kRateX = 238, kRateLabelW = 50, kRateValueX = 290, kRateValueW = 118;
constexpr int kHtX = 416, kHtLabelW = 45, kHtValueX = 463, kHtValueW = 59;

const plat::ControlTemplate kControls[] = {
    // id                        kind       x            y    cx           cy  text, style, class
    {P::IDC_STATUS_LABEL,        K::Static, kLabelX,     5,   kLabelW,     9,  &L.IDS_LINK_STATUS,
     SS_RIGHT},
    {P::IDC_STATUS,              K::Static, kValueX,     5,   kValueW,     9},
    {P::IDC_STATUS_AP,           K::Static, kValueX,     14,  kValueW,     9},
    {P::IDC_EXTRA_INFO_LABEL,    K::Static, kLabelX,     24,  kLabelW,     9,
     &L.IDS_LINK_EXTRA_INFO, SS_RIGHT},
    {P::IDC_EXTRA_INFO,          K::Static, kValueX,     24,  kValueW,     9},
    {P::IDC_CHANNEL_LABEL,       K::Static, kLabelX,     34,  kLabelW,     9,  &L.IDS_LINK_CHANNEL,
     SS_RIGHT},
    {P::IDC_CHANNEL,             K::Static, kValueX,     34,  kValueW,     9},
    {P::IDC_AUTHEN_LABEL,        K::Static, kLabelX,     44,  kLabelW,     9,  &L.IDS_LINK_AUTHEN,
     SS_RIGHT},
    {P::IDC_AUTHEN,              K::Static, kValueX,     44,  kValueW,     9},
    {P::IDC_ENCRY_LABEL,         K::Static, kLabelX,     54,  kLabelW,     9,  &L.IDS_LINK_ENCRY,
     SS_RIGHT},
    {P::IDC_ENCRY,               K::Static, kValueX,     54,  kValueW,     9},
    {P::IDC_NETWORK_TYPE_LABEL,  K::Static, kLabelX,     64,  kLabelW,     9,  &L.IDS_NETWORK_TYPE,
     SS_RIGHT},
    {P::IDC_NETWORK_TYPE,        K::Static, kValueX,     64,  kValueW,     9},
    {P::IDC_IP_ADDR_LABEL,       K::Static, kLabelX,     74,  kLabelW,     9,  &L.IDS_LINK_IP_ADDR,
     SS_RIGHT},
    {P::IDC_IP_ADDR,             K::Static, kValueX,     74,  kValueW,     9},
    {P::IDC_SUB_MASK_LABEL,      K::Static, kLabelX,     84,  kLabelW,     9,  &L.IDS_LINK_SUB_MASK,
     SS_RIGHT},
    {P::IDC_SUB_MASK,            K::Static, kValueX,     84,  kValueW,     9},
    {P::IDC_DEF_GATEWAY_LABEL,   K::Static, kLabelX,     94,  kLabelW,     9,
     &L.IDS_LINK_DEF_GATEWAY, SS_RIGHT},
    {P::IDC_DEF_GATEWAY,         K::Static, kValueX,     94,  kValueW,     9},
    {P::IDC_LINK_QUALITY,        K::Custom, kLabelX,     107, 223,         9,  "", 0, kBar},
    {P::IDC_STRENGTH,            K::Custom, kLabelX,     117, 223,         9,  "", 0, kBar},
    {P::IDC_STRENGTH2,           K::Custom, kLabelX,     127, 223,         9,  "", 0, kBar},
    {P::IDC_STRENGTH3,           K::Custom, kLabelX,     137, 223,         9,  "", 0, kBar},
    {P::IDC_STRENGTH_SPARE,      K::Custom, kLabelX,     137, 223,         9,  "",
     0, kBar, 0, false},
    {P::IDC_TRANSMIT,            K::Static, kRateX,      5,   170,         9,
     &L.IDS_LINK_TRANSMIT},
    {P::IDC_TX_RATE_LABEL,       K::Static, kRateX,      15,  kRateLabelW, 9,  &L.IDS_LINK_TXRATE},
    {P::IDC_TX_RATE,             K::Static, kRateValueX, 15,  kRateValueW, 9},
    {P::IDC_TX_THROUGHPUT_LABEL, K::Static, kRateX,      25,  kRateLabelW, 9,
     &L.IDS_LINK_THROUGHT},
    {P::IDC_TX_THROUGHPUT,       K::Static, kRateValueX, 25,  kRateValueW, 9},
    {P::IDC_TX_CHART,            K::Custom, kRateX,      36,  170,         36, "", 0, kChart},
    {P::IDC_RECEIVE,             K::Static, kRateX,      76,  170,         9,  &L.IDS_LINK_RECEIVE},
    {P::IDC_RX_RATE_LABEL,       K::Static, kRateX,      86,  kRateLabelW, 9,  &L.IDS_LINK_TXRATE},
    {P::IDC_RX_RATE,             K::Static, kRateValueX, 86,  kRateValueW, 9},
    {P::IDC_RX_THROUGHPUT_LABEL, K::Static, kRateX,      96,  kRateLabelW, 9,
     &L.IDS_LINK_THROUGHT},
    {P::IDC_RX_THROUGHPUT,       K::Static, kRateValueX, 96,  kRateValueW, 9},
    {P::IDC_RX_CHART,            K::Custom, kRateX,      107, 170,         36, "", 0, kChart},
    {P::IDC_HT,                  K::Static, kHtX,        5,   106,         9,  "HT"},
    {P::IDC_HT_BW_LABEL,         K::Static, kHtX,        16,  kHtLabelW,   9,  "BW >>", SS_RIGHT},
    {P::IDC_HT_BW,               K::Static, kHtValueX,   16,  kHtValueW,   9,  "n/a"},
    {P::IDC_HT_GI_LABEL,         K::Static, kHtX,        27,  kHtLabelW,   9,  "GI >>", SS_RIGHT},
    {P::IDC_HT_GI,               K::Static, kHtValueX,   27,  kHtValueW,   9,  "n/a"},
    {P::IDC_HT_STBC_LABEL,       K::Static, kHtX,        38,  kHtLabelW,   9,  "STBC >>",
     SS_RIGHT, nullptr, 0, false},
    {P::IDC_HT_STBC,             K::Static, kHtValueX,   38,  kHtValueW,   9,  "n/a",
     0, nullptr, 0, false},
    {P::IDC_HT_MCS_LABEL,        K::Static, kHtX,        49,  kHtLabelW,   9,  "MCS >>", SS_RIGHT},
    {P::IDC_HT_MCS,              K::Static, kHtValueX,   49,  kHtValueW,   9,  "n/a"},
    {P::IDC_HT_SNR0_LABEL,       K::Static, kHtX,        60,  kHtLabelW,   9,  "SNR0 >>", SS_RIGHT},
    {P::IDC_HT_SNR0,             K::Static, kHtValueX,   60,  kHtValueW,   9,  "n/a"},
    {P::IDC_HT_SNR1_LABEL,       K::Static, kHtX,        71,  kHtLabelW,   9,  "SNR1 >>", SS_RIGHT},
    {P::IDC_HT_SNR1,             K::Static, kHtValueX,   71,  kHtValueW,   9,  "n/a"},
};

const plat::DialogTemplate kTemplate{P::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

}  // namespace

CLinkStatusDlg::CLinkStatusDlg() : CPage(kTemplate, {}) {}

#include "ui/survey/page_site_survey_dlg.h"

namespace {

const plat::DialogTemplate kTemplate{
    CPageSiteSurveyDlg::IDD, 529, 130, "", "Trebuchet MS", 8, WS_CHILD, {}, WS_EX_CONTROLPARENT};

}  // namespace

CPageSiteSurveyDlg::CPageSiteSurveyDlg() : CPage(kTemplate, {}) {}

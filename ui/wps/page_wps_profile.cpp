#include "ui/wps/page_wps_profile.h"

namespace {

const plat::DialogTemplate kTemplate{
    CPageWPSProfile::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, {}, WS_EX_CONTROLPARENT};

}  // namespace

CPageWPSProfile::CPageWPSProfile() : CPage(kTemplate, {}) {}

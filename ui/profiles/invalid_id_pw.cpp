#include "ui/profiles/invalid_id_pw.h"

namespace {

const plat::DialogTemplate kTemplate{
    CInvalidIDPW::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, {}, WS_EX_CONTROLPARENT};

}  // namespace

CInvalidIDPW::CInvalidIDPW() : CPage(kTemplate, {}) {}

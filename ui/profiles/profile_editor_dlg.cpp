#include "ui/profiles/profile_editor_dlg.h"

namespace {

const plat::DialogTemplate kTemplate{
    CProfileEditorDlg::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, {}, WS_EX_CONTROLPARENT};

}  // namespace

CProfileEditorDlg::CProfileEditorDlg() : CPage(kTemplate, {}) {}

#include "ui/profiles/security_editor_dlg.h"

namespace {

const plat::DialogTemplate kTemplate{
    CSecurityEditorDlg::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, {}, WS_EX_CONTROLPARENT};

}  // namespace

CSecurityEditorDlg::CSecurityEditorDlg() : CPage(kTemplate, {}) {}

/*
 * Builds the message dialog from a fixed template and shows it either in the host dialog set by
 * SetMessageDialogHost or in a local one, always owned by the host's window, which is null when
 * nobody hosts it.
 */
#include "app/message_box_dlg.h"

#include "app/language_table.h"

namespace {

const plat::ControlTemplate kControls[] = {
    {CMessageBoxDlg::IDI_MESSAGE, plat::ControlKind::Icon, 5, 11, 21, 20, "#166"},
    {CMessageBoxDlg::IDC_MESSAGE, plat::ControlKind::Static, 45, 11, 129, 23},
    {IDOK, plat::ControlKind::DefPushButton, 130, 39, 50, 14, "OK"},
};

const plat::DialogTemplate kTemplate{CMessageBoxDlg::IDD,
                                     193,
                                     58,
                                     "QeUI",
                                     "Microsoft Sans Serif",
                                     8,
                                     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                     kControls};

CMessageBoxDlg* g_pHostDialog = nullptr;
plat::Hwnd g_hHostOwner = nullptr;

}  // namespace

CMessageBoxDlg::CMessageBoxDlg() : plat::Dialog(kTemplate) {}

bool CMessageBoxDlg::OnInitDialog() {
  plat::SetWindowText(Item(IDOK), g_Language.IDS_OK.c_str());
  plat::SetWindowText(Item(IDC_MESSAGE), m_strMessage.c_str());
  return true;
}

void SetMessageDialogHost(CMessageBoxDlg* dialog, plat::Hwnd owner) {
  g_pHostDialog = dialog;
  g_hHostOwner = owner;
}

int ShowMessageDialog(const char* text) {
  CMessageBoxDlg local;
  // The host dialog is reused only while it has no window; a nested call while it shows gets a
  // fresh local dialog with the same owner.
  CMessageBoxDlg& dialog = g_pHostDialog && !g_pHostDialog->HasWindow() ? *g_pHostDialog : local;
  dialog.m_strMessage = text ? text : "";
  // Every result other than IDOK, a failed DoModal included, reports IDCANCEL.
  return dialog.DoModal(g_hHostOwner) == IDOK ? IDOK : IDCANCEL;
}

void ResetMessageDialogHost() { SetMessageDialogHost(nullptr, nullptr); }

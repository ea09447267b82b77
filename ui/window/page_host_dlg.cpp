/*
 * Hosts pages and their buttons in one frameless child dialog. Registration appends a button to
 * the normal or the special list and gives it the next order. A click on a normal button selects
 * its page, and a click on a special button is resent to the parent. SelectPage hides every other
 * page and moves the shaded-button selection mark.
 */
#include "ui/window/page_host_dlg.h"

#include "ui/controls/shade_button.h"

namespace {

// The template has the control-parent extended style, so dialog keyboard navigation can move into
// the pages' controls.
const plat::DialogTemplate kTemplate{CPageHostDlg::IDD, 529, 130, "", "Trebuchet MS", 8,
                                     WS_CHILD | WS_CLIPCHILDREN, {}, WS_EX_CONTROLPARENT};

// Only buttons backed by a CShadeButton object show a selection mark; other windows are skipped.
void MarkSelected(plat::Hwnd button, bool selected) {
  if (auto* shaded = plat::ControlObject<CShadeButton>(button)) shaded->SetSelected(selected);
}

}  // namespace

CPageHostDlg::CPageHostDlg() : plat::Dialog(kTemplate) {}

void CPageHostDlg::AddPage(CResizeDlg& page, plat::Hwnd button, int number) {
  // The order is the count of all buttons registered so far, so normal and special buttons share
  // one sequence; appending the page in the same call keeps pages and normal buttons parallel.
  m_normals.push_back({button, number, PageCount() + SpecialCount()});
  m_pages.push_back(&page);
}

void CPageHostDlg::AddSpecialButton(plat::Hwnd button, int number) {
  m_specials.push_back({button, number, PageCount() + SpecialCount()});
}

CPageHostDlg::Button* CPageHostDlg::FindButton(int number) {
  for (auto* list : {&m_normals, &m_specials}) {
    for (Button& button : *list) {
      if (button.number == number) return &button;
    }
  }
  return nullptr;
}

void CPageHostDlg::PlacePages(const plat::Rect& area, int index) {
  for (CResizeDlg* page : m_pages) plat::MoveWindow(page->GetHwnd(), area);
  SelectPage(index);
}

void CPageHostDlg::SelectPage(int index) {
  // An out-of-range index changes nothing, and the current page stays shown.
  if (index < 0 || index >= PageCount()) return;
  for (const Button& button : m_normals) MarkSelected(button.hwnd, false);
  MarkSelected(m_normals[static_cast<std::size_t>(index)].hwnd, true);
  for (int i = 0; i < PageCount(); ++i) {
    if (i != index) plat::ShowWindow(Page(i).GetHwnd(), SW_HIDE);
  }
  m_nSelected = index;
  const plat::Hwnd shown = Page(index).GetHwnd();
  plat::ShowWindow(shown, SW_SHOW);
  plat::InvalidateWindow(shown);
}

bool CPageHostDlg::OnCommand(int id, int code, plat::Hwnd control) {
  // The host is no dialog of its own: Enter and Escape do not end it.
  if (id == IDOK || id == IDCANCEL) return true;
  if (code != static_cast<int>(BN_CLICKED) || !control) return false;
  // Matching is by window handle, so buttons that share a control id still select their own page.
  for (std::size_t i = 0; i < m_normals.size(); ++i) {
    if (m_normals[i].hwnd == control) {
      SelectPage(static_cast<int>(i));
      return true;
    }
  }
  for (const Button& button : m_specials) {
    if (button.hwnd == control) {
      // Sent as a click of the button's own id to the parent, which dispatches it in its
      // OnCommand.
      plat::SendMessage(plat::GetParent(GetHwnd()), WM_COMMAND,
                        plat::MakeWParam(static_cast<unsigned>(id), BN_CLICKED),
                        reinterpret_cast<plat::LParam>(control));
      return true;
    }
  }
  return false;
}

// The page host: a frameless child dialog that holds pages with their
// buttons and shows one page at a time. It serves the configuration
// window's button bar and the inner tabs of the statistics page and of the
// network detail view.
//
// Buttons are shaded buttons created as children of the host. A button
// registered with a page is a normal button: its click shows its page. A
// special button (arrows, Radio, Help) has no page: its click goes on to
// the host's parent as the button's command. Buttons may share a control
// id; the host tells them apart by their window. Each button has a logical
// number and an order, its position in the bar; registering gives the
// next order, so orders start as consecutive numbers in registration
// order.
#pragma once

#include <vector>

#include "platform/dialog.h"
#include "ui/window/resize_dlg.h"

class CPageHostDlg : public plat::Dialog {
 public:
  static constexpr int IDD = 142;

  struct Button {
    plat::Hwnd hwnd = nullptr;
    int number = 0;
    int order = 0;
  };

  CPageHostDlg();

  // Registers a page with its button (normal) or a button without a page
  // (special).
  void AddPage(CResizeDlg& page, plat::Hwnd button, int number);
  void AddSpecialButton(plat::Hwnd button, int number);

  int PageCount() const { return static_cast<int>(m_pages.size()); }
  int SpecialCount() const { return static_cast<int>(m_specials.size()); }
  CResizeDlg& Page(int index) const { return *m_pages[static_cast<std::size_t>(index)]; }
  // Normal buttons, parallel to the pages, and special buttons.
  std::vector<Button>& NormalButtons() { return m_normals; }
  std::vector<Button>& SpecialButtons() { return m_specials; }
  // The button with a logical number, normal or special; nullptr for none.
  Button* FindButton(int number);
  const Button* FindButton(int number) const {
    return const_cast<CPageHostDlg*>(this)->FindButton(number);
  }
  // The logical number of the page shown, -1 before any is.
  int SelectedNumber() const {
    return m_nSelected < 0 ? -1 : m_normals[static_cast<std::size_t>(m_nSelected)].number;
  }
  // The index of the page shown, -1 before the first is.
  int Selected() const { return m_nSelected; }

  // Moves every page onto `area` (in the host's client co-ordinates) and
  // shows page `index`.
  void PlacePages(const plat::Rect& area, int index);
  // Shows page `index` and marks its button as selected; hides the others.
  void SelectPage(int index);

 protected:
  bool OnCommand(int id, int code, plat::Hwnd control) override;

 private:
  std::vector<CResizeDlg*> m_pages;
  std::vector<Button> m_normals;
  std::vector<Button> m_specials;
  int m_nSelected = -1;
};

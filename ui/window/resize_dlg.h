// The base of every page and lower-frame view: a frameless child dialog
// that
// - is created with the 7-point "Trebuchet MS" on a desktop lower than 660
//   pixels, its template's font otherwise;
// - swallows Enter and Escape (commands 1 and 2), so that no page ends
//   itself;
// - paints a 2-pixel etched line across its top edge;
// - lets the user move the captionless window (G_bHideTabIcon) by dragging
//   the page;
// - runs its commands from a table and its refresh timer only while shown;
// - loads and stores its values through a field table (page_fields.h),
//   loading never counting as a user change;
// - answers its virtual lists' cell requests (MSG_LIST_CELL) in OnListCell.
// A page derives from CPage<Page> (below) with its tables and its own
// logic.
#pragma once

#include <cstdint>
#include <span>

#include "platform/dialog.h"
#include "ui/controls/virtual_list.h"
#include "ui/window/page_fields.h"

class CResizeDlg : public plat::Dialog {
 public:
  explicit CResizeDlg(const plat::DialogTemplate& tpl);

  // The font pages use on a small desktop.
  static constexpr const char* kSmallFontFace = "Trebuchet MS";
  static constexpr int kSmallFontPoints = 7;
  // Desktops lower than this are small.
  static constexpr int kSmallDesktopHeight = 660;

  // Creates the page, hidden, as a child of `parent`.
  bool CreatePage(plat::Hwnd parent);

  // A control of the page changed by the user since the last load (or
  // ClearChanged).
  bool IsChanged() const { return m_bChanged; }
  void ClearChanged() { m_bChanged = false; }
  // The page is putting values into its controls: their notifications are
  // not the user's.
  bool IsLoading() const { return m_nLoading > 0; }

 protected:
  // Marks the page as loading while it lives.
  class LoadingScope {
   public:
    explicit LoadingScope(CResizeDlg& page) : page_(page) { ++page_.m_nLoading; }
    ~LoadingScope() { --page_.m_nLoading; }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

   private:
    CResizeDlg& page_;
  };

  // A timer the base arms with `periodMs` when the page is shown and stops
  // when it is hidden; each tick calls OnRefresh.
  void SetRefreshTimer(std::uintptr_t id, std::uint32_t periodMs);

  // For the page: set-up once the controls exist (runs as loading), the
  // show and hide of the page, the refresh tick, its other timers.
  virtual void OnInitPage() {}
  virtual void OnShown() {}
  virtual void OnHidden() {}
  virtual void OnRefresh() {}
  virtual void OnPageTimer(std::uintptr_t) {}
  // A virtual list of the page (by control id) asks for one of its cells.
  virtual void OnListCell(int, ui::ListCell&) {}
  // Runs the command table's entry for (id, code); false when none.
  virtual bool RunCommand(int id, int code) = 0;
  // Whether control `id` holds one of the page's values (field table).
  virtual bool HoldsValue(int id) const = 0;

  bool OnInitDialog() override;
  bool OnCommand(int id, int code, plat::Hwnd control) override;
  bool OnPaint() override;
  bool OnLButtonDown(plat::Point at) override;
  void OnShowWindow(bool show) override;
  void OnTimer(std::uintptr_t id) override;
  std::optional<plat::LResult> OnMessage(std::uint32_t msg, plat::WParam wParam,
                                         plat::LParam lParam) override;

 private:
  int m_nLoading = 0;
  bool m_bChanged = false;
  std::uintptr_t m_nRefreshTimer = 0;
  std::uint32_t m_nRefreshPeriod = 0;
};

namespace ui {

// A row of a page's command table: a control's notification and the
// member function that handles it.
template <typename Page>
struct Command {
  int id;
  unsigned code;
  void (Page::*handler)();
};

}  // namespace ui

// The page base with the page's own tables.
template <typename Page>
class CPage : public CResizeDlg {
 protected:
  struct Tables {
    std::span<const ui::Command<Page>> commands;
    std::span<const ui::Field<Page>> fields = {};
  };

  CPage(const plat::DialogTemplate& tpl, Tables tables) : CResizeDlg(tpl), tables_(tables) {}

  // Puts the members into the controls (field table); not a user change.
  void LoadValues() {
    LoadingScope loading(*this);
    ui::LoadFields(Self(), tables_.fields);
    ClearChanged();
  }
  // Checks the controls and keeps their values; false (with the message
  // shown and the focus on the control) at the first that fails.
  bool StoreValues() { return ui::StoreFields(Self(), tables_.fields); }

  bool HoldsValue(int id) const override {
    for (const ui::Field<Page>& field : tables_.fields) {
      if (field.id == id) return true;
    }
    return false;
  }

  bool RunCommand(int id, int code) override {
    for (const ui::Command<Page>& command : tables_.commands) {
      if (command.id == id && command.code == static_cast<unsigned>(code)) {
        (Self().*command.handler)();
        return true;
      }
    }
    return false;
  }

 private:
  Page& Self() { return static_cast<Page&>(*this); }

  Tables tables_;
};

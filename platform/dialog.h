// Dialogs built from template tables in code. One table per dialog gives
// its size in dialog units, its font and its controls; the Win32 backend
// turns it into an in-memory dialog template, the headless backend into
// in-memory controls. Both run the dialog through the same Window::Dispatch.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/types.h"
#include "platform/window.h"

namespace plat {

enum class ControlKind {
  Static,       // text label
  Icon,         // picture from an icon resource (text is "#<number>")
  PushButton,
  DefPushButton,
  CheckBox,
  RadioButton,
  GroupBox,
  Edit,
  ComboDropList,
};

struct ControlTemplate {
  int id;
  ControlKind kind;
  // Position and size in dialog units.
  int x, y, cx, cy;
  const char* text = "";
  // Style bits added to those the kind implies (WS_TABSTOP, ES_READONLY, ...).
  std::uint32_t style = 0;
  // Placeholders that only give a position are created hidden.
  bool visible = true;
};

struct DialogTemplate {
  int id;
  // Size in dialog units.
  int cx, cy;
  const char* caption;
  const char* fontFace;
  int fontPoints;
  // Window style: WS_POPUP or WS_CHILD plus the frame bits it wants.
  std::uint32_t style;
  std::span<const ControlTemplate> controls;
};

// A dialog: runs modally with a result, or lives as a modeless child or
// pop-up. Derived classes handle messages through the Window handlers.
class Dialog : public Window {
 public:
  explicit Dialog(const DialogTemplate& tpl) : template_(&tpl) {}
  ~Dialog() override;

  const DialogTemplate& Template() const { return *template_; }
  // Lets a page swap in a variant of its template (a smaller font) before
  // the dialog is created.
  void SetTemplate(const DialogTemplate& tpl) { template_ = &tpl; }

  // Creates the dialog, runs it modally over `owner` (may be nullptr, else
  // disabled meanwhile) and returns the value given to EndDialog: IDCANCEL
  // when the window was destroyed without it, -1 when it could not be
  // created.
  int DoModal(Hwnd owner);
  // Creates the dialog modeless as a child of, or a pop-up owned by,
  // `parent`; hidden unless the template says WS_VISIBLE. Returns false when
  // it could not be created.
  bool Create(Hwnd parent);
  // Ends a modal run (DoModal or RunModalLoop) with `result`.
  void EndDialog(int result) { EndModalLoop(result); }

  // Runs a modal loop on this already created window until EndModalLoop is
  // called or the window is destroyed (then the result is IDCANCEL).
  int RunModalLoop();
  void EndModalLoop(int result);
  bool InModalLoop() const { return loop_ != nullptr; }

  Hwnd Item(int id) const;

 protected:
  // Enter and Escape (IDOK, IDCANCEL) end a modal dialog with that result.
  virtual void OnOK();
  virtual void OnCancel();
  bool OnCommand(int id, int code, Hwnd control) override;
  std::optional<LResult> OnMessage(std::uint32_t msg, WParam wParam, LParam lParam) override;

 private:
  struct ModalLoop {
    bool ended = false;
    int result = IDCANCEL;
    bool ownerGone = false;
  };

  const DialogTemplate* template_;
  // DoModal is creating the window: an EndDialog from OnInitDialog ends the
  // run before its loop starts.
  bool startingModal_ = false;
  std::optional<int> endedWhileStarting_;
  // The innermost running modal loop; shared with the loop itself so that a
  // loop whose window or object goes away ends without touching either.
  std::shared_ptr<ModalLoop> loop_;
};

}  // namespace plat

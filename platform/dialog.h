// Dialogs built from template tables in code (dialog_template.h). Both
// backends run the dialog through the same Window::Dispatch.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/dialog_template.h"
#include "platform/types.h"
#include "platform/window.h"

namespace plat {

// A dialog: runs modally with a result, or lives as a modeless child or
// pop-up. Derived classes handle messages through the Window handlers.
class Dialog : public Window {
 public:
  // Keeps a copy of the template; its control rows must outlive the dialog
  // (they are tables with static storage, or members of the dialog).
  explicit Dialog(const DialogTemplate& tpl) : template_(tpl) {}
  ~Dialog() override;

  const DialogTemplate& Template() const { return template_; }
  // Changes the font the dialog is created with (the smaller variant of a
  // page on a small desktop); takes effect at the next Create.
  void SetTemplateFont(const char* face, int points) {
    template_.fontFace = face;
    template_.fontPoints = points;
  }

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

  DialogTemplate template_;
  // DoModal is creating the window: an EndDialog from OnInitDialog ends the
  // run before its loop starts.
  bool startingModal_ = false;
  std::optional<int> endedWhileStarting_;
  // The innermost running modal loop; shared with the loop itself so that a
  // loop whose window or object goes away ends without touching either.
  std::shared_ptr<ModalLoop> loop_;
};

}  // namespace plat

// A filtering edit box: it lets the user type any character, or only the
// characters of one kind (hexadecimal digits, say), and refuses other keys
// as they are typed. Its hint, which the page sets, shows in a balloon
// pointing at the box when a check of what was typed fails; typing hides
// it again. Text the program sets is taken as it is.
#pragma once

#include <cstdint>
#include <string>

#include "platform/control_class.h"

// What a filtering edit lets the user type. Editing keys (Backspace and the
// Ctrl keys of the clipboard and of undo) always pass.
enum class EditFilter {
  AnyCharacter,
  HexDigits,     // 0-9, a-f, A-F
  SignedDigits,  // 0-9 and the minus sign
};

// Whether `filter` lets a typed character (the code of a WM_CHAR) through.
bool FilterAccepts(EditFilter filter, std::uint32_t character);

class CSmartEdit : public plat::CustomControl {
 public:
  static constexpr plat::ControlClass kClass =
      plat::MakeControlClass<CSmartEdit>("QeSmartEdit", "Edit", WS_BORDER | ES_AUTOHSCROLL);

  void SetFilter(EditFilter filter) { filter_ = filter; }
  EditFilter Filter() const { return filter_; }

  // The hint: a title, the note and the balloon's icon (TTI_ numbers).
  void SetHint(std::string title, std::string note, std::uint32_t icon = TTI_WARNING);
  // Shows the hint in a balloon pointing at the box, or hides it.
  void ShowHint() const;
  void HideHint() const;

 protected:
  bool OnChar(std::uint32_t character) override;

 private:
  EditFilter filter_ = EditFilter::AnyCharacter;
  std::string title_;
  std::string note_;
  std::uint32_t icon_ = TTI_WARNING;
};

#include "ui/controls/smart_edit.h"

#include <utility>

#include "platform/controls/edit.h"

bool FilterAccepts(EditFilter filter, std::uint32_t character) {
  // Control characters are editing keys, not text.
  if (character < 0x20 || character == 0x7F) return true;
  const bool digit = character >= '0' && character <= '9';
  switch (filter) {
    case EditFilter::AnyCharacter:
      return true;
    case EditFilter::HexDigits:
      return digit || (character >= 'a' && character <= 'f') ||
             (character >= 'A' && character <= 'F');
    case EditFilter::SignedDigits:
      return digit || character == '-';
  }
  return false;
}

void CSmartEdit::SetHint(std::string title, std::string note, std::uint32_t icon) {
  title_ = std::move(title);
  note_ = std::move(note);
  icon_ = icon;
}

void CSmartEdit::ShowHint() const {
  plat::Edit(GetHwnd()).ShowBalloonTip(title_.c_str(), note_.c_str(), icon_);
}

void CSmartEdit::HideHint() const { plat::Edit(GetHwnd()).HideBalloonTip(); }

bool CSmartEdit::OnChar(std::uint32_t character) {
  if (FilterAccepts(filter_, character)) return false;
  // A refused key still counts as typing: the hint goes, as it does for
  // any key the box takes.
  HideHint();
  return true;
}

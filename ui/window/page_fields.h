// Loading and storing a page's values, in the manner of a dialog data
// exchange: one table row per control and member, read into the controls
// when the page shows its values and written back, checked, when it keeps
// them. Storing stops at the first row that fails: it shows the row's
// message, puts the focus on the row's control and reports failure.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/types.h"

namespace ui {

enum class FieldKind {
  Check,    // a check box and a bool
  Integer,  // an edit and an int within [low, high]
  Text,     // an edit and a text of at most `limit` characters
  Choice,   // a drop-down or list box and the index of its selection
  Custom,   // the page's own rule, for the bespoke checks
};

// One row of a page's field table; make them with the functions below.
template <typename Page>
struct Field {
  FieldKind kind;
  int id;
  bool Page::*flag = nullptr;
  int Page::*number = nullptr;
  std::string Page::*text = nullptr;
  // Integer: the range; Text: the most characters (0: no limit).
  int low = 0;
  int high = 0;
  // Custom: loads (store false) or checks and stores (store true); a failed
  // check shows its own message and focus, and returns false.
  bool (Page::*rule)(bool store) = nullptr;
  // The language text shown when the row fails (Integer out of range or
  // not a number, Choice with nothing chosen); nullptr: no message.
  const std::string* message = nullptr;
};

template <typename Page>
constexpr Field<Page> CheckField(int id, bool Page::*flag) {
  return {FieldKind::Check, id, flag};
}
template <typename Page>
constexpr Field<Page> IntegerField(int id, int Page::*number, int low, int high,
                                   const std::string* message) {
  return {FieldKind::Integer, id, nullptr, number, nullptr, low, high, nullptr, message};
}
template <typename Page>
constexpr Field<Page> TextField(int id, std::string Page::*text, int limit) {
  return {FieldKind::Text, id, nullptr, nullptr, text, 0, limit};
}
template <typename Page>
constexpr Field<Page> ChoiceField(int id, int Page::*number, const std::string* message = nullptr) {
  return {FieldKind::Choice, id, nullptr, number, nullptr, 0, 0, nullptr, message};
}
template <typename Page>
constexpr Field<Page> CustomField(int id, bool (Page::*rule)(bool store)) {
  return {FieldKind::Custom, id, nullptr, nullptr, nullptr, 0, 0, rule};
}

// What the rows do with one control, whatever the page.
namespace field {
void LoadCheck(plat::Hwnd control, bool value);
void LoadInteger(plat::Hwnd control, int value);
void LoadText(plat::Hwnd control, const std::string& value, int limit);
// Puts `text` into a label unless the label shows it already: set again, a
// label paints itself again for nothing (pages that refresh load their
// values every few seconds).
void LoadLabel(plat::Hwnd label, const std::string& text);
void LoadChoice(plat::Hwnd control, int index);
bool StoreCheck(plat::Hwnd control, bool& value);
bool StoreInteger(plat::Hwnd control, int& value, int low, int high, const std::string* message);
bool StoreText(plat::Hwnd control, std::string& value, int limit);
bool StoreChoice(plat::Hwnd control, int& index, const std::string* message);
// Shows the failure of a row: its message (if any), then the focus on its
// control with its text selected.
void Fail(plat::Hwnd control, const std::string* message);
}  // namespace field

template <typename Page>
void LoadFields(Page& page, std::span<const Field<Page>> fields) {
  for (const Field<Page>& row : fields) {
    const plat::Hwnd control = page.Item(row.id);
    switch (row.kind) {
      case FieldKind::Check:
        field::LoadCheck(control, page.*row.flag);
        break;
      case FieldKind::Integer:
        field::LoadInteger(control, page.*row.number);
        break;
      case FieldKind::Text:
        field::LoadText(control, page.*row.text, row.high);
        break;
      case FieldKind::Choice:
        field::LoadChoice(control, page.*row.number);
        break;
      case FieldKind::Custom:
        (page.*row.rule)(false);
        break;
    }
  }
}

template <typename Page>
bool StoreFields(Page& page, std::span<const Field<Page>> fields) {
  for (const Field<Page>& row : fields) {
    const plat::Hwnd control = page.Item(row.id);
    bool stored = true;
    switch (row.kind) {
      case FieldKind::Check:
        stored = field::StoreCheck(control, page.*row.flag);
        break;
      case FieldKind::Integer:
        stored = field::StoreInteger(control, page.*row.number, row.low, row.high, row.message);
        break;
      case FieldKind::Text:
        stored = field::StoreText(control, page.*row.text, row.high);
        break;
      case FieldKind::Choice:
        stored = field::StoreChoice(control, page.*row.number, row.message);
        break;
      case FieldKind::Custom:
        stored = (page.*row.rule)(true);
        break;
    }
    if (!stored) return false;
  }
  return true;
}

}  // namespace ui

// HEADLESS BACKEND: no Windows headers, no operating-system window services.
//
// A single-line text field with a selection and a text limit, as the "Edit"
// class and the edit field of an editable combo box keep it in their node.
#pragma once

#include <cstdint>
#include <string>

#include "platform/headless/window_tree.h"

namespace headless {

// The most a user can type into the field.
int Limit(const WindowNode& node);

// Keeps the selection inside the text.
void ClampSelection(WindowNode& node);

// Replaces the selection with `text` as typing does; returns false when
// the limit leaves no room for all of it.
bool ReplaceSelection(WindowNode& node, const std::string& text);

enum class Typed { Nothing, Changed, Refused, Full };

// A typed character: Backspace deletes, a printable character replaces the
// selection within the limit, anything else does nothing.
Typed TypeIntoField(WindowNode& node, std::uint32_t character);

}  // namespace headless

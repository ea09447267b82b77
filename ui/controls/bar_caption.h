// The caption of a gradient bar made from a language text and the bar's
// position.
#pragma once

#include <string>
#include <string_view>

// `format` with its first integer conversion ("%d", "%3i", "%u", ...)
// replaced by `position` and each "%%" by "%". Any other '%', a second
// conversion included, is printed as it stands: a language text is data,
// never a printf format.
std::string FormatBarCaption(std::string_view format, int position);

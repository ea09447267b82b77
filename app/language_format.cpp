/*
 * Scans printf formats conversion by conversion: Parse reads one from its percent sign,
 * ForEachConversion walks them all skipping %%, and the two public functions use that walk to
 * compare kinds with arguments and to rewrite integer lengths.
 */
#include "app/language_format.h"

#include <cctype>
#include <cstring>

namespace language_format {
namespace {

// One conversion: where it starts and ends in the text, its kind.
struct Conversion {
  std::size_t begin;
  std::size_t lengthBegin;  // where the length modifier starts
  std::size_t typeAt;       // the conversion character
  bool valid;
  ArgumentKind kind;
};

Conversion Parse(std::string_view format, std::size_t percent) {
  Conversion c{percent, 0, 0, false, ArgumentKind::Integer};
  // Flags, width and precision are skipped; a '*' is not, so it lands as the conversion character
  // and leaves the conversion invalid, as does any character outside the listed ones, such as n or
  // c.
  std::size_t i = percent + 1;
  while (i < format.size() && std::strchr("-+ #0", format[i])) ++i;
  while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) ++i;
  if (i < format.size() && format[i] == '.') {
    ++i;
    while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) ++i;
  }
  c.lengthBegin = i;
  if (format.substr(i, 3) == "I64") {
    i += 3;
  } else {
    while (i < format.size() && std::strchr("hlLqjzt", format[i])) ++i;
  }
  // A format ending inside a conversion, such as a lone trailing %, stays invalid.
  if (i >= format.size()) return c;
  c.typeAt = i;
  const char type = format[i];
  if (std::strchr("diouxX", type)) {
    c.kind = ArgumentKind::Integer;
    c.valid = true;
  } else if (type == 's') {
    c.kind = ArgumentKind::Text;
    // Texts and reals take no length modifier; integers take any, since RewriteIntegerLengths
    // replaces it.
    c.valid = c.lengthBegin == i;
  } else if (std::strchr("fFeEgGaA", type)) {
    c.kind = ArgumentKind::Real;
    c.valid = c.lengthBegin == i;
  }
  return c;
}

template <typename Visit>
bool ForEachConversion(std::string_view format, Visit visit) {
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (i + 1 < format.size() && format[i + 1] == '%') {
      ++i;
      continue;
    }
    const Conversion c = Parse(format, i);
    if (!c.valid || !visit(c)) return false;
    i = c.typeAt;
  }
  return true;
}

}  // namespace

bool ConversionsMatch(std::string_view format, const std::vector<ArgumentKind>& kinds) {
  std::size_t next = 0;
  const bool wellFormed = ForEachConversion(format, [&](const Conversion& c) {
    if (next >= kinds.size() || kinds[next] != c.kind) return false;
    ++next;
    return true;
  });
  // "%d of %s" with Integer, Text matches; with Integer alone the second conversion finds no kind
  // and fails.
  return wellFormed && next == kinds.size();
}

std::string RewriteIntegerLengths(std::string_view format) {
  std::string out;
  std::size_t copied = 0;
  ForEachConversion(format, [&](const Conversion& c) {
    if (c.kind == ArgumentKind::Integer) {
      // "%5ld" becomes "%5lld": the text up to the length is kept and the old length dropped.
      out.append(format.substr(copied, c.lengthBegin - copied));
      out += "ll";
      copied = c.typeAt;
    }
    return true;
  });
  out.append(format.substr(copied));
  return out;
}

}  // namespace language_format

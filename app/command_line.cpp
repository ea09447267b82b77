/*
 * Matches only the exact texts -S or -s; spaces or extra arguments fail.
 */
#include "app/command_line.h"

bool IsSilentStartSwitch(std::string_view arguments) {
  return arguments == "-S" || arguments == "-s";
}

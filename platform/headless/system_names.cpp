// HEADLESS BACKEND: no Windows headers, no operating-system services.
//
// The simulated machine's computer name and environment.
#include <algorithm>
#include <cctype>

#include "platform/headless/kernel.h"
#include "platform/headless/machine.h"
#include "platform/system_names.h"

namespace plat {

std::string ComputerName() {
  auto lock = headless::Kernel::Get().Acquire();
  return headless::Machine::Get().computerName;
}

std::string ExpandEnvironmentText(const char* text) {
  std::string out;
  if (!text) return out;
  const std::string in = text;
  auto lock = headless::Kernel::Get().Acquire();
  const auto& environment = headless::Machine::Get().environment;
  std::size_t at = 0;
  while (at < in.size()) {
    const std::size_t open = in.find('%', at);
    const std::size_t close = open == std::string::npos ? open : in.find('%', open + 1);
    if (close == std::string::npos) {
      out += in.substr(at);
      break;
    }
    std::string name = in.substr(open + 1, close - open - 1);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    out += in.substr(at, open - at);
    const auto value = environment.find(name);
    if (value != environment.end()) {
      out += value->second;
      at = close + 1;
    } else {
      // Not set: the text stays, and its closing sign may open the next name.
      out += in.substr(open, close - open);
      at = close;
    }
  }
  return out;
}

}  // namespace plat

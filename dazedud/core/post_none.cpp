// Posting where the library has no window manager of its own to post
// through (the Linux build): only a host given by a test can post.
#include "dazedud/core/host.h"

namespace dz {

bool PostToSystemWindow(void*, std::uint32_t, std::uintptr_t, std::intptr_t) { return false; }

}  // namespace dz

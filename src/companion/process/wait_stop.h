#pragma once
// A reason for a wait to end before its deadline, for the waits that are
// one poll() on events: a descriptor that becomes readable when the reason
// may have come, and the check whether it has (which reads away what made
// the descriptor readable).

#include <functional>

namespace lumbra::companion {

struct WaitStop {
  int fd = -1;
  std::function<bool()> came;
};

}  // namespace lumbra::companion

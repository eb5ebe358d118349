#pragma once
// The opens of one file by any process, as inotify reports them on its
// folder: every file that has the name counts, also one renamed into its
// place meanwhile. Each open is followed by its close, so the kernel never
// merges two opens into one event.

#include <sys/inotify.h>

#include <cstring>
#include <string>

#include "common/fd.h"

namespace lumbra::companion {

class OpensOf {
 public:
  explicit OpensOf(const std::string& path)
      : watch_(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)), name_(path.substr(path.rfind('/') + 1)) {
    ::inotify_add_watch(watch_.get(), path.substr(0, path.rfind('/')).c_str(),
                        IN_OPEN | IN_CLOSE_NOWRITE | IN_CLOSE_WRITE);
  }
  std::size_t count() {
    alignas(inotify_event) char events[4096];
    for (ssize_t got; (got = ::read(watch_.get(), events, sizeof events)) > 0;) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if ((event->mask & IN_OPEN) != 0 && event->len > 0 && name_ == event->name) ++opens_;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return opens_;
  }

 private:
  Fd watch_;
  std::string name_;
  std::size_t opens_ = 0;
};

}  // namespace lumbra::companion

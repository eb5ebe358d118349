// lumbra-sync: runs lumbra-kobo for the e-reader's menu and answers with a
// dialog of at most 500 bytes; the tool's whole output goes to
// lumbra-sync.log beside it. Always exits 0 so that the menu shows the text.

#include <malloc.h>
#include <signal.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "common/no_secrets_out.h"
#include "companion/menu/menu_choice.h"
#include "companion/process/child_exits.h"
#include "config/config_file.h"

int main(int argc, char** argv) {
  lumbra::keep_secrets_in_process();
  ::signal(SIGPIPE, SIG_IGN);
  // What started the companion may have left SIGCHLD blocked or ignored;
  // its waits for the tool and the lock's helper are woken by it.
  lumbra::companion::ready_for_child_waits();
  // The large buffers of a run (an answer add-books judges, the tool's facts,
  // the state file) are mapped and given back whole when they are let go:
  // glibc's threshold would otherwise rise past them after the first, and
  // the next would stay on the heap, each search adding to the peak.
  ::mallopt(M_MMAP_THRESHOLD, 1 << 20);
  std::string dialog;
  try {
    const auto self = lumbra::running_program_path();
    std::string dir = ".";
    if (self && self->rfind('/') != std::string::npos) dir = self->substr(0, self->rfind('/'));
    if (dir.empty()) dir = "/";
    dialog = lumbra::companion::run_menu_choice(dir, std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& error) {
    dialog = "Lumbra: lumbra-sync failed: ";
    dialog.append(error.what()).append("\n");
  }
  std::fputs(dialog.c_str(), stdout);
  return 0;
}

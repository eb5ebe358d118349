#include "companion/front.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "common/fill.h"
#include "companion/run_files.h"
#include "companion/runner.h"
#include "companion/unmatched.h"
#include "companion/wifi.h"
#include "companion/words.h"
#include "utf8/utf8.h"

namespace lumbra::companion {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::int64_t kConfirmSeconds = 120;
constexpr const char* kStateShownPath = ".adds/LumbraSync/lumbra-sync.unmatched.json";
constexpr const char* kNoWifi =
    "Lumbra: Wi-Fi is not connected, so nothing was sent. Turn on Wi-Fi, connect to a network and try again. "
    "Nothing is lost: the next sync sends everything.\n";

std::int64_t now_seconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

std::int64_t env_seconds(const char* name, std::int64_t fallback) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return fallback;
  char* end = nullptr;
  const long parsed = std::strtol(value, &end, 10);
  return (*end == '\0' && parsed >= 0 && parsed < 100000) ? parsed : fallback;
}

bool exists(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

bool copy_file(const std::string& from, const std::string& to) {
  auto text = read_small_file(from, 1 << 20);
  if (!text) return false;
  const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok = ::write(fd, text->data(), text->size()) == static_cast<ssize_t>(text->size());
  return ::close(fd) == 0 && ok;
}

std::string still_going(const RunFiles& files) {
  const LockInfo info = read_lock_info(files);
  const std::string since = info.started_text.substr(info.started_text.rfind(' ') + 1);
  return fill("Lumbra: the run \"{}\" started at {} is still going. It is ended after {} at the latest. Choose "
              "Lumbra last result later to see how it went.\n",
              {info.command, since, duration_words(max_run_seconds(files))});
}

std::string join(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// A note about the run before, when the bound ended it.
std::string previous_note(const RunFiles& files) {
  const auto header = read_log_header(files.log());
  if (!header || !header->stopped_after) return {};
  return fill("(The run before got no answer from the server within {} and was ended.)",
              {duration_words(*header->stopped_after)});
}

// The first add-books tap lists and asks for a second; nothing is sent.
// Returns the dialog, or nothing when this tap is the confirming one.
std::optional<std::string> add_books_first_tap(const RunFiles& files) {
  auto state = read_state_file(files.state());
  if (!state) {
    // A sync never replaces this file: it also holds the books added before,
    // and without them those could be created a second time.
    return fill("Lumbra add books: nothing was added. {} cannot be read ({}). It also records the books added "
                "before, so a sync does not replace it. Connect the Kobo to a computer and delete that file; then "
                "choose Lumbra sync, check in the Lumbra app that the books it names are not there yet, and add "
                "them.\n",
                {kStateShownPath, cut_to(squeeze(utf8::decode_lossy(state.error())), 60)});
  }
  if (!exists(files.state())) return std::string("Lumbra add books: there was no sync yet. Choose Lumbra sync first.\n");
  const auto books = books_to_add(*state);
  if (books.empty()) return std::string("Lumbra add books: the last sync left no unmatched books to add.\n");
  const std::int64_t now = now_seconds();
  if (state->armed_at && now >= *state->armed_at && now - *state->armed_at <= kConfirmSeconds) return std::nullopt;
  state->armed_at = now;
  if (auto written = write_state_file(files.state(), *state); !written) {
    return fill("Lumbra add books: {}.\n", {written.error()});
  }
  const std::string head = fill("Lumbra add books: to add {} to your Lumbra library, choose Lumbra add unmatched "
                                "books again within two minutes: ",
                                {plural(static_cast<std::int64_t>(books.size()), "book")});
  std::string list;
  std::size_t shown = 0;
  for (const auto& book : books) {
    const std::string next = (shown == 0 ? "" : "; ") + cut_to(book.title, 80);
    if (head.size() + list.size() + next.size() + 20 > kDialogLimit) break;
    list += next;
    ++shown;
  }
  if (shown < books.size()) list += fill(" and {} more", {std::to_string(books.size() - shown)});
  return head + list + ".\n";
}

// The log of a run that recorded its result is kept as the previous log; one
// that ended without (cut off, or its log could not be finished) is not
// worth keeping over it.
bool log_worth_keeping(const RunFiles& files) {
  const auto header = read_log_header(files.log());
  return !header || header->exit_status.has_value();
}

std::string dialog_for(const std::string& dir, const std::vector<std::string>& arguments) {
  const auto started_clock = Clock::now();
  const std::int64_t started = now_seconds();
  const RunFiles files{dir};
  const std::string command = join(arguments);
  const bool add_books = command == "add-books";
  if (command == "--last") return last_result_dialog(files, "", started);
  if (arguments.empty()) {
    return "Lumbra: lumbra-sync needs a choice: sync, sync --dry-run, ping, --last or add-books.\n";
  }
  if (command != "sync" && command != "sync --dry-run" && command != "ping" && !add_books) {
    return fill("Lumbra: \"{}\" is not a choice of lumbra-sync; it takes sync, sync --dry-run, ping, --last or "
                "add-books.\n",
                {cut_to(squeeze(utf8::decode_lossy(command)), 60)});
  }
  if (::access(files.tool().c_str(), X_OK) != 0) {
    return fill("Lumbra: the program {} is missing or not executable.\n", {files.tool()});
  }
  if (!exists(files.config()) && exists(files.config_template())) {
    if (!copy_file(files.config_template(), files.config())) {
      return fill("Lumbra: cannot create {} from config.ini.example.\n", {files.config()});
    }
    return "Lumbra: created your settings file .adds/LumbraSync/config.ini. Put your sync token in it: connect the "
           "Kobo to a computer, open that file in a text editor, and on the line \";authorization = lmb_...\" remove "
           "the \";\" and write your token from the Lumbra app (Settings \u2192 Kobo sync) in place of lmb_..., "
           "without quotes. Then choose Lumbra ping.\n";
  }

  if (!take_lock(files)) {
    if (lock_holder_alive(files, max_run_seconds(files), started)) return still_going(files);
    release_lock(files);  // left by a run that was cut off, for instance by a restart
    if (!take_lock(files)) return fill("Lumbra: cannot create {}.\n", {files.lock()});
  }
  const std::string started_text = local_time_text(started);
  write_lock_info(files, {static_cast<long>(::getpid()), started, started_text, command});

  if (add_books) {
    if (auto dialog = add_books_first_tap(files)) {
      release_lock(files);
      return *dialog;
    }
  }

  const auto budget = std::chrono::seconds(env_seconds("LUMBRA_SYNC_WAIT", 7));
  const auto deadline = started_clock + budget;
  if (command != "sync --dry-run") {
    // The menu's Wi-Fi action does not wait for the connection; leave time
    // for the run itself.
    auto wifi_wait = std::chrono::seconds(env_seconds("LUMBRA_WIFI_WAIT", 5));
    if (wifi_wait > budget - 2s) wifi_wait = std::max(budget - 2s, std::chrono::seconds(0));
    const NetworkPlaces places = network_places_from_environment();
    const auto wifi_deadline = Clock::now() + wifi_wait;
    while (!network_usable(places)) {
      if (Clock::now() >= wifi_deadline) {
        release_lock(files);
        return kNoWifi;
      }
      std::this_thread::sleep_for(200ms);
    }
  }

  const std::string note = previous_note(files);
  const bool rotate = exists(files.log()) && log_worth_keeping(files);
  if (rotate && std::rename(files.log().c_str(), files.previous_log().c_str()) != 0) {
    release_lock(files);
    return fill("Lumbra: cannot keep the last log as {}; nothing was run.\n", {files.previous_log()});
  }
  if (auto written = replace_file(files.log(), "$ lumbra-kobo " + command + "\nstarted: " + started_text +
                                                   "\nstill running\n");
      !written) {
    if (rotate) std::rename(files.previous_log().c_str(), files.log().c_str());
    release_lock(files);
    return fill("Lumbra: cannot write the log {}; nothing was run.\n", {files.log()});
  }

  const RunRequest request{arguments, max_run_seconds(files), started_text};
  std::fflush(nullptr);
  const pid_t runner = ::fork();
  if (runner < 0) {
    release_lock(files);
    return "Lumbra: cannot start the run in the background.\n";
  }
  if (runner == 0) {
    // Detached from the menu, so that it goes on when the dialog gives up;
    // the dialog's pipe must not wait for it.
    ::setsid();
    // The tool runs in the add-on folder, as from the launcher before.
    if (::chdir(files.dir.c_str()) != 0) {
      release_lock(files);
      ::_exit(1);
    }
    const int null = ::open("/dev/null", O_RDWR);
    for (int fd = 0; fd < 3; ++fd) ::dup2(null, fd);
    write_lock_info(files, {static_cast<long>(::getpid()), started, started_text, command});
    // The C library in the tool sends the IPv4 and IPv6 name queries together
    // with sendmmsg(), which kernels before 3.0 (older Kobo models) lack.
    const char* options = std::getenv("RES_OPTIONS");
    const std::string res_options = options && *options ? std::string(options) + " single-request" : "single-request";
    ::setenv("RES_OPTIONS", res_options.c_str(), 1);
    run_in_background(files, request);
    ::_exit(0);
  }

  while (exists(files.lock()) && Clock::now() < deadline) std::this_thread::sleep_for(100ms);
  if (exists(files.lock())) {
    std::string text = fill("Lumbra: \"{}\" is still running in the background and is ended after {} at the "
                            "latest. Choose Lumbra last result later to see how it went.\n",
                            {command, duration_words(request.bound_seconds)});
    return note.empty() ? text : note + "\n" + text;
  }
  return last_result_dialog(files, note, now_seconds());
}

}  // namespace

std::string run_menu_choice(const std::string& dir, const std::vector<std::string>& arguments) {
  // Whatever went into it (an argument, a file's bytes), the menu shows valid
  // UTF-8 within its limit.
  std::string dialog = utf8::decode_lossy(dialog_for(dir, arguments));
  if (dialog.size() > kDialogLimit) dialog = cut_to(dialog, kDialogLimit - 1) + "\n";
  return dialog;
}

}  // namespace lumbra::companion

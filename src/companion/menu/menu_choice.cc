#include "companion/menu/menu_choice.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <expected>
#include <optional>
#include <variant>

#include "common/ascii.h"
#include "common/fd.h"
#include "common/fill.h"
#include "companion/add_books/add_books.h"
#include "companion/run/background_run.h"
#include "companion/words/config_advice.h"
#include "companion/auto/auto_sync.h"
#include "companion/disk/automatic_record.h"
#include "companion/disk/durable_file.h"
#include "companion/disk/fingerprint.h"
#include "companion/network/network_wait.h"
#include "companion/auto/on_wifi.h"
#include "companion/disk/run_files.h"
#include "companion/disk/kobo_settings.h"
#include "companion/disk/run_lock.h"
#include "companion/disk/run_log.h"
#include "companion/run/lost_run.h"
#include "companion/run/runner.h"
#include "companion/tool/run_settings.h"
#include "companion/words/sentences_menu.h"
#include "companion/words/sentences_network.h"
#include "companion/words/summary.h"
#include "companion/network/wifi.h"
#include "companion/words/words.h"
#include "facts/config_facts.h"
#include "utf8/utf8.h"

namespace lumbra::companion {
namespace {

using namespace std::chrono_literals;

// A whole dialog of one sentence: the sentence and the line feed that ends it.
std::string dialog_line(std::string_view sentence) { return std::string(sentence) + "\n"; }

std::string no_wifi() { return dialog_line(network_sentences().wifi_not_connected); }

std::int64_t env_seconds(const char* name, std::int64_t fallback) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return fallback;
  char* end = nullptr;
  const long parsed = std::strtol(value, &end, 10);
  return (*end == '\0' && parsed >= 0 && parsed < 100000) ? parsed : fallback;
}

std::string still_going(const RunFiles& files) {
  const LockInfo info = read_lock_info(files.lock());
  // One time format in every dialog: the clock, "10:00".
  const std::string since = clock_of(info.started_text);
  if (info.command.empty()) {
    return dialog_line(menu_sentences().another_run_going);
  }
  return dialog_line(
      fill(menu_sentences().run_still_going,
           {run_name(info.command), since, duration_words(whole_seconds(read_run_settings(files).bound))}));
}

std::string nothing_run(int error) { return dialog_line(fill(menu_sentences().nothing_run, {storage_cause(error)})); }

// A note about the run before, when the bound ended it.
std::string previous_note(const std::optional<LogHeader>& header) {
  if (!header || !header->stopped_after) return {};
  return fill(menu_sentences().previous_bound, {duration_words(*header->stopped_after)});
}

// The last run's result as the lock (taken, or refused) allows it.
std::string result_under(const RunFiles& files, const std::expected<RunLock, LockRefusal>& lock) {
  if (!lock && lock.error().held) return still_going(files);
  // Read once: the lost run and the result are told from the same log.
  LastLog last = read_last_log(files);
  if (lock) {
    if (auto lost = note_lost_run(files, last); !lost.empty()) return compose_dialog("", lost, files.log());
  }
  const std::optional<LogHeader>& header = last.header;
  // The automatic runs that sent nothing since the log's run, in one line
  // after it: the last run that did something stays first.
  const auto notes = automatic_notes_after(files, header ? header->run : std::nullopt);
  if (!header && notes.empty()) {
    return dialog_line(menu_sentences().nothing_run_yet);
  }
  if (header && !header->exit_status && !header->cut_off) {
    return dialog_line(fill(menu_sentences().no_result_recorded, {run_name(header->command), files.log()}));
  }
  std::string head;
  if (header) {
    for (const auto& line : header->summary) head += (head.empty() ? "" : "\n") + line;
    // A tap that stopped before a run (Wi-Fi down, a token that cannot
    // work) leaves no log: the moment says how old this result is. An
    // automatic run's summary starts with its moment already.
    if (!header->automatic && !head.empty()) {
      head += "\n" + fill(menu_sentences().result_of_run_at, {moment_of(header->started)});
    }
  }
  const std::string notes_line = automatic_notes_line(notes);
  if (notes_line.empty()) return compose_dialog("", head, files.log());
  if (head.empty()) return compose_dialog("", notes_line, files.automatic_record());
  // The notes take the room the head leaves, and at least a third of it
  // when both do not fit; the head, what its own run did, the rest.
  const std::size_t room = head_room("", files.log());
  const std::size_t left = room > head.size() + 1 ? room - head.size() - 1 : 0;
  const std::string notes_shown = cut_between_sentences(notes_line, std::max(left, room / 3));
  const std::size_t head_left = room > notes_shown.size() + 1 ? room - notes_shown.size() - 1 : 0;
  return compose_dialog("", cut_between_sentences(head, head_left) + "\n" + notes_shown, files.log());
}

std::string last_result(const RunFiles& files) { return result_under(files, RunLock::take(files.lock())); }

// Waits for the run's dialog head on `from` until `deadline`: the head, or
// nothing when the time is up (the run goes on) or the run ended without one.
struct Awaited {
  bool ended = false;
  std::string head;
};

Awaited await_head(const Fd& from, SteadyClock::time_point deadline) {
  Awaited awaited;
  char buffer[4096];
  while (true) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
    if (left <= 0ms) return awaited;
    pollfd fd{from.get(), POLLIN, 0};
    const int ready = ::poll(&fd, 1, static_cast<int>(left.count()));
    if (ready <= 0) continue;
    const ssize_t got = ::read(from.get(), buffer, sizeof buffer);
    if (got < 0) continue;
    if (got == 0) {
      awaited.ended = true;
      return awaited;
    }
    awaited.head.append(buffer, static_cast<std::size_t>(got));
  }
}

std::string make_config(const RunFiles& files) {
  // The reader's own settings under a name the tool does not read: making a
  // second file would hide them for good.
  const MenuSentences& say = menu_sentences();
  if (const std::string stray = settings_file_under_another_name(files.dir); !stray.empty()) {
    return dialog_line(fill(say.settings_under_other_name, {stray, stray}));
  }
  const auto text = read_small_file(files.config_template(), 1 << 20);
  if (!text) return dialog_line(fill(say.template_unreadable, {files.config_template()}));
  if (auto made = create_whole(files.config(), *text); !made) {
    return dialog_line(fill(say.settings_not_made, {storage_cause(made.error().error)}));
  }
  return dialog_line(say.settings_made);
}

// --- parse: the menu's choice ---------------------------------------------------------

enum class Choice { Sync, DryRun, Ping, AddBooks, Last, OnWifi, AutoSyncOn, AutoSyncOff };

// The choice the arguments name, or the dialog for arguments that name none.
std::variant<Choice, std::string> parse_choice(const std::vector<std::string>& arguments) {
  const MenuSentences& say = menu_sentences();
  if (arguments.empty()) return dialog_line(fill(say.needs_choice, {say.choices}));
  const std::string command = join(arguments);
  constexpr std::pair<std::string_view, Choice> kNames[] = {
      {"sync", Choice::Sync},           {"sync --dry-run", Choice::DryRun},        {"ping", Choice::Ping},
      {"add-books", Choice::AddBooks},  {"--last", Choice::Last},                  {"on-wifi", Choice::OnWifi},
      {"auto-sync on", Choice::AutoSyncOn}, {"auto-sync off", Choice::AutoSyncOff},
  };
  for (const auto& [name, choice] : kNames) {
    if (command == name) return choice;
  }
  return dialog_line(fill(say.not_a_choice, {cut_to(squeeze(utf8::decode_lossy(command)), 60), say.choices}));
}

// --- decide: whether a run can start, and what the dialog notes first ----------------

// Why no run can start, or nothing when it can.
std::optional<std::string> cannot_start(const RunFiles& files) {
  if (::access(files.tool().c_str(), X_OK) != 0) {
    return dialog_line(fill(menu_sentences().tool_missing, {files.tool()}));
  }
  if (!path_exists(files.config()) && path_exists(files.config_template())) return make_config(files);
  return std::nullopt;
}

// 127.0.0.1 and the rest of 127.0.0.0/8 as an address, not a name that
// starts the same way ("127.0.0.1.example.com" is some other machine).
bool is_ipv4_loopback(std::string_view host) {
  if (!host.starts_with("127.")) return false;
  int dots = 0;
  for (const char c : host) {
    if (c == '.') {
      ++dots;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return dots == 3;
}

// server_url in plain http to another machine: the token and the reading
// cross the network readable by anyone on the way.
std::string plain_http_note(const ConfigReading& reading) {
  const std::string& url = reading.config.server_url;
  if (url.size() < 7 || !equals_ignoring_ascii_case(std::string_view(url).substr(0, 7), "http://")) return {};
  const std::string host = facts::url_host(url);
  if (host == "localhost" || is_ipv4_loopback(host) || host == "[::1]") return {};
  return fill(menu_sentences().plain_http, {cut_to(host, 80)});
}

// What the dialog says before the run's own result: a run lost before, the
// result of the run before, a bound that is not a number, a server_url in
// plain http.
std::string notes_before(const RunFiles& files, const RunSettings& settings, LastLog& last) {
  std::string note = note_lost_run(files, last);
  if (note.empty()) note = previous_note(last.header);
  if (!settings.bound_note.empty()) note += (note.empty() ? "" : "\n") + settings.bound_note;
  if (const std::string plain = plain_http_note(settings.reading); !plain.empty()) {
    note += (note.empty() ? "" : "\n") + plain;
  }
  return note;
}

// Waits (within the menu's budget, leaving time for the run) for Wi-Fi; the
// menu's Wi-Fi action does not wait for the connection itself.
bool wifi_ready(std::chrono::seconds budget) {
  auto wifi_wait = std::chrono::seconds(env_seconds("LUMBRA_WIFI_WAIT", 5));
  if (wifi_wait > budget - 2s) wifi_wait = std::max(budget - 2s, std::chrono::seconds(0));
  return wait_for_network(network_places_from_environment(), SteadyClock::now() + wifi_wait) == NetworkWait::Usable;
}

// --- act: the run in the background, and its head for the dialog --------------------

// The dialog once the run is started: its head when it arrives in time.
std::string dialog_of_run(const RunFiles& files, BackgroundRun run, SteadyClock::time_point deadline,
                          const std::string& note, const RunRequest& request) {
  const Awaited awaited = await_head(run.head, deadline);
  if (!awaited.ended) {
    return dialog_line(fill(menu_sentences().running_in_background,
                     {run_name(request.header.command), duration_words(request.bound_seconds())}));
  }
  if (awaited.head.empty()) {
    // The run ended without its head (it was killed): the program it ran
    // may still be letting go of the lock.
    return result_under(files, RunLock::take_within(files.lock(), deadline));
  }
  return compose_dialog(note, awaited.head, files.log());
}

std::string dialog_for(const std::string& dir, const std::vector<std::string>& arguments) {
  const auto started_clock = SteadyClock::now();
  const std::int64_t started = now_seconds();
  const RunFiles files{dir};
  const auto parsed = parse_choice(arguments);
  if (const auto* refused = std::get_if<std::string>(&parsed)) return *refused;
  const Choice choice = std::get<Choice>(parsed);
  switch (choice) {
    case Choice::Last: return last_result(files);
    case Choice::OnWifi: start_on_wifi(files); return "";
    case Choice::AutoSyncOn: return switch_auto_sync_on(files);
    case Choice::AutoSyncOff: return switch_auto_sync_off(files);
    default: break;
  }
  if (auto refused = cannot_start(files)) return *refused;

  auto taken = RunLock::take(files.lock());
  if (!taken) return taken.error().held ? still_going(files) : nothing_run(taken.error().error);
  RunLock lock(std::move(*taken));
  const std::string command = join(arguments);
  const std::string started_text = local_time_text(started);
  lock.write_info({static_cast<long>(::getpid()), started, started_text, command});

  // config.ini as the tool will read it, once: for the notes, the token
  // check, the bound and whatever the run needs of it.
  RunSettings settings = read_run_settings(files);
  const ConfigReading& reading = settings.reading;
  // The log's header, once, for the notes, the run's name and begin_log.
  LastLog last = read_last_log(files);
  const std::string note = notes_before(files, settings, last);
  const auto with_note = [&](const std::string& text) { return note.empty() ? text : note + "\n" + text; };
  if (choice == Choice::AddBooks) {
    if (auto dialog = add_books_first_tap(files, started)) return with_note(*dialog);
  }
  if (choice != Choice::DryRun) {
    // Decided here when certain: the server would only refuse it, and a new
    // token pasted the same way would be refused too.
    const std::string fault = certain_token_fault(facts::config_facts(reading), run_name(command));
    if (!fault.empty()) return with_note(fault);
  }
  const auto budget = std::chrono::seconds(env_seconds("LUMBRA_SYNC_WAIT", 7));
  if (choice != Choice::DryRun && !wifi_ready(budget)) return with_note(no_wifi());

  LogHeader header;
  header.command = command;
  header.started = started_text;
  header.run = new_run_name(last.header, started);
  std::expected<LogBegun, WriteFailure> begun;
  {
    // What the run begins with reaches the storage with one sync of the
    // folder: its log and, for a sync (which may reach the server whatever
    // its outcome), the fingerprint of an earlier one forgotten.
    const FolderSyncBatch batch;
    begun = begin_log(files, header, last);
    if (begun && choice == Choice::Sync) (void)forget_fingerprint(files);
  }
  if (!begun) return with_note(nothing_run(begun.error().error));
  const std::chrono::milliseconds bound = settings.bound;
  const RunRequest request{arguments,        std::move(settings), bound, header, std::move(*begun), &lock,
                           std::nullopt, head_room(note, files.log())};
  auto run = start_background_run(files, request, lock);
  if (!run) return with_note(dialog_line(menu_sentences().cannot_start_background));
  // The run holds the lock now; this process lets go of its share.
  lock.let_go();
  return dialog_of_run(files, std::move(*run), started_clock + budget, note, request);
}

}  // namespace

std::string run_menu_choice(const std::string& dir, const std::vector<std::string>& arguments) {
  // Once per run, before anything is said: the Kobo's language.
  speak_kobo_language(RunFiles{dir});
  // Whatever went into it (an argument, a file's bytes), the menu shows valid
  // UTF-8 within its limit.
  std::string dialog = utf8::decode_lossy(dialog_for(dir, arguments));
  const bool switch_choice = !arguments.empty() && (arguments[0] == "auto-sync" || arguments[0] == "on-wifi");
  if (!switch_choice && !dialog.empty()) {
    if (const std::string lost = auto_sync_lost_line(RunFiles{dir}); !lost.empty()) dialog = lost + "\n" + dialog;
  }
  if (dialog.size() > kDialogLimit) dialog = cut_to_bytes(dialog, kDialogLimit - 1) + "\n";
  return dialog;
}

}  // namespace lumbra::companion

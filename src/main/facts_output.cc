/*
 * Reports the run's facts as one JSON line on a descriptor named by the environment.
 * from_environment checks the descriptor and starts recording, set_command notes the command, and
 * finish fills in outcome, message and configuration, writes the line and closes the descriptor.
 * When no usable descriptor was given, fd_ stays -1 and finish returns at once.
 */
#include "main/facts_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "common/dispatch.h"
#include "config/config_file.h"
#include "config/config_reading.h"
#include "facts/config_facts.h"
#include "facts/recording.h"

namespace lumbra {
namespace {

// The first `limit` bytes of `text`, never ending inside a character.
std::string cut_at_character(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  // text[keep] is the first byte dropped. While it is a UTF-8 continuation byte the cut lies
  // inside a character and moves back: for "aé" (3 bytes) and a limit of 2, keep goes from 2 to 1
  // and "a" remains.
  std::size_t keep = limit;
  while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
  return std::string(text.substr(0, keep));
}

void write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    // An error drops the rest silently, so the run's own result does not depend on the facts'
    // reader.
    if (written <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

FactsOutput FactsOutput::from_environment() {
  FactsOutput output;
  const char* value = std::getenv(std::string(facts::kFactsFdVariable).c_str());
  if (value == nullptr) return output;
  char* end = nullptr;
  // strtol reports overflow through errno and does not clear it on success, so an older value
  // would look like a failure.
  errno = 0;
  const long fd = std::strtol(value, &end, 10);
  // Refuses an empty value, trailing characters such as "5x", the standard descriptors 0 to 2 and
  // numbers above 1024.
  if (errno != 0 || end == value || *end != '\0' || fd <= 2 || fd > 1024) return output;
  // F_GETFD fails when the descriptor is not open.
  if (::fcntl(static_cast<int>(fd), F_GETFD) < 0) return output;
  output.fd_ = static_cast<int>(fd);
  facts::start_recording();
  return output;
}

void FactsOutput::set_command(const Command& command) {
  if (facts::ToolFacts* facts = facts::recording()) facts->command = command_name(command);
}

void FactsOutput::finish(const std::optional<std::string_view>& error, std::optional<facts::Outcome> outcome) {
  facts::ToolFacts* facts = facts::recording();
  if (fd_ < 0 || facts == nullptr) return;
  if (!error) {
    facts->outcome = facts::Outcome::Success;
  } else {
    // The caller's outcome wins, then the one recorded during the run, then plain Failed.
    facts->outcome = outcome.value_or(facts::recorded_outcome().value_or(facts::Outcome::Failed));
    facts->message = cut_at_character(*error, facts::kMessageLimit);
  }
  // The reading the tool's configuration came from, read again with its
  // diagnosis; the facts never hold the token itself.
  facts->config = facts::config_facts(read_config_reading(config_candidates(running_program_path())));
  write_all(fd_, facts::to_json(*facts) + "\n");
  ::close(fd_);
  // Makes a second finish do nothing, so the facts are not written twice or sent to a reused
  // descriptor number.
  fd_ = -1;
}

std::string command_name(const Command& command) {
  return std::visit(Dispatch{
                        [](const SyncArgs& args) { return std::string(args.dry_run ? "sync --dry-run" : "sync"); },
                        [](const PingArgs&) { return std::string("ping"); },
                        [](const SearchArgs&) { return std::string("search"); },
                        [](const CreateBookArgs&) { return std::string("create-book"); },
                        [](const LinkArgs&) { return std::string("link"); },
                    },
                    command);
}

}  // namespace lumbra

#include "companion/disk/automatic_record.h"

#include "common/fill.h"
#include "companion/words/sentences_auto_sync.h"
#include "companion/words/words.h"

namespace lumbra::companion {
namespace {

std::string log_name(const std::optional<std::int64_t>& run) { return run ? std::to_string(*run) : std::string(); }

std::vector<AutomaticNote> read_notes(const RunFiles& files) {
  std::vector<AutomaticNote> notes;
  const std::string text = read_small_file(files.automatic_record(), 64 * 1024).value_or("");
  for (const std::string& line : split_lines(text)) {
    const std::size_t first = line.find('\t');
    const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
    if (second == std::string::npos) continue;
    notes.push_back({line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1)});
  }
  return notes;
}

}  // namespace

WriteResult add_automatic_note(const RunFiles& files, const LogHeader& header, const std::string& why) {
  std::vector<AutomaticNote> notes = read_notes(files);
  const auto log = read_log_header(files.log());
  // On one line without tabs, which would end the note's fields.
  notes.push_back({log ? log_name(log->run) : std::string(), header.started, squeeze(why)});
  const std::size_t skip = notes.size() > kAutomaticRecordLines ? notes.size() - kAutomaticRecordLines : 0;
  std::string text;
  for (std::size_t i = skip; i < notes.size(); ++i) {
    text += notes[i].after + "\t" + notes[i].started + "\t" + notes[i].why + "\n";
  }
  return write_whole(files.automatic_record(), text);
}

std::vector<AutomaticNote> automatic_notes_after(const RunFiles& files, const std::optional<std::int64_t>& after) {
  std::vector<AutomaticNote> since;
  for (AutomaticNote& note : read_notes(files)) {
    if (note.after == log_name(after)) since.push_back(std::move(note));
  }
  return since;
}

std::string automatic_notes_line(const std::vector<AutomaticNote>& notes) {
  if (notes.empty()) return {};
  const AutomaticNote& last = notes.back();
  if (notes.size() == 1) {
    return fill(auto_sync_sentences().one_sent_nothing, {moment_of(last.started), last.why});
  }
  return fill(auto_sync_sentences().some_sent_nothing.of(static_cast<std::int64_t>(notes.size())),
              {std::to_string(notes.size()), moment_of(last.started), last.why});
}

}  // namespace lumbra::companion

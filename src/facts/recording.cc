#include "facts/recording.h"

#include <memory>

namespace lumbra::facts {
namespace {

struct Recording {
  ToolFacts facts;
  std::optional<Outcome> outcome;
};

// One process, one run: the tool is single-threaded on this path.
std::unique_ptr<Recording>& current() {
  static std::unique_ptr<Recording> recording;
  return recording;
}

}  // namespace

ToolFacts* recording() { return current() ? &current()->facts : nullptr; }

void start_recording() { current() = std::make_unique<Recording>(); }

void record_outcome(Outcome outcome) {
  if (current() && !current()->outcome) current()->outcome = outcome;
}

std::optional<Outcome> recorded_outcome() { return current() ? current()->outcome : std::nullopt; }

}  // namespace lumbra::facts

#pragma once
// The facts this process records about its run, for whoever asked for them
// (see tool_facts.h). Recording is off unless the entry turns it on; the
// places where a run fails add what they know, and cost nothing when off.

#include "facts/tool_facts.h"

namespace lumbra::facts {

/// The facts being recorded, or null when nobody asked for them.
ToolFacts* recording();

/// Turns recording on with empty facts (the entry, once).
void start_recording();

/// Sets the outcome when recording. The first failure recorded stands: the
/// place nearest the cause records first, callers further up only fill a
/// gap.
void record_outcome(Outcome outcome);

/// The outcome recorded so far, if any.
std::optional<Outcome> recorded_outcome();

}  // namespace lumbra::facts

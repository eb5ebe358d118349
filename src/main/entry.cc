#include "main/entry.h"

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "common/no_secrets_out.h"
#include "http/http_runtime.h"
#include "main/console.h"
#include "main/facts_output.h"
#include "main/process_setup.h"
#include "main/run.h"

namespace lumbra {
namespace {

int run_program(const std::vector<std::string>& args, FactsOutput& facts) {
  auto parsed = parse_command_line(args);
  if (auto* exit = std::get_if<CliExit>(&parsed)) {
    if (exit->kind == CliExit::Kind::Help) {
      write_stdout(exit->text);
      facts.finish(std::nullopt);
      return kExitSuccess;
    }
    write_stderr(exit->text);
    facts.finish(exit->text, facts::Outcome::CommandLine);
    return kExitFailure;
  }

  facts.set_command(std::get<Command>(parsed));
  const Status outcome = run(std::get<Command>(parsed));
  if (!outcome) {
    // The message may quote a whole error page: written as it is, not joined.
    write_stderr_line("error: ", outcome.error());
    facts.finish(outcome.error());
    return kExitFailure;
  }
  facts.finish(std::nullopt);
  return kExitSuccess;
}

// The facts of a run that ended by an exception; a failure to write them
// changes nothing of the run's own end.
void finish_facts(FactsOutput& facts, std::string_view message, facts::Outcome outcome) {
  try {
    facts.finish(message, outcome);
  } catch (...) {
  }
}

}  // namespace

int program_entry(int argc, char** argv) {
  keep_secrets_in_process();
  prepare_process();
  FactsOutput facts = FactsOutput::from_environment();

  int status = kExitSuccess;
  // Every failure that is not a message of its own ends here as one "error: "
  // line; the texts are fixed, so nothing of the configuration or of a server
  // answer can appear in them.
  try {
    const std::vector<std::string> args(argv, argv + argc);
    status = run_program(args, facts);
  } catch (const StdoutFailure& failure) {
    write_stderr(std::string("lumbra-kobo: ") + failure.what() + "\n");
    finish_facts(facts, failure.what(), facts::Outcome::InternalFault);
    return kExitInternalFault;
  } catch (const std::bad_alloc&) {
    write_stderr("error: out of memory\n");
    finish_facts(facts, "out of memory", facts::Outcome::OutOfMemory);
    return kExitFailure;
  } catch (const std::length_error&) {
    write_stderr("error: out of memory\n");
    finish_facts(facts, "out of memory", facts::Outcome::OutOfMemory);
    return kExitFailure;
  } catch (...) {
    write_stderr("error: internal failure\n");
    finish_facts(facts, "internal failure", facts::Outcome::Failed);
    return kExitFailure;
  }
  if (status == kExitSuccess) stop_http_runtime();
  return status;
}

}  // namespace lumbra

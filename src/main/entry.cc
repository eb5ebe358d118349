#include "main/entry.h"

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "http/http_runtime.h"
#include "main/console.h"
#include "main/process_setup.h"
#include "main/run.h"

namespace lumbra {
namespace {

int run_program(const std::vector<std::string>& args) {
  auto parsed = parse_command_line(args);
  if (auto* exit = std::get_if<CliExit>(&parsed)) {
    if (exit->kind == CliExit::Kind::Help) {
      write_stdout(exit->text);
      return kExitSuccess;
    }
    write_stderr(exit->text);
    return kExitFailure;
  }

  const Status outcome = run(std::get<Command>(parsed));
  if (!outcome) {
    // The message may quote a whole error page: written as it is, not joined.
    write_stderr_line("error: ", outcome.error());
    return kExitFailure;
  }
  return kExitSuccess;
}

}  // namespace

int program_entry(int argc, char** argv) {
  prepare_process();

  int status = kExitSuccess;
  // Every failure that is not a message of its own ends here as one "error: "
  // line; the texts are fixed, so nothing of the configuration or of a server
  // answer can appear in them.
  try {
    const std::vector<std::string> args(argv, argv + argc);
    status = run_program(args);
  } catch (const StdoutFailure& failure) {
    write_stderr(std::string("lumbra-kobo: ") + failure.what() + "\n");
    return kExitInternalFault;
  } catch (const std::bad_alloc&) {
    write_stderr("error: out of memory\n");
    return kExitFailure;
  } catch (const std::length_error&) {
    write_stderr("error: out of memory\n");
    return kExitFailure;
  } catch (...) {
    write_stderr("error: internal failure\n");
    return kExitFailure;
  }
  if (status == kExitSuccess) stop_http_runtime();
  return status;
}

}  // namespace lumbra

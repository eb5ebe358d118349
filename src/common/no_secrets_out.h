#pragma once
// Keeping the token inside the process. The programs hold the reader's token
// in memory and speak TLS with it; nothing of that may leave the process
// through its environment or a crash.

namespace lumbra {

/// Turns core files off for this process and makes it not dumpable (a crash
/// writes no core, no other process of the same user can read its memory),
/// and removes SSLKEYLOGFILE from the environment, through which TLS
/// libraries write the session secrets to a file. Called first thing in
/// main, before the configuration (and so the token) is read and before any
/// thread starts.
void keep_secrets_in_process();

}  // namespace lumbra

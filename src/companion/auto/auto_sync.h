#pragma once
// The auto sync switch: one udev rule file of our own that runs
// "lumbra-sync on-wifi" when a Wi-Fi network interface is added, and the
// reader's choice kept beside the log, so that a tap can tell when a firmware
// update has removed the rule while the reader still wants it.

#include <string>

#include "companion/disk/run_files.h"

namespace lumbra::companion {

/// The rules folder of the device's udev: LUMBRA_UDEV_RULES_DIR, else
/// /etc/udev/rules.d.
std::string udev_rules_dir();

/// The rule file's path in that folder.
std::string rule_path();

/// Where the rule stands, from one look that every dialog about auto sync
/// takes, so that they never contradict each other: there; not there but the
/// folder can hold it; or not there and the folder missing or not writable.
enum class RulePlace { Present, Missing, Unavailable };
RulePlace rule_place();

/// The rule that runs `program` (an absolute path) with "on-wifi".
std::string rule_text(const std::string& program);

/// The dialogs of "auto-sync on" and "auto-sync off".
std::string switch_auto_sync_on(const RunFiles& files);
std::string switch_auto_sync_off(const RunFiles& files);

/// One line for a manual tap when the reader wants auto sync and its rule is
/// gone: to set it again, or, where the folder can no longer hold it, that it
/// has stopped; empty otherwise.
std::string auto_sync_lost_line(const RunFiles& files);

}  // namespace lumbra::companion

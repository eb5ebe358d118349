/*
 * Stateless helpers for paths and times; clock_of cuts hours and minutes from the text
 * local_time_text makes.
 */
#include "companion/disk/run_files.h"

#include <sys/stat.h>

#include <ctime>

namespace lumbra::companion {

bool path_exists(const std::string& path) {
  // stat follows links, so a link whose target is missing counts as nothing there.
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

std::string folder_of(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // For "/b" the part before the slash is empty, so the root is named outright.
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::int64_t now_seconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

std::string local_time_text(std::int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm parts{};
  ::localtime_r(&time, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

std::string clock_of(const std::string& local_time) {
  const std::size_t space = local_time.rfind(' ');
  const std::string time = space == std::string::npos ? local_time : local_time.substr(space + 1);
  return time.size() >= 5 ? time.substr(0, 5) : time;
}

}  // namespace lumbra::companion

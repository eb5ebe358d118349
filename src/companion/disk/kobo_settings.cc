/*
 * Finds the firmware's settings and the add-on's menu file, and brings the run's words and the
 * menu into the Kobo's language. Each path comes from its environment variable when that is set
 * and not empty, else from the add-on folder's own path. speak_kobo_language puts the language in
 * use before it looks at the menu, so a menu that can't be read or written still leaves the run
 * its words.
 */
#include "companion/disk/kobo_settings.h"

#include <cstdlib>

#include "companion/disk/durable_file.h"
#include "companion/words/kobo_language.h"
#include "companion/words/menu_file.h"

namespace lumbra::companion {
namespace {

// The storage the add-on folder is on: "/mnt/onboard" of
// "/mnt/onboard/.adds/LumbraSync"; "" when the folder is not in ".adds".
std::string storage_of(const std::string& dir) {
  // With a slash left at the end, "/mnt/onboard/.adds/LumbraSync/" would be cut there, and its
  // parent would end in "LumbraSync" instead of ".adds".
  std::string folder = dir;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  const std::size_t slash = folder.rfind('/');
  if (slash == std::string::npos) return {};
  const std::string parent = folder.substr(0, slash);
  constexpr std::string_view kAdds = "/.adds";
  if (!parent.ends_with(kAdds)) return {};
  const std::string storage = parent.substr(0, parent.size() - kAdds.size());
  // For "/.adds/LumbraSync" nothing is left before "/.adds": the root is given as "/", since an
  // empty result already means no storage.
  return storage.empty() ? "/" : storage;
}

std::string from_environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

}  // namespace

std::string kobo_settings_path(const RunFiles& files) {
  if (std::string path = from_environment("LUMBRA_KOBO_SETTINGS"); !path.empty()) return path;
  const std::string storage = storage_of(files.dir);
  if (storage.empty()) return {};
  // The root's own slash is dropped, or the path would start with two.
  return (storage == "/" ? "" : storage) + "/.kobo/Kobo/Kobo eReader.conf";
}

std::string menu_file_path(const RunFiles& files) {
  if (std::string path = from_environment("LUMBRA_MENU_FILE"); !path.empty()) return path;
  const std::string storage = storage_of(files.dir);
  if (storage.empty()) return {};
  return (storage == "/" ? "" : storage) + "/.adds/nm/lumbra_sync";
}

const Language& kobo_language(const RunFiles& files) {
  const std::string path = kobo_settings_path(files);
  if (path.empty()) return english();
  const FileText text = read_small_file(path, kKoboSettingsBound);
  if (!text) return english();
  return language_for_locale(current_locale_in(*text));
}

void speak_kobo_language(const RunFiles& files) {
  const Language& language = kobo_language(files);
  use_language(language);
  const std::string path = menu_file_path(files);
  if (path.empty()) return;
  const FileText menu = read_small_file(path, 64 * 1024);
  if (!menu) return;
  const Language* written = menu_file_language(*menu);
  // Only a file of a language, and only when its labels are not this
  // language's already: no write on every tap.
  if (written == nullptr || &written->catalogue == &language.catalogue) return;
  (void)write_whole(path, menu_file_text(language));
}

}  // namespace lumbra::companion

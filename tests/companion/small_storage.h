#pragma once
// A nearly full storage, as a real device's becomes: a small tmpfs of its own
// mounted over a folder, in a user and mount namespace of a child process (no
// root needed), so the kernel itself refuses what does not fit (ENOSPC), the
// large write as the small one. What a real Kobo's FAT storage does when full
// is simulated this way; its cluster size (4 to 32 KiB) is not.
//
// The scenario runs in that child, and everything it starts runs there too;
// it hands back a text, since a test's assertions cannot cross the process
// boundary. The folder's files are carried over onto the new storage.

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/fd.h"
#include "support/kobo_fixture.h"
#include "support/tool_sandbox.h"

namespace lumbra::companion {

class SmallStorage {
 public:
  /// What became of the scenario: its text, or why it could not run (the
  /// machine allows no user namespaces, for one).
  struct Outcome {
    std::optional<std::string> text;
    std::string refused;
  };

  /// Runs `scenario` in a child whose `dir` is a tmpfs of `size_kib`,
  /// holding the files `dir` held. `fill(free_bytes)` inside the scenario
  /// leaves that much room.
  static Outcome run(const std::string& dir, std::size_t size_kib, const std::function<std::string()>& scenario) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return {std::nullopt, std::strerror(errno)};
    Fd from_child(ends[0]);
    Fd to_parent(ends[1]);
    const pid_t child = ::fork();
    if (child < 0) return {std::nullopt, std::strerror(errno)};
    if (child == 0) {
      from_child.close();
      std::string text;
      int status = 0;
      if (const std::string refused = enter(dir, size_kib); !refused.empty()) {
        text = refused;
        status = 2;
      } else {
        text = scenario();
      }
      for (std::size_t done = 0; done < text.size();) {
        const ssize_t wrote = ::write(to_parent.get(), text.data() + done, text.size() - done);
        if (wrote <= 0) break;
        done += static_cast<std::size_t>(wrote);
      }
      ::_exit(status);
    }
    to_parent.close();
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(from_child.get(), buffer, sizeof buffer)) != 0;) {
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) break;
      text.append(buffer, static_cast<std::size_t>(got));
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status)) return {std::nullopt, "the scenario's process ended by a signal"};
    if (WEXITSTATUS(status) == 2) return {std::nullopt, text};
    return {text, ""};
  }

  /// Fills the storage at `dir` until `free_bytes` are left (rounded to its
  /// block size), with a file of its own.
  static bool fill(const std::string& dir, std::size_t free_bytes) {
    struct statvfs space {};
    if (::statvfs(dir.c_str(), &space) != 0) return false;
    const std::size_t available = static_cast<std::size_t>(space.f_bavail) * space.f_bsize;
    if (available < free_bytes) return available == free_bytes;
    testing::write_file(dir + "/.filler", std::string(available - free_bytes, 'f'));
    return ::statvfs(dir.c_str(), &space) == 0 &&
           static_cast<std::size_t>(space.f_bavail) * space.f_bsize <= free_bytes;
  }

 private:
  static bool write_text(const char* path, const std::string& text) {
    const Fd fd(::open(path, O_WRONLY | O_CLOEXEC));
    return fd && ::write(fd.get(), text.data(), text.size()) == static_cast<ssize_t>(text.size());
  }

  // In the child: its own namespaces, the tmpfs over `dir`, the files back.
  // Empty when done, else why not.
  static std::string enter(const std::string& dir, std::size_t size_kib) {
    namespace fs = std::filesystem;
    struct Kept {
      std::string name;
      std::string bytes;
      fs::perms perms;
      bool folder;
    };
    std::vector<Kept> kept;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      const std::string name = fs::relative(entry.path(), dir).string();
      const bool folder = entry.is_directory();
      kept.push_back({name, folder ? std::string() : testing::read_file_bytes(entry.path().string()),
                      entry.status().permissions(), folder});
    }
    const std::string uid = std::to_string(::getuid());
    const std::string gid = std::to_string(::getgid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
      return std::string("no user and mount namespace: ") + std::strerror(errno);
    }
    if (!write_text("/proc/self/setgroups", "deny") || !write_text("/proc/self/uid_map", "0 " + uid + " 1") ||
        !write_text("/proc/self/gid_map", "0 " + gid + " 1")) {
      return std::string("the namespace's user could not be mapped: ") + std::strerror(errno);
    }
    const std::string options = "size=" + std::to_string(size_kib) + "k,mode=0755";
    if (::mount("lumbra-small-storage", dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
      return std::string("no tmpfs could be mounted: ") + std::strerror(errno);
    }
    for (const Kept& file : kept) {
      const std::string path = dir + "/" + file.name;
      if (file.folder) {
        fs::create_directories(path);
      } else {
        testing::write_file(path, file.bytes);
      }
      fs::permissions(path, file.perms);
    }
    return {};
  }
};

}  // namespace lumbra::companion

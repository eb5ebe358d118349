#pragma once
// Move-only owners of SQLite handles: a connection closes when its owner is
// destroyed, a prepared statement is finalized when its owner is destroyed.

#include <sqlite3.h>

#include <utility>

namespace lumbra::kobo_db {

/// Owns a sqlite3 connection handle (possibly a failed one returned by
/// sqlite3_open_v2, which must still be closed).
class Connection {
 public:
  Connection() = default;
  explicit Connection(sqlite3* handle) : handle_(handle) {}
  ~Connection() { sqlite3_close(handle_); }  // sqlite3_close(nullptr) is a no-op

  Connection(Connection&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      sqlite3_close(handle_);
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  sqlite3* get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

 private:
  sqlite3* handle_ = nullptr;
};

/// Owns a prepared statement.
class Statement {
 public:
  Statement() = default;
  explicit Statement(sqlite3_stmt* handle) : handle_(handle) {}
  ~Statement() { sqlite3_finalize(handle_); }  // sqlite3_finalize(nullptr) is a no-op

  Statement(Statement&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Statement& operator=(Statement&& other) noexcept {
    if (this != &other) {
      sqlite3_finalize(handle_);
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  sqlite3_stmt* get() const { return handle_; }

 private:
  sqlite3_stmt* handle_ = nullptr;
};

}  // namespace lumbra::kobo_db

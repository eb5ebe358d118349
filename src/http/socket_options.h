#pragma once
// The TCP settings that end an exchange on a dead connection, since the tool
// sets no request timer: keep-alive probes after 15 s of idleness, every 15 s,
// 3 of them, and a TCP user timeout of 30 s.

namespace lumbra {

inline constexpr int kKeepAliveIdleSeconds = 15;
inline constexpr int kKeepAliveIntervalSeconds = 15;
inline constexpr int kKeepAliveProbes = 3;
inline constexpr unsigned kTcpUserTimeoutMs = 30000;

/// Sets the probe count and the user timeout on TCP socket `fd` (libcurl sets
/// the keep-alive switch, idle time and interval itself but has no option for
/// these two). Returns false when the system refuses one of them.
bool apply_tcp_dead_peer_options(int fd);

}  // namespace lumbra

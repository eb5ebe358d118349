#pragma once
// The public root certificates the tool trusts, compiled in at build time.

#include <string_view>

namespace lumbra {

/// The PEM text of every built-in trust anchor, concatenated.
std::string_view root_certificates_pem();

}  // namespace lumbra

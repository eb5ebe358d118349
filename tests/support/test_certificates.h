#pragma once
// A test certificate authority and a server certificate it signed, made at run
// time so that no key material is kept in the repository. The server
// certificate names 127.0.0.1 and localhost.

#include <string>

namespace lumbra::testing {

struct TestCertificates {
  std::string root_pem;         ///< the test CA, to be trusted by the client under test
  std::string server_cert_pem;  ///< issued by the test CA for 127.0.0.1 and localhost
  std::string server_key_pem;   ///< the server certificate's private key
};

/// Generated on first use (EC P-256 keys, valid from an hour ago for 30 days)
/// and the same for the rest of the process. Throws std::runtime_error when
/// OpenSSL fails.
const TestCertificates& test_certificates();

}  // namespace lumbra::testing

// Writes the versions of the libraries the tool and its companion link, as the linked
// libraries themselves report them, one "NAME VERSION" line each, to the file
// named by its argument: the build record's source for them (see
// scripts/build-device). Linked like the tool, so on the device build these
// are the versions compiled into the program.

#include <curl/curl.h>
#include <openssl/crypto.h>
#include <sqlite3.h>
#include <utf8proc.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: library_versions OUTPUT\n");
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << "OpenSSL " << OpenSSL_version(OPENSSL_FULL_VERSION_STRING) << "\n"
      << "libcurl " << curl_version_info(CURLVERSION_NOW)->version << "\n"
      << "SQLite " << sqlite3_libversion() << "\n"
      << "zlib " << zlibVersion() << "\n"
      << "utf8proc " << utf8proc_version() << "\n";
  out.close();
  if (!out) {
    std::fprintf(stderr, "library_versions: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

# Script mode: writes OUTPUT, a C++ source defining the PEM text of INPUT as a
# byte array (a string literal of this size would exceed compiler limits).
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR byte_count "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){24})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Generated from ${INPUT}; do not edit.\n#include \"http/root_certificates.h\"\n\nnamespace lumbra {\nnamespace {\nconstexpr unsigned char kPem[] = {\n${bytes}\n};\n}  // namespace\n\nstd::string_view root_certificates_pem() {\n  return {reinterpret_cast<const char*>(kPem), ${byte_count}};\n}\n\n}  // namespace lumbra\n")

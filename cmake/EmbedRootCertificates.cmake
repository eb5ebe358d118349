# Script mode: writes OUTPUT, a C++ source defining the PEM text of the roots
# to trust as a byte array (a string literal of this size would exceed
# compiler limits), and RECORD, one line naming the set, its count and the
# SHA-256 of the PEM text compiled in.
#
#   -D SET_DIR=dir     Mozilla's roots, one .crt file each (the set)
#   -D BUNDLE=file     optional: a PEM bundle to compile in instead; every
#                      certificate in it must be one of the set
#   -D OUTPUT=file -D RECORD=file
#
# Fails when a certificate outside the set would be compiled in.

# The certificates of a PEM text, each as its base64 body without line breaks
# (the same certificate compares equal however its file wraps it).
function(certificates_of text out)
  string(REGEX MATCHALL "-----BEGIN CERTIFICATE-----[^-]*-----END CERTIFICATE-----" blocks "${text}")
  set(bodies "")
  foreach(block IN LISTS blocks)
    string(REGEX REPLACE "-----(BEGIN|END) CERTIFICATE-----" "" body "${block}")
    string(REGEX REPLACE "[ \t\r\n]" "" body "${body}")
    list(APPEND bodies "${body}")
  endforeach()
  set(${out} "${bodies}" PARENT_SCOPE)
endfunction()

file(GLOB set_files "${SET_DIR}/*.crt")
list(SORT set_files)
if(NOT set_files)
  message(FATAL_ERROR "No root certificates in ${SET_DIR}")
endif()
set(set_pem "")
set(set_bodies "")
foreach(file IN LISTS set_files)
  file(READ "${file}" text)
  certificates_of("${text}" bodies)
  list(LENGTH bodies count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${file} holds ${count} certificates; a root of the set is one certificate")
  endif()
  list(APPEND set_bodies ${bodies})
  string(STRIP "${text}" text)
  string(APPEND set_pem "${text}\n")
endforeach()

if(BUNDLE)
  file(READ "${BUNDLE}" pem)
  certificates_of("${pem}" bundle_bodies)
  list(LENGTH bundle_bodies root_count)
  if(root_count EQUAL 0)
    message(FATAL_ERROR "${BUNDLE} holds no certificate")
  endif()
  set(outside 0)
  foreach(body IN LISTS bundle_bodies)
    list(FIND set_bodies "${body}" at)
    if(at EQUAL -1)
      math(EXPR outside "${outside} + 1")
    endif()
  endforeach()
  if(outside GREATER 0)
    message(FATAL_ERROR "${BUNDLE} holds ${outside} of ${root_count} certificates that are not among "
                        "Mozilla's roots in ${SET_DIR}; they would be trusted by every e-reader. "
                        "Use the set itself (leave LUMBRA_ROOT_SUBSET empty) or a bundle made from it.")
  endif()
  set(source "${BUNDLE}, within the set of ${SET_DIR}")
else()
  set(pem "${set_pem}")
  list(LENGTH set_bodies root_count)
  set(source "${SET_DIR}")
endif()

string(SHA256 checksum "${pem}")
string(HEX "${pem}" hex)
string(LENGTH "${hex}" hex_length)
math(EXPR byte_count "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){24})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Generated from ${source}; do not edit.\n#include \"http/root_certificates.h\"\n\nnamespace lumbra {\nnamespace {\nconstexpr unsigned char kPem[] = {\n${bytes}\n};\n}  // namespace\n\nstd::string_view root_certificates_pem() {\n  return {reinterpret_cast<const char*>(kPem), ${byte_count}};\n}\n\n}  // namespace lumbra\n")
file(WRITE "${RECORD}" "Mozilla's root certificates from ${source}: ${root_count} roots, SHA-256 ${checksum}\n")

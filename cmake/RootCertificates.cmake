# The tool trusts a fixed set of public root certificates compiled into the
# program, so it never depends on a certificate store on the device. The set is
# the build machine's Mozilla bundle, turned into a C++ source at build time.
set(LUMBRA_ROOT_BUNDLE "/etc/ssl/certs/ca-certificates.crt" CACHE FILEPATH
    "PEM bundle of public root certificates compiled into the program")
if(NOT EXISTS "${LUMBRA_ROOT_BUNDLE}")
  message(FATAL_ERROR "Root certificate bundle not found: ${LUMBRA_ROOT_BUNDLE} (install ca-certificates)")
endif()

set(root_source "${CMAKE_CURRENT_BINARY_DIR}/generated/root_certificates.cc")
add_custom_command(
  OUTPUT "${root_source}"
  COMMAND ${CMAKE_COMMAND} -DINPUT=${LUMBRA_ROOT_BUNDLE} -DOUTPUT=${root_source}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/EmbedRootCertificates.cmake
  DEPENDS "${LUMBRA_ROOT_BUNDLE}" ${CMAKE_CURRENT_SOURCE_DIR}/cmake/EmbedRootCertificates.cmake
  COMMENT "Embedding root certificates from ${LUMBRA_ROOT_BUNDLE}")
add_library(lumbra_root_certificates STATIC "${root_source}")
target_include_directories(lumbra_root_certificates PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)

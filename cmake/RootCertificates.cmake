# The tool trusts a fixed set of public root certificates compiled into the
# program, so it never depends on a certificate store on the device. The set is
# Mozilla's, as Debian's ca-certificates ships it: one file per root under
# /usr/share/ca-certificates/mozilla. The machine's own bundle
# (/etc/ssl/certs/ca-certificates.crt) is not used: update-ca-certificates adds
# every CA installed locally to it, and a build machine's private CA must never
# reach a reader's e-reader.
#
# LUMBRA_ROOT_SUBSET may name a PEM bundle to compile in instead; the build
# fails when it holds a certificate that is not one of that set.
set(LUMBRA_ROOT_SET_DIR "/usr/share/ca-certificates/mozilla" CACHE PATH
    "Directory of Mozilla's root certificates, one .crt file each")
set(LUMBRA_ROOT_SUBSET "" CACHE FILEPATH
    "PEM bundle to compile in instead of the whole set (each root must be one of the set)")
# Build directories made before kept the machine's bundle here; it is not used.
if(DEFINED CACHE{LUMBRA_ROOT_BUNDLE})
  if(NOT LUMBRA_ROOT_BUNDLE STREQUAL "/etc/ssl/certs/ca-certificates.crt")
    message(WARNING "LUMBRA_ROOT_BUNDLE is no longer read; name a bundle made from Mozilla's set "
                    "with LUMBRA_ROOT_SUBSET")
  endif()
  unset(LUMBRA_ROOT_BUNDLE CACHE)
endif()
file(GLOB root_set_files "${LUMBRA_ROOT_SET_DIR}/*.crt")
if(NOT root_set_files)
  message(FATAL_ERROR "No root certificates in ${LUMBRA_ROOT_SET_DIR} (install ca-certificates)")
endif()
if(LUMBRA_ROOT_SUBSET AND NOT EXISTS "${LUMBRA_ROOT_SUBSET}")
  message(FATAL_ERROR "Root certificate bundle not found: ${LUMBRA_ROOT_SUBSET}")
endif()

set(root_source "${CMAKE_CURRENT_BINARY_DIR}/generated/root_certificates.cc")
# The build record's line about the roots (scripts/build-device copies it).
set(root_record "${CMAKE_CURRENT_BINARY_DIR}/root-certificates.txt")
add_custom_command(
  OUTPUT "${root_source}" "${root_record}"
  COMMAND ${CMAKE_COMMAND} -DSET_DIR=${LUMBRA_ROOT_SET_DIR} -DBUNDLE=${LUMBRA_ROOT_SUBSET}
          -DOUTPUT=${root_source} -DRECORD=${root_record}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/EmbedRootCertificates.cmake
  DEPENDS ${root_set_files} ${LUMBRA_ROOT_SUBSET} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/EmbedRootCertificates.cmake
  COMMENT "Embedding Mozilla's root certificates from ${LUMBRA_ROOT_SET_DIR}")
add_library(lumbra_root_certificates STATIC "${root_source}")
target_include_directories(lumbra_root_certificates PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)

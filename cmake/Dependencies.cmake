if(LUMBRA_FULLY_STATIC)
  # The device has no usable shared libraries of ours: link one self-contained
  # executable and accept static archives only, so nothing falls back to a
  # shared library silently. Unused sections are dropped to keep it small.
  set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
  set(OPENSSL_USE_STATIC_LIBS ON)
  set(ZLIB_USE_STATIC_LIBS ON)
  add_link_options(-static -Wl,--gc-sections)
endif()
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
# utf8proc (Debian libutf8proc-dev; libutf8proc-dev:armhf ships the static
# archive the device build links): Unicode normalization and case folding
# for the companion's comparison of titles and authors. It has no CMake
# package of its own, so the target is made here.
find_path(UTF8PROC_INCLUDE_DIR utf8proc.h REQUIRED)
find_library(UTF8PROC_LIBRARY NAMES utf8proc REQUIRED)
add_library(utf8proc::utf8proc UNKNOWN IMPORTED)
set_target_properties(utf8proc::utf8proc PROPERTIES IMPORTED_LOCATION "${UTF8PROC_LIBRARY}"
                      INTERFACE_INCLUDE_DIRECTORIES "${UTF8PROC_INCLUDE_DIR}")
if(LUMBRA_FULLY_STATIC)
  # The header marks its functions for a shared library unless told otherwise.
  set_property(TARGET utf8proc::utf8proc APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS UTF8PROC_STATIC)
endif()

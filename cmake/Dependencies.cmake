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

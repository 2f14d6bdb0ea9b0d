if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ 12 frees a lambda's captures twice inside co_await. Configure with: cmake --preset default")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Game arithmetic is binary32 in the written order, so nothing may be fused.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-unused-parameter)
# Without a timestamp, a precompiled header can be cached.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
# Paths inside the tree are written relative to it, so two checkouts of one commit build the same objects.
add_compile_options("-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=")
# The compiler cache takes precompiled headers only when told to, and paths below the tree only when it may rewrite them.
if(CMAKE_CXX_COMPILER_LAUNCHER STREQUAL "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ccache)
endif()
add_link_options(-fuse-ld=mold)

if(GRIMVALE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()
if(GRIMVALE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Every target of ours links this to get the project's warning and sanitizer flags.
add_library(glamoria_flags INTERFACE)
target_compile_options(glamoria_flags INTERFACE -Wall -Wextra)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports std::string concatenation at -O2 as overlapping memcpy (GCC bug 105651).
  target_compile_options(glamoria_flags INTERFACE -Wno-restrict)
endif()
if(GLAMORIA_WERROR)
  target_compile_options(glamoria_flags INTERFACE -Werror)
endif()
if(GLAMORIA_SANITIZE)
  # Line tables are all a sanitizer report needs, and cost far less to build than full
  # debug information.
  target_compile_options(glamoria_flags INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g1)
  # The sanitizers' records of every check site make a program's data hundreds of MB; a
  # position-independent program would relocate all of it at each start (about half a
  # second of a test process's start-up), a program at a fixed address does not.
  target_link_options(glamoria_flags INTERFACE -fsanitize=address,undefined -no-pie)
endif()
if(GLAMORIA_FUZZ)
  # Everything is instrumented for libFuzzer; only the fuzz targets link its driver.
  target_compile_options(glamoria_flags INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(glamoria_flags INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(glamoria_flags INTERFACE ${PROJECT_SOURCE_DIR})

# The standard, JSON and formatting headers that most of our units parse: each target
# compiles them once (the build's largest cost after code generation is parsing them).
function(glamoria_precompile_common target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <functional> <map> <memory> <optional> <string> <string_view> <vector>
    <nlohmann/json.hpp> <fmt/format.h>)
endfunction()

# Adds a library made of every .cpp below DIR (one idea per file, so new files need
# no build edit). With BATCHES its files compile in batches of one folder below DIR
# (cmake/Unity.cmake).
function(glamoria_library name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "BATCHES" "" "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC glamoria_flags)
  glamoria_precompile_common(${name})
  if(arg_BATCHES)
    glamoria_unity_batches(${name} ${dir})
  endif()
endfunction()

# The browser build (Emscripten): only the game and the web platform, linked into
# build/web/glamoria.{html,js,wasm,data}. The baked art comes from a native build's
# content folder (GLAMORIA_NATIVE_CONTENT): the baker needs librsvg, which has no wasm
# build, and the native build has baked it already.
#
# CI builds this after the native builds, so its cost is kept low. Most of a unit's
# time goes to parsing the standard, JSON and engine headers and instantiating their
# templates: one precompiled header (templates instantiated in it) takes half of that
# away. The game's code is optimised at -O1 (-O3 costs more to compile and is no faster
# where the game spends little time); the renderer, the painting, the text and the
# sound synthesis, where a frame and the start-up spend theirs, at -O2. The link
# optimises at -O1 too: wasm-opt's full passes cost minutes for a few percent.
set(CMAKE_CXX_FLAGS_RELEASE "-O1 -DNDEBUG")
set(GLAMORIA_NATIVE_CONTENT "${PROJECT_SOURCE_DIR}/build/release/content"
    CACHE PATH "The native build's content folder (baked art and authored JSON)")

# Debian's header-only libraries, each seen through a folder of its own, so that the host's
# C library headers in /usr/include never stand in for Emscripten's.
set(debian_headers ${CMAKE_BINARY_DIR}/debian-include)
file(MAKE_DIRECTORY ${debian_headers})
foreach(library nlohmann fmt glm stb)
  if(NOT EXISTS ${debian_headers}/${library})
    file(CREATE_LINK /usr/include/${library} ${debian_headers}/${library} SYMBOLIC)
  endif()
endforeach()

add_library(glamoria_flags INTERFACE)
target_compile_options(glamoria_flags INTERFACE -Wall -Wextra -fexceptions
                       -Wno-deprecated-experimental-coroutine
                       # Coroutines hand over to one another through tail calls.
                       -mtail-call)
if(GLAMORIA_WERROR)
  target_compile_options(glamoria_flags INTERFACE -Werror)
endif()
target_include_directories(glamoria_flags INTERFACE ${PROJECT_SOURCE_DIR})
target_include_directories(glamoria_flags SYSTEM INTERFACE
                           ${PROJECT_SOURCE_DIR}/platform/web/compat ${debian_headers} ${debian_headers}/stb)
# fmt is a compiled library on Debian; its headers also build it inline.
target_compile_definitions(glamoria_flags INTERFACE FMT_HEADER_ONLY
                           GLAMORIA_BUILD_CONTENT="/content")

file(GLOB_RECURSE web_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/engine/*.cpp ${PROJECT_SOURCE_DIR}/framework/*.cpp
  ${PROJECT_SOURCE_DIR}/game/*.cpp
  ${PROJECT_SOURCE_DIR}/app/lib/*.cpp ${PROJECT_SOURCE_DIR}/platform/web/*.cpp
  ${PROJECT_SOURCE_DIR}/platform/headless/*.cpp)
# The desktop's FreeType text, network probe and command line have browser counterparts
# (platform/web, app/web); the browser runs sessions from its animation frames, not Run's
# loop.
list(REMOVE_ITEM web_sources ${PROJECT_SOURCE_DIR}/engine/text/Font.cpp
     ${PROJECT_SOURCE_DIR}/engine/services/NetworkOsBackend.cpp
     ${PROJECT_SOURCE_DIR}/app/lib/SystemNetwork.cpp ${PROJECT_SOURCE_DIR}/app/lib/CommandLine.cpp
     ${PROJECT_SOURCE_DIR}/app/lib/Run.cpp)
file(GLOB web_app_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/web/*.cpp)

set(page ${PROJECT_SOURCE_DIR}/platform/web)
set(fonts /usr/share/fonts/truetype/quicksand)
add_executable(glamoria ${web_sources} ${web_app_sources})
target_link_libraries(glamoria PRIVATE glamoria_flags)
target_precompile_headers(glamoria PRIVATE
  <algorithm> <functional> <map> <memory> <optional> <string> <string_view> <vector>
  <nlohmann/json.hpp> <fmt/format.h>
  ${PROJECT_SOURCE_DIR}/engine/core/GameObject.h ${PROJECT_SOURCE_DIR}/engine/core/ContentReader.h
  ${PROJECT_SOURCE_DIR}/engine/core/Transform.h ${PROJECT_SOURCE_DIR}/engine/core/Math.h)
foreach(hot engine/render engine/paint engine/text engine/audio/synth)
  file(GLOB_RECURSE hot_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${hot}/*.cpp)
  set_source_files_properties(${hot_sources} PROPERTIES COMPILE_OPTIONS -O2)
endforeach()

set_target_properties(glamoria PROPERTIES SUFFIX ".html")
target_link_options(glamoria PRIVATE
  -O1 -fexceptions -mtail-call -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXPORTED_RUNTIME_METHODS=UTF8ToString
  # Debian ships no HTML minifier for Emscripten to call.
  -sMINIFY_HTML=0
  "SHELL:--pre-js ${page}/page.js" "SHELL:--shell-file ${page}/shell.html"
  # The content and the interface's font, packed into glamoria.data.
  "SHELL:--preload-file ${GLAMORIA_NATIVE_CONTENT}@/content"
  "SHELL:--preload-file ${fonts}@${fonts}")
# The page is linked again when the native build has baked the content anew.
file(GLOB_RECURSE native_content CONFIGURE_DEPENDS ${GLAMORIA_NATIVE_CONTENT}/*)
set_property(TARGET glamoria APPEND PROPERTY LINK_DEPENDS ${page}/page.js ${page}/shell.html
             ${native_content})

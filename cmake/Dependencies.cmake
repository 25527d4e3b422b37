# Debian packages installed by scripts/setup.
find_package(Threads REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(Freetype REQUIRED)
find_package(GTest REQUIRED)
if(GLAMORIA_BENCH)
  find_package(benchmark REQUIRED)
endif()
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
# The desktop backend; only platform/sdl links it.
find_package(SDL2 REQUIRED)
find_package(SDL2_mixer REQUIRED)
if(GLAMORIA_BENCH)
  # The compositing peer of the renderer benchmark; nothing else links it.
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(PIXMAN REQUIRED IMPORTED_TARGET pixman-1)
endif()

# Third-party libraries, all from Debian's -dev packages (run-tests and run-game install them).
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(OpenGL REQUIRED)
find_package(Java 17 REQUIRED COMPONENTS Development)
# Only the JNI headers: the library is loaded by a JVM and never links one.
get_filename_component(_ib_javac "${Java_JAVAC_EXECUTABLE}" REALPATH)
get_filename_component(_ib_java_home "${_ib_javac}" DIRECTORY)
get_filename_component(_ib_java_home "${_ib_java_home}" DIRECTORY)
find_path(IB_JNI_INCLUDE_DIR jni.h HINTS "${_ib_java_home}/include" REQUIRED)
find_path(IB_JNI_MD_INCLUDE_DIR jni_md.h HINTS "${IB_JNI_INCLUDE_DIR}/linux" REQUIRED)
set(JNI_INCLUDE_DIRS "${IB_JNI_INCLUDE_DIR}" "${IB_JNI_MD_INCLUDE_DIR}")
find_package(Threads REQUIRED)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)

# What the engine layer builds on: picture decoders, sheet descriptions, GL, sound, and the
# JNI headers only (the JVM that loads us provides the rest).
add_library(ib_engine_deps INTERFACE)
target_link_libraries(ib_engine_deps INTERFACE
    PNG::PNG JPEG::JPEG ZLIB::ZLIB PkgConfig::TINYXML2 OpenGL::GL
    PkgConfig::SDL2 PkgConfig::SDL2_MIXER Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(ib_engine_deps INTERFACE ${JNI_INCLUDE_DIRS})

# What the game adds: the zip reader of the package archive.
add_library(ib_game_deps INTERFACE)
target_link_libraries(ib_game_deps INTERFACE PkgConfig::MINIZIP ZLIB::ZLIB)

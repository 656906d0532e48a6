# What the Windows build (MinGW-w64, cmake/mingw-w64-x86_64.cmake) needs
# before the folders: the system's definitions, the Wine wrapper that runs
# its programs on the build machine, and the third-party libraries built
# from Debian's sources under the names the Linux build gets from Debian's
# packages (Quorlex::sodium, nlohmann_json::nlohmann_json, GTest::gtest and
# GTest::gtest_main). Quorlex::hidapi is built in platform/windows, beside
# its source. Included by the top-level CMakeLists.txt; the targets
# themselves are described once, in each folder's own CMakeLists.txt.
#
# Inputs:
#   QUORLEX_HIDAPI_SOURCE  hidapi's unpacked Debian source (the build script
#                          fetches it into the build folder)
#   QUORLEX_SODIUM_SOURCE  libsodium's unpacked Debian source, its configure
#                          script made (the build script does both)
#   QUORLEX_LINUX_BUILD    the Linux build folder, whose quorlex-cli the
#                          Windows one is compared with
include_guard(GLOBAL)

set(QUORLEX_HIDAPI_SOURCE "" CACHE PATH "hidapi's unpacked source tree")
set(QUORLEX_SODIUM_SOURCE "" CACHE PATH "libsodium's unpacked source tree, configure made")
set(QUORLEX_LINUX_BUILD "${PROJECT_SOURCE_DIR}/build" CACHE PATH "The Linux build folder")

# Windows 7 and later; wide-character Win32 calls throughout.
add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601 UNICODE _UNICODE NOMINMAX)

# Test programs run under Wine through a wrapper that sets the build's own
# prefix (made once, then reused) and keeps Wine quiet.
set(QUORLEX_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine-prefix")
configure_file(${PROJECT_SOURCE_DIR}/cmake/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)

# ---------------------------------------------------------------------------
# Third-party libraries, built here from Debian's sources.

# hidapi's Windows backend (SetupAPI, HID class, overlapped I/O), the same
# version as the Linux build's library.
if(NOT EXISTS "${QUORLEX_HIDAPI_SOURCE}/windows/hid.c")
  message(FATAL_ERROR "QUORLEX_HIDAPI_SOURCE must name hidapi's unpacked source (run scripts/build-windows.sh)")
endif()
# The header path the shared sources use: <hidapi/hidapi.h>.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/deps/include/hidapi)
configure_file(${QUORLEX_HIDAPI_SOURCE}/hidapi/hidapi.h ${CMAKE_BINARY_DIR}/deps/include/hidapi/hidapi.h COPYONLY)
set(QUORLEX_HIDAPI_INCLUDE_DIRS ${QUORLEX_HIDAPI_SOURCE}/hidapi ${CMAKE_BINARY_DIR}/deps/include)

# libsodium (the images' hashes and signatures), the same version as the
# Linux build's: its own cross configure with only the minimal set of
# functions, as a static library. Configured once per build folder; later
# builds only compile what changed.
if(NOT EXISTS "${QUORLEX_SODIUM_SOURCE}/configure")
  message(FATAL_ERROR "QUORLEX_SODIUM_SOURCE must name libsodium's unpacked source with its configure script (run scripts/build-windows.sh)")
endif()
include(ExternalProject)
set(_sodium_prefix ${CMAKE_BINARY_DIR}/deps/libsodium)
set(_sodium_cc ${CMAKE_C_COMPILER})
if(CMAKE_C_COMPILER_LAUNCHER)
  list(JOIN CMAKE_C_COMPILER_LAUNCHER " " _launcher)
  set(_sodium_cc "${_launcher} ${CMAKE_C_COMPILER}")
endif()
ExternalProject_Add(quorlex_sodium_build
  SOURCE_DIR ${QUORLEX_SODIUM_SOURCE}
  BINARY_DIR ${CMAKE_BINARY_DIR}/deps/libsodium-build
  INSTALL_DIR ${_sodium_prefix}
  CONFIGURE_COMMAND <SOURCE_DIR>/configure --host=x86_64-w64-mingw32 --disable-shared --enable-static
                    --enable-minimal --disable-dependency-tracking --prefix=<INSTALL_DIR>
                    "CC=${_sodium_cc}" "CFLAGS=-O2"
  BUILD_BYPRODUCTS ${_sodium_prefix}/lib/libsodium.a
  LOG_CONFIGURE ON LOG_BUILD ON LOG_INSTALL ON LOG_OUTPUT_ON_FAILURE ON
  UPDATE_DISCONNECTED ON)
file(MAKE_DIRECTORY ${_sodium_prefix}/include)
add_library(quorlex_sodium STATIC IMPORTED GLOBAL)
set_target_properties(quorlex_sodium PROPERTIES
  IMPORTED_LOCATION ${_sodium_prefix}/lib/libsodium.a
  INTERFACE_INCLUDE_DIRECTORIES ${_sodium_prefix}/include
  INTERFACE_COMPILE_DEFINITIONS SODIUM_STATIC=1)
add_dependencies(quorlex_sodium quorlex_sodium_build)
add_library(Quorlex::sodium ALIAS quorlex_sodium)

# nlohmann/json is header-only; its headers are copied out of the build
# machine's /usr/include so that no Linux header path reaches the compiler.
if(NOT EXISTS /usr/include/nlohmann/json.hpp)
  message(FATAL_ERROR "nlohmann/json.hpp is missing (package nlohmann-json3-dev)")
endif()
file(COPY /usr/include/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/deps/include)
add_library(quorlex_nlohmann_json INTERFACE)
target_include_directories(quorlex_nlohmann_json SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/deps/include)
add_library(nlohmann_json::nlohmann_json ALIAS quorlex_nlohmann_json)

if(QUORLEX_BUILD_TESTS)
  enable_testing()
  # GoogleTest from its Debian source (libgtest-dev).
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  include(GoogleTest)
endif()

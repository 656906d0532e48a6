# The Windows build, cross-compiled with MinGW-w64 (cmake/mingw-w64-x86_64.cmake)
# from the same sources as the Linux build. Included by the top-level
# CMakeLists.txt when the target system is Windows; it describes every
# Windows target itself, because the Linux folders' lists name Linux
# libraries (hidraw, libudev, libcurl, Qt) that do not exist here.
#
# Inputs:
#   QUORLEX_HIDAPI_SOURCE  hidapi's unpacked Debian source (the build script
#                          fetches it into the build folder)
#   QUORLEX_SODIUM_SOURCE  libsodium's unpacked Debian source, its configure
#                          script made (the build script does both)
#   QUORLEX_LINUX_BUILD    the Linux build folder, whose quorlex-cli the
#                          Windows one is compared with
include_guard(GLOBAL)

option(QUORLEX_BUILD_TESTS "Build the tests" ON)
set(QUORLEX_HIDAPI_SOURCE "" CACHE PATH "hidapi's unpacked source tree")
set(QUORLEX_SODIUM_SOURCE "" CACHE PATH "libsodium's unpacked source tree, configure made")
set(QUORLEX_LINUX_BUILD "${PROJECT_SOURCE_DIR}/build" CACHE PATH "The Linux build folder")
set(QUORLEX_VERSION_STRING "1.0.0.1")
set(QUORLEX_FIRMWARE_DIR "${PROJECT_SOURCE_DIR}/res/firmware" CACHE PATH
    "Folder holding the five firmware images (zk31a.bin ... zk37e.bin)")
set(QUORLEX_WIN "${PROJECT_SOURCE_DIR}/platform/windows")

# Windows 7 and later; wide-character Win32 calls throughout.
add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601 UNICODE _UNICODE NOMINMAX)

find_package(Threads REQUIRED)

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
# platform/windows/hidapi_windows.c builds hid.c with the interface list
# taken from SetupAPI, so that Windows 7 and Wine 8.0 find devices too.
add_library(quorlex_hidapi_windows STATIC ${QUORLEX_WIN}/hidapi_windows.c)
set_source_files_properties(${QUORLEX_WIN}/hidapi_windows.c PROPERTIES OBJECT_DEPENDS ${QUORLEX_HIDAPI_SOURCE}/windows/hid.c)
target_link_libraries(quorlex_hidapi_windows PUBLIC quorlex_dll_search PRIVATE setupapi)
target_include_directories(quorlex_hidapi_windows PUBLIC ${QUORLEX_HIDAPI_SOURCE}/hidapi
                           PRIVATE ${QUORLEX_HIDAPI_SOURCE}/windows)
target_compile_options(quorlex_hidapi_windows PRIVATE -w)
# The header path the shared sources use: <hidapi/hidapi.h>.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/deps/include/hidapi)
configure_file(${QUORLEX_HIDAPI_SOURCE}/hidapi/hidapi.h ${CMAKE_BINARY_DIR}/deps/include/hidapi/hidapi.h COPYONLY)
target_include_directories(quorlex_hidapi_windows PUBLIC ${CMAKE_BINARY_DIR}/deps/include)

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

# ---------------------------------------------------------------------------
# Quorlex.

add_subdirectory(${PROJECT_SOURCE_DIR}/common ${CMAKE_BINARY_DIR}/common)
add_subdirectory(${PROJECT_SOURCE_DIR}/window_model ${CMAKE_BINARY_DIR}/window_model)
add_subdirectory(${QUORLEX_WIN} ${CMAKE_BINARY_DIR}/platform/windows)

set(src ${PROJECT_SOURCE_DIR})

# The writer core, with the image store's Windows file operations.
quorlex_stand_in_hashes(stand_in_hashes)
add_library(quorlex_writer STATIC
  ${src}/writer/isp.cpp
  ${src}/writer/outcome.cpp
  ${src}/writer/trace.cpp
  ${src}/writer/clock.cpp
  ${src}/writer/link.cpp
  ${src}/writer/connection.cpp
  ${src}/writer/worker.cpp
  ${src}/writer/worker_connect.cpp
  ${src}/writer/worker_window.cpp
  ${src}/writer/writer_core.cpp
  ${src}/writer/transform.cpp
  ${src}/writer/image_store.cpp
  ${src}/writer/image_info.cpp
  ${src}/writer/firmware_dir.cpp
  ${src}/writer/firmware_catalog.cpp
  ${src}/writer/minisign.cpp
  ${src}/writer/open_failure_text.cpp
  ${stand_in_hashes}
)
target_include_directories(quorlex_writer PUBLIC ${src}/writer/include)
target_link_libraries(quorlex_writer PUBLIC quorlex_common quorlex_platform Threads::Threads
                      PRIVATE quorlex_sodium)

# The real USB path: the shared hidapi backend over hidapi's Windows backend.
add_library(quorlex_hidapi STATIC ${src}/writer/hidapi_backend.cpp)
target_link_libraries(quorlex_hidapi PUBLIC quorlex_writer quorlex_hidapi_windows)

# The simulated writer.
add_library(quorlex_simulator STATIC
  ${src}/simulator/boot_loader.cpp
  ${src}/simulator/report_trace.cpp
  ${src}/simulator/sim_options.cpp
  ${src}/simulator/simulated_writer.cpp
)
target_include_directories(quorlex_simulator PUBLIC ${src}/simulator/include)
target_link_libraries(quorlex_simulator PUBLIC quorlex_writer quorlex_common Threads::Threads)

# The update scan without a window: text scan, product table, passes,
# setting and the command line's `updates`; pages come through WinINet.
add_library(quorlex_update_scan STATIC
  ${src}/update/page_scan.cpp
  ${src}/update/product_scan.cpp
  ${src}/update/update_settings.cpp
  ${src}/update/updates_command.cpp
  ${src}/update/terminal_text.cpp
)
target_include_directories(quorlex_update_scan PUBLIC ${src}/update/include PRIVATE ${src}/writer/include)
target_compile_definitions(quorlex_update_scan PRIVATE QUORLEX_TRUSTED_PUBLIC_KEY="${QUORLEX_TRUSTED_PUBLIC_KEY}")
target_link_libraries(quorlex_update_scan PUBLIC quorlex_common quorlex_platform Threads::Threads
                      PRIVATE nlohmann_json::nlohmann_json)

# quorlex-cli: the same sources as on Linux.
add_library(quorlex_cli_session STATIC
  ${src}/cli/session.cpp
  ${src}/cli/session_image.cpp
  ${src}/cli/images_command.cpp
  ${src}/cli/terminal_port.cpp
  ${src}/cli/json_output.cpp
  ${src}/cli/progress_bar.cpp
  ${src}/cli/writer_filter.cpp
)
target_include_directories(quorlex_cli_session PUBLIC ${src}/cli)
target_link_libraries(quorlex_cli_session PUBLIC quorlex_writer quorlex_update_scan quorlex_platform
                      nlohmann_json::nlohmann_json)
add_executable(quorlex-cli
  ${src}/cli/main.cpp
  ${src}/cli/tracing_backend.cpp
  ${src}/cli/transform_all.cpp
  ${src}/cli/doctor.cpp
  ${QUORLEX_WIN}/cli_console.cpp
)
target_link_libraries(quorlex-cli PRIVATE quorlex_cli_session quorlex_writer quorlex_hidapi quorlex_simulator
                      quorlex_update_scan quorlex_platform nlohmann_json::nlohmann_json)
quorlex_windows_program(quorlex-cli)
# Beside the window's app/quorlex.exe, as cli/quorlex-cli.exe.
set_target_properties(quorlex-cli PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/cli)
# The shared main runs behind a wide-character entry point that hands it
# UTF-8 arguments.
set_source_files_properties(${src}/cli/main.cpp PROPERTIES COMPILE_DEFINITIONS "main=quorlex_cli_main")
target_link_options(quorlex-cli PRIVATE -municode)
include(${src}/cli/watch.cmake)
quorlex_add_watch(quorlex-cli)

# The window, quorlex.exe (app/win32).
add_subdirectory(${src}/app/win32 ${CMAKE_BINARY_DIR}/app)

if(QUORLEX_BUILD_TESTS)
  add_subdirectory(${src}/tests/windows ${CMAKE_BINARY_DIR}/tests/windows)
endif()
# The writer benchmark for Windows (bench/windows/run.sh compares it with
# the Linux build's).
add_subdirectory(${src}/bench/windows ${CMAKE_BINARY_DIR}/bench/windows)
add_subdirectory(${src}/packaging/windows ${CMAKE_BINARY_DIR}/packaging/windows)

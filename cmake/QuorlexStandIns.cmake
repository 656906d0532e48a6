# The stand-in images' SHA-256, computed by the build: the generator
# (res/firmware/make_placeholders.py) writes its images into the build
# folder, CMake hashes them, and a generated source holds the five hashes,
# so the programs know every stand-in by its hash without a list typed
# into the code. Changing the generator makes CMake run this again.
#
#   quorlex_stand_in_hashes(OUT_SOURCE)  sets OUT_SOURCE to the generated .cpp
include_guard(GLOBAL)

function(quorlex_stand_in_hashes out_source)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(generator "${PROJECT_SOURCE_DIR}/res/firmware/make_placeholders.py")
  set(folder "${CMAKE_BINARY_DIR}/stand-ins")
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${generator}")
  file(REMOVE_RECURSE "${folder}")
  execute_process(COMMAND "${Python3_EXECUTABLE}" "${generator}" "${folder}"
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "make_placeholders.py failed: ${errors}")
  endif()
  set(entries "")
  set(count 0)
  foreach(name zk31a zk32a zk34a zk36a zk37e)
    if(NOT EXISTS "${folder}/${name}.bin")
      message(FATAL_ERROR "make_placeholders.py wrote no ${name}.bin")
    endif()
    file(SHA256 "${folder}/${name}.bin" hash)
    string(APPEND entries "    \"${hash}\",  // ${name}.bin\n")
    math(EXPR count "${count} + 1")
  endforeach()
  set(QUORLEX_STAND_IN_ENTRIES "${entries}")
  set(QUORLEX_STAND_IN_COUNT ${count})
  set(source "${CMAKE_BINARY_DIR}/generated/stand_in_hashes.cpp")
  configure_file("${PROJECT_SOURCE_DIR}/writer/stand_in_hashes.cpp.in" "${source}" @ONLY)
  set(${out_source} "${source}" PARENT_SCOPE)
endfunction()

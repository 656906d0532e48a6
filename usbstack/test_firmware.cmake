# The test bench's own firmware images, for the scenarios that re-flash the
# emulated USB writer through the real HID path, where the programs refuse
# the built-in stand-ins: quorlex_test_firmware(TARGET FOLDER) has the build
# write them (make_test_images.py) into FOLDER, zk31a.bin ... zk37e.bin.
function(quorlex_test_firmware target folder)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(outputs "")
  foreach(name zk31a zk32a zk34a zk36a zk37e)
    list(APPEND outputs ${folder}/${name}.bin)
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND Python3::Interpreter ${here}/make_test_images.py ${folder}
    DEPENDS ${here}/make_test_images.py ${here}/../res/firmware/make_placeholders.py
    COMMENT "Writing the test bench's firmware images")
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

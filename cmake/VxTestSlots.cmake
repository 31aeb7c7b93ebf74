# A test that starts the unit program runs a whole editor beside a second program: a machine crowded
# past its cores by several of them at once made their phase limits run out. ctest runs at most
# VX_UNIT_TEST_SLOTS of them at a time (the "unit" resource of the resource file below, which every ctest
# run in this build folder reads; tests/CMakeLists.txt says which tests take it): by default half as many as the cores at configure time (two
# programs each), at least two; the other ctest slots keep running the other tests beside them (two
# ctest slots each, as before, left the cores half idle on two cores).
execute_process(COMMAND nproc OUTPUT_VARIABLE vxCores OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT vxCores MATCHES "^[1-9][0-9]*$")
  cmake_host_system_information(RESULT vxCores QUERY NUMBER_OF_LOGICAL_CORES)
endif()
math(EXPR vxUnitSlots "${vxCores} / 2")
if(vxUnitSlots LESS 2)
  set(vxUnitSlots 2)
endif()
set(VX_UNIT_TEST_SLOTS ${vxUnitSlots} CACHE STRING "tests that start the unit program run at most this many at a time")
# Two busy tests per core (the tests that mostly wait take none, below).
math(EXPR vxBusySlots "${vxCores} * 2")
set(VX_BUSY_TEST_SLOTS ${vxBusySlots} CACHE STRING "tests that use the processor run at most this many at a time")
file(WRITE ${CMAKE_BINARY_DIR}/ctest-resources.json "{\"version\":{\"major\":1,\"minor\":0},\"local\":[{\"unit\":\
[{\"id\":\"0\",\"slots\":${VX_UNIT_TEST_SLOTS}}],\"busy\":[{\"id\":\"0\",\"slots\":${VX_BUSY_TEST_SLOTS}}]}]}\n")
set(CTEST_RESOURCE_SPEC_FILE ${CMAKE_BINARY_DIR}/ctest-resources.json)

# ctest runs two tests per core (scripts/test.sh). A test that mostly waits (on a probe of the USB
# folder once a second, a 30-second loss, heartbeats a second apart) uses well under a tenth of a
# core, and four of them at the head of a run left a core of two idle for half a minute. So every
# test takes a "busy" slot (two per core at configure time, VX_BUSY_TEST_SLOTS above) except those
# listed here, which run beside the busy ones (scripts/test.sh gives ctest as many jobs more).
# Measured alone on two cores, wall / user + system CPU seconds: tst_lostcomms 35 / 0.6,
# tst_remoteheartbeat 32 / 1.1, tst_usbprobe 32 / 0.2, tst_usbaudiomanagerform 40 / 1.6,
# tst_greeting 12 / 0.3.
set(VX_IDLE_TESTS
  net.transport.tst_lostcomms
  net.transport.tst_greeting
  editor.remote.tst_remoteheartbeat
  net.files.tst_usbprobe
  touchscreen.forms.usbaudio.tst_usbaudiomanagerform)

# Gives every test of the calling folder but the idle ones a "busy" slot (beside a "unit" slot it
# may have). Called at the end of each folder that adds tests.
function(vx_take_busy_slots)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test ${tests})
    if(test IN_LIST VX_IDLE_TESTS)
      continue()
    endif()
    get_test_property(${test} RESOURCE_GROUPS groups)
    if(groups)
      set_tests_properties(${test} PROPERTIES RESOURCE_GROUPS "${groups},busy:1")
    else()
      set_tests_properties(${test} PROPERTIES RESOURCE_GROUPS "busy:1")
    endif()
  endforeach()
endfunction()

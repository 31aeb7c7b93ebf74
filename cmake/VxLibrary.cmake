# vx_add_library(<target> DIR <folder> [DEPS <libs...>])
# A shared library made of every .h/.cpp/.ui/.qrc in <folder>. Sources are picked up by glob so
# that a new class needs no edit here; CONFIGURE_DEPENDS re-globs on every build. A folder without
# sources yet makes no target.
function(vx_add_library target)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h ${ARG_DIR}/*.ui ${ARG_DIR}/*.qrc)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS
       ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h ${ARG_DIR}/*.ui ${ARG_DIR}/*.qrc)
  add_library(${target} SHARED ${sources})
  target_include_directories(${target} PUBLIC ${ARG_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

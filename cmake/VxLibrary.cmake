# Project includes name their path from src/ ("net/core/registryrouter.h"): src/ is the one include
# folder of the project's libraries (the generated folders of each target come on top).
add_library(vxincludes INTERFACE)
target_include_directories(vxincludes INTERFACE ${PROJECT_SOURCE_DIR}/src)

# vx_add_library(<target> DIR <folder> [PUBLIC <libs...>] [PRIVATE <libs...>])
# A shared library made of every .h/.cpp/.ui/.qrc in <folder>, globbed once (CONFIGURE_DEPENDS
# re-globs on every build, so a new class needs no edit here). PUBLIC lists what the folder's
# headers include, PRIVATE what only its sources use. A folder without sources is an error.
function(vx_add_library target)
  cmake_parse_arguments(ARG "" "DIR" "PUBLIC;PRIVATE" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vx_add_library(${target}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS
       ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h ${ARG_DIR}/*.ui ${ARG_DIR}/*.qrc)
  if(NOT sources MATCHES "\\.cpp(;|$)")
    message(FATAL_ERROR "vx_add_library(${target}): no sources in ${ARG_DIR}")
  endif()
  add_library(${target} SHARED ${sources})
  target_link_libraries(${target} PUBLIC vxincludes ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/VxPch.cmake)

# Project includes name their path from src/ ("net/core/registryrouter.h"): src/ is the one include
# folder of the project's libraries (the generated folders of each target come on top).
add_library(vxincludes INTERFACE)
target_include_directories(vxincludes INTERFACE ${PROJECT_SOURCE_DIR}/src)

# vx_add_library(<target> DIR <folder> [PUBLIC <libs...>] [PRIVATE <libs...>])
# A library (shared or static: VX_LIBRARY_TYPE, see the top CMakeLists.txt) made of every
# .h/.cpp/.ui/.qrc in <folder>, globbed once (CONFIGURE_DEPENDS re-globs on every build, so a new
# class needs no edit here). PUBLIC lists what the folder's
# headers include, PRIVATE what only its sources use. A folder without sources is an error.
#
# moc runs on every header of the folder that declares a meta-object (cmake/mocifneeded.sh: one
# without Q_OBJECT, Q_GADGET or Q_NAMESPACE gets an empty file at the cost of a grep, so a header
# that gains one later needs no new CMake run) with the project's include folder only: AUTOMOC
# would pass Qt's include folders too, and moc then reads the Qt headers again for every header, about a second each, for the same output (it learns only
# that a few Qt types of queued-signal arguments are registered, which Qt registers itself). Each
# header's meta-object code is compiled in the unity batch of its own source, whose headers the
# compiler has parsed already, instead of in one more translation unit per library. moc writes a
# dependency file, so a change to an included project header runs it again. uic runs the same way,
# one command per form.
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
  set(mocDir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
  set(mocSources "")
  set(batch 0)
  set(inBatch 0)
  foreach(src ${sources})
    get_filename_component(name ${src} NAME_WE)
    if(src MATCHES "\\.cpp$")
      # Unity batches of CMAKE_UNITY_BUILD_BATCH_SIZE sources, in glob order.
      if(inBatch EQUAL CMAKE_UNITY_BUILD_BATCH_SIZE)
        math(EXPR batch "${batch} + 1")
        set(inBatch 0)
      endif()
      math(EXPR inBatch "${inBatch} + 1")
      set(batch_${name} ${batch})
      set_source_files_properties(${src} PROPERTIES UNITY_GROUP ${target}_${batch})
    endif()
  endforeach()
  foreach(src ${sources})
    if(NOT src MATCHES "\\.h$")
      continue()
    endif()
    get_filename_component(name ${src} NAME_WE)
    set(out ${mocDir}/moc_${name}.cpp)
    add_custom_command(OUTPUT ${out}
                       COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/mocifneeded.sh $<TARGET_FILE:Qt6::moc>
                               ${PROJECT_SOURCE_DIR}/src ${src} ${out}
                       DEPENDS ${src} Qt6::moc ${PROJECT_SOURCE_DIR}/cmake/mocifneeded.sh
                       DEPFILE ${out}.d
                       COMMENT "moc ${target}/${name}"
                       VERBATIM)
    # Generated code: nothing for the automatic tools to scan.
    if(DEFINED batch_${name})
      set_source_files_properties(${out} PROPERTIES UNITY_GROUP ${target}_${batch_${name}} SKIP_AUTOGEN ON)
    else()
      set_source_files_properties(${out} PROPERTIES UNITY_GROUP ${target}_0 SKIP_AUTOGEN ON)
    endif()
    list(APPEND mocSources ${out})
  endforeach()
  # uic writes each form's ui_<name>.h into <target>_autogen/include (the folder AUTOUIC used, which
  # some libraries publish for their forms' named children). As a source of the target, each is
  # made before the target's sources compile and again when its form changes.
  set(uicDir ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include)
  set(uicHeaders "")
  foreach(src ${sources})
    if(NOT src MATCHES "\\.ui$")
      continue()
    endif()
    get_filename_component(name ${src} NAME_WE)
    set(out ${uicDir}/ui_${name}.h)
    add_custom_command(OUTPUT ${out}
                       COMMAND Qt6::uic -o ${out} ${src}
                       DEPENDS ${src} Qt6::uic
                       COMMENT "uic ${target}/${name}"
                       VERBATIM)
    list(APPEND uicHeaders ${out})
  endforeach()
  add_library(${target} ${VX_LIBRARY_TYPE} ${sources} ${mocSources} ${uicHeaders})
  set_property(GLOBAL APPEND PROPERTY VX_LIBRARIES ${target})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF UNITY_BUILD_MODE GROUP)
  if(sources MATCHES "\\.qrc(;|$)")
    # AUTORCC with the file times pinned (see VX_RCC_LAUNCHER). The generator takes the launcher of
    # the automatic rcc step from the folder, not from the target: the other custom commands of
    # this layer's folder pay for it too.
    list(JOIN VX_RCC_LAUNCHER " " launcher)
    set_property(DIRECTORY PROPERTY RULE_LAUNCH_CUSTOM "${launcher}")
  endif()
  if(uicHeaders)
    target_include_directories(${target} PRIVATE ${uicDir})
  endif()
  target_link_libraries(${target} PUBLIC vxincludes ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  if(VX_LIBRARY_OPTIMIZE)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:${VX_LIBRARY_OPTIMIZE}>)
    set(pchSuffix lib)
  endif()
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "/src/(net|model|console)$")
    vx_use_pch(${target} core${pchSuffix})
  else()
    vx_use_pch(${target} widgets${pchSuffix})
  endif()
endfunction()

# cmake -DROOT=<project> -DWORK=<scratch folder> -P checksourcesplanted.cmake
# Plants each fault the source check exists for into a small tree of its own and expects the check
# to fail on it with its message; the same tree without the fault must pass.
cmake_minimum_required(VERSION 3.21)

function(plant tree file text)
  file(WRITE ${WORK}/${tree}/${file} "${text}\n")
endfunction()

function(expect tree expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK}/${tree} -P ${ROOT}/cmake/checksources.cmake
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \n]+" " " said "${out}${err}")
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${tree}: the check failed on a clean tree: ${said}")
    endif()
  elseif(result EQUAL 0)
    message(SEND_ERROR "${tree}: the check passed, expected \"${expected}\"")
  elseif(NOT said MATCHES "${expected}")
    message(SEND_ERROR "${tree}: expected \"${expected}\", the check said: ${said}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
foreach(tree clean upward cycle registration twotypes undeclared private privateheader unheld parameterbase literalmethod)
  plant(${tree} src/ui/base/base.h "#pragma once")
  plant(${tree} src/touchscreen/page/page.h "#pragma once\n#include \"fxpanels/panel/panel.h\"")
  # Through the panel library's PUBLIC dependency.
  plant(${tree} src/touchscreen/page/page.cpp "#include \"ui/base/base.h\"")
  plant(${tree} src/fxpanels/panel/panel.h "#pragma once\n#include \"ui/base/base.h\"")
  plant(${tree} src/ui/other/other.h "#pragma once\n#include \"ui/base/base.h\"")
  # A parameter table names the base and writes its methods; a string or a comment may say the name.
  plant(${tree} src/ui/base/baseparameters.h
        "#pragma once\n#include \"net/core/parameteraddress.h\"\nstruct sBaseParameters\n{\n    static constexpr UWORD kFirst = PARAMETER_BASE + 1;\n    static constexpr cParameterMethod kLevel = cParameterMethod(0x1002);\n};")
  plant(${tree} src/ui/base/base.cpp
        "#include \"ui/base/base.h\"\n// PARAMETER_BASE + 1 is MethodOf(cParameterIndex(1)).\nconst char* const kText = \"PARAMETER_BASE method\";")
  plant(${tree} bench/bench_base.cpp
        "#include \"bench/benchprogram.h\"\n\nnamespace bench_base {\n\nvoid BM_Base(benchmark::State& state)\n{\n    for (auto _ : state) {\n    }\n}\n\nint Main(int argc, char** argv)\n{\n    BENCHMARK(BM_Base);\n    return vxbench::RunBenchmarks(argc, argv);\n}\nVX_BENCH_MAIN(Main)\n\n} // namespace bench_base")
  # Each folder one library; what a library includes it declares.
  plant(${tree} src/CMakeLists.txt "add_subdirectory(ui)\nadd_subdirectory(fxpanels)\nadd_subdirectory(touchscreen)")
  plant(${tree} src/ui/CMakeLists.txt
        "# base: the base.\nvx_add_library(vxuibase DIR \${CMAKE_CURRENT_SOURCE_DIR}/base PUBLIC Qt6::Core)\nvx_add_library(vxuiother DIR \${CMAKE_CURRENT_SOURCE_DIR}/other\n               PUBLIC vxuibase)")
  plant(${tree} src/fxpanels/CMakeLists.txt
        "vx_add_library(vxfxpanelspanel DIR \${CMAKE_CURRENT_SOURCE_DIR}/panel PUBLIC vxuibase)")
  plant(${tree} src/touchscreen/CMakeLists.txt
        "vx_add_library(vxtouchscreenpage DIR \${CMAKE_CURRENT_SOURCE_DIR}/page\n               PRIVATE Qt6::Widgets PUBLIC vxfxpanelspanel)")
endforeach()
# An FX panel including a library its folder does not declare (the line is named).
plant(undeclared src/fxpanels/panel/panel.cpp "// The panel.\n#include \"ui/base/base.h\"\n#include \"ui/other/other.h\"")
# A PRIVATE dependency is not passed on: the page's include of ui/base no longer comes with the panel.
plant(private src/fxpanels/CMakeLists.txt
      "vx_add_library(vxfxpanelspanel DIR \${CMAKE_CURRENT_SOURCE_DIR}/panel PRIVATE vxuibase)")
# A header including what its library declares PRIVATE: the library's users include it too.
plant(privateheader src/ui/CMakeLists.txt
      "vx_add_library(vxuibase DIR \${CMAKE_CURRENT_SOURCE_DIR}/base)\nvx_add_library(vxuiother DIR \${CMAKE_CURRENT_SOURCE_DIR}/other PRIVATE vxuibase)")
# A folder whose sources no library holds.
plant(unheld src/ui/stray/stray.h "#pragma once\n#include \"ui/base/base.h\"")
# An FX panel reaching up to a touch-screen page.
plant(upward src/fxpanels/panel/panel.cpp "#include \"touchscreen/page/page.h\"")
# Two folders of one layer including each other.
plant(cycle src/ui/base/base.cpp "#include \"ui/other/other.h\"")
# A benchmark registered beside its function instead of in its file's main: every program name of
# the benchmark program would run it.
file(APPEND ${WORK}/registration/bench/bench_base.cpp "BENCHMARK(BM_Base);\n")

# Two headers of different layers defining one enum (forward declarations elsewhere are fine).
plant(twotypes src/ui/base/types.h "#pragma once\nenum eKind : int\n{\n    KIND_A = 0,\n};\nenum eOther : int;")
plant(twotypes src/touchscreen/page/types.h "#pragma once\nenum eOther : int;\nenum eKind : int\n{\n    PAGE_KIND_A = 0,\n};")

# A method made by adding the base by hand, and a method written as a number, outside a table.
file(APPEND ${WORK}/parameterbase/src/ui/base/base.cpp "int Method(int index) { return PARAMETER_BASE + index; }\n")
file(APPEND ${WORK}/literalmethod/src/ui/base/base.cpp "const cParameterMethod kLevel = cParameterMethod(0x1002);\n")

expect(clean "")
expect(upward "src/fxpanels/panel/panel.cpp: includes \"touchscreen/page/page.h\" of the higher layer 'touchscreen'")
expect(cycle "folder cycle: src/ui/base -> src/ui/other")
expect(registration "bench/bench_base.cpp: registers a benchmark outside its main")
expect(twotypes "defines eKind, which src/")
expect(undeclared "src/fxpanels/panel/panel.cpp:3: vxfxpanelspanel includes \"ui/other/other.h\" of vxuiother, which vxfxpanelspanel does not declare")
expect(private "src/touchscreen/page/page.cpp:1: vxtouchscreenpage includes \"ui/base/base.h\" of vxuibase, which vxtouchscreenpage does not declare")
expect(privateheader "src/ui/other/other.h:2: a header of vxuiother includes \"ui/base/base.h\" of vxuibase, which vxuiother reaches through PRIVATE only")
expect(unheld "src/ui/stray: no library or program of the CMakeLists.txt files holds its sources")
expect(parameterbase "src/ui/base/base.cpp: PARAMETER_BASE outside net/core/parameteraddress.h and the parameter tables")
expect(literalmethod "src/ui/base/base.cpp: a literal cParameterMethod outside the parameter tables")

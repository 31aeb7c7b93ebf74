# Two precompiled headers of the standard and Qt headers most sources include: every unity batch
# of the project parsed about 200,000 lines of system headers of its own before its own code (a
# third to a half of the time of a library's batch). vxpch_core holds the standard library and
# Qt Core, for the layers below the user interface (net, model, console) and their test programs;
# vxpch_widgets adds Qt Gui and Qt Widgets, for the user-interface layers, their test programs and
# the benchmarks. Each is compiled once and reused by every target of its layers.
#
# GCC takes a precompiled header only where the macros defined when it was made are defined alike
# (-Winvalid-pch says otherwise, and the sources then parse the headers as before): the two are
# made with Qt Core's definitions only, which every target has, and without Qt Test, whose headers
# are the only ones that read the QT_<module>_LIB macros a target's Qt modules define. Include
# paths are those of the Qt modules named, without their definitions. -DVX_PCH=OFF builds without.
option(VX_PCH "precompile the standard and Qt headers most sources include" ON)
# The optimisation option of the project's libraries in a Debug build (empty: none). The README's
# build (scripts/setup.sh vx_build) gives -Og: the tests spend most of their processor time in the
# model's message handling, which -Og runs in about half the time at about the compile time of
# -O0; the test programs and benchmarks keep -O0 (their units compile a third slower with -Og).
set(VX_LIBRARY_OPTIMIZE "" CACHE STRING "optimisation option of the libraries in a Debug build, e.g. -Og")

set(vxPchCore
  <algorithm> <array> <atomic> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <functional>
  <map> <memory> <mutex> <optional> <string> <utility> <vector>
  <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QElapsedTimer> <QFile> <QFileInfo> <QHash>
  <QList> <QMetaObject> <QMetaType> <QMutex> <QMutexLocker> <QObject> <QPointer> <QSet> <QString>
  <QStringList> <QTextStream> <QThread> <QTimer>)
set(vxPchWidgets ${vxPchCore}
  <QColor> <QEvent> <QFont> <QFontMetrics> <QImage> <QLinearGradient> <QMouseEvent> <QPainter>
  <QPainterPath> <QPixmap> <QPoint> <QRect> <QSize> <QHBoxLayout> <QVBoxLayout> <QLabel> <QWidget>)

function(vx_make_pch name)
  set(src ${CMAKE_BINARY_DIR}/vxpch/${name}.cpp)
  file(CONFIGURE OUTPUT ${src} CONTENT "// The precompiled header's own translation unit.\n")
  add_library(vxpch_${name} OBJECT ${src})
  set_target_properties(vxpch_${name} PROPERTIES POSITION_INDEPENDENT_CODE ON UNITY_BUILD OFF
                                                 AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_link_libraries(vxpch_${name} PRIVATE Qt6::Core)
  foreach(module ${ARGN})
    target_include_directories(vxpch_${name} SYSTEM PRIVATE
                               $<TARGET_PROPERTY:Qt6::${module},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
endfunction()

if(VX_PCH)
  vx_make_pch(core)
  target_precompile_headers(vxpch_core PRIVATE ${vxPchCore})
  vx_make_pch(widgets Gui Widgets)
  target_precompile_headers(vxpch_widgets PRIVATE ${vxPchWidgets})
  if(VX_LIBRARY_OPTIMIZE)
    # GCC takes a header only in units of its optimisation level (__OPTIMIZE__): the libraries
    # (VX_LIBRARY_OPTIMIZE, cmake/VxLibrary.cmake) get a pair of their own.
    vx_make_pch(corelib)
    target_precompile_headers(vxpch_corelib PRIVATE ${vxPchCore})
    vx_make_pch(widgetslib Gui Widgets)
    target_precompile_headers(vxpch_widgetslib PRIVATE ${vxPchWidgets})
    target_compile_options(vxpch_corelib PRIVATE $<$<CONFIG:Debug>:${VX_LIBRARY_OPTIMIZE}>)
    target_compile_options(vxpch_widgetslib PRIVATE $<$<CONFIG:Debug>:${VX_LIBRARY_OPTIMIZE}>)
  endif()
endif()

# vx_use_pch(<target> <core|widgets>)
function(vx_use_pch target kind)
  if(VX_PCH)
    target_precompile_headers(${target} REUSE_FROM vxpch_${kind})
  endif()
endfunction()

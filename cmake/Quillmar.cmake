# Helpers shared by the source, test and benchmark folders.

# The layers of src/, lowest first. Each folder is the static library q_<folder>; it may include and link only
# folders that stand before it here, and names them (DEPS) with the Qt modules it uses (QT). Its include
# folder reaches only the libraries it depends on, so an include of a higher folder does not compile;
# scripts/check-layers.py reads this same list and checks every include in src/, tests/ and bench/.
set(QUILLMAR_LAYERS core platform link db station data views qv3 kyrex mrv tools app)

# quillmar_library(<folder> [DEPS <folders>...] [QT <Qt module>...] [LIBS <other libraries>...])
function(quillmar_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS;QT;LIBS" ${ARGN})
  list(FIND QUILLMAR_LAYERS ${folder} own)
  if(own LESS 0)
    message(FATAL_ERROR "src/${folder} is not in QUILLMAR_LAYERS")
  endif()
  foreach(dep IN LISTS ARG_DEPS)
    list(FIND QUILLMAR_LAYERS ${dep} pos)
    if(pos LESS 0 OR NOT pos LESS own)
      message(FATAL_ERROR "src/${folder} may not depend on ${dep}: only on folders below it")
    endif()
  endforeach()

  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  list(TRANSFORM ARG_DEPS PREPEND q_ OUTPUT_VARIABLE dep_targets)
  list(TRANSFORM ARG_QT PREPEND Qt5:: OUTPUT_VARIABLE qt_targets)
  if(srcs)
    add_library(q_${folder} STATIC ${srcs})
    target_include_directories(q_${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(q_${folder} PUBLIC ${dep_targets} ${qt_targets} ${ARG_LIBS})
    # One precompiled header serves every library: the first library makes it, the others reuse it (they are
    # compiled with the same options; the Qt modules' definitions they add are not used by these headers).
    get_property(pch_target GLOBAL PROPERTY QUILLMAR_LIBRARY_PCH)
    if(pch_target)
      target_precompile_headers(q_${folder} REUSE_FROM ${pch_target})
    else()
      target_precompile_headers(q_${folder} PRIVATE <QByteArray> <QDateTime> <QHash> <QList> <QLoggingCategory>
        <QMap> <QObject> <QPointer> <QString> <QStringList> <QTimer> <QVariant> <QVector> <functional> <memory>)
      set_property(GLOBAL PROPERTY QUILLMAR_LIBRARY_PCH q_${folder})
    endif()
  else()
    # A folder without sources yet still stands in the order for the folders above it.
    add_library(q_${folder} INTERFACE)
    target_link_libraries(q_${folder} INTERFACE ${dep_targets} ${qt_targets} ${ARG_LIBS})
  endif()

  # Header name -> library, for tests and benchmarks, which link the libraries of the headers they include.
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(h IN LISTS headers)
    get_filename_component(name ${h} NAME)
    set_property(GLOBAL APPEND PROPERTY QUILLMAR_HEADER_MAP "${name}=q_${folder}")
  endforeach()
endfunction()

# Links to a target every library whose header one of its sources includes (the libraries bring what they
# depend on), and the compiled-in QML documents when a source names a "qrc:" resource. PRIVATE, unless the
# variable QUILLMAR_LINK_VISIBILITY says PUBLIC (libraries whose headers include those headers).
function(quillmar_link_by_includes target)
  set(visibility PRIVATE)
  if(QUILLMAR_LINK_VISIBILITY)
    set(visibility ${QUILLMAR_LINK_VISIBILITY})
  endif()
  get_property(map GLOBAL PROPERTY QUILLMAR_HEADER_MAP)
  set(libs "")
  set(needs_qml FALSE)
  foreach(src IN LISTS ARGN)
    file(STRINGS ${src} includes REGEX "^#include \"[^\"]+\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      get_filename_component(header ${header} NAME)
      foreach(entry IN LISTS map)
        if(entry MATCHES "^${header}=(.+)$")
          list(APPEND libs ${CMAKE_MATCH_1})
        endif()
      endforeach()
    endforeach()
    file(STRINGS ${src} qrc REGEX "qrc:|\":/")
    if(qrc)
      set(needs_qml TRUE)
    endif()
  endforeach()
  list(REMOVE_DUPLICATES libs)
  list(REMOVE_ITEM libs ${target})
  target_link_libraries(${target} ${visibility} ${libs})
  if(needs_qml)
    target_link_libraries(${target} ${visibility} q_qmlres)
  endif()
endfunction()

# Helpers shared by the source, test and benchmark folders.

set(QUILLMAR_QT_LIBS
  Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Qml Qt5::Quick Qt5::QuickControls2 Qt5::Sql Qt5::Network
  Qt5::Concurrent Qt5::Charts Qt5::Bluetooth Qt5::Positioning Qt5::Multimedia Qt5::DBus Qt5::Svg ZLIB::ZLIB)

# Folders of src/, lowest layer first. Every folder with sources becomes the static library q_<folder>.
set(QUILLMAR_FOLDERS platform app link db station data views qv3 kyrex tools mrv)
set(QUILLMAR_LIBS "" CACHE INTERNAL "")

function(quillmar_library folder)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  if(NOT srcs)
    return()
  endif()
  add_library(q_${folder} STATIC ${srcs})
  target_include_directories(q_${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(f IN LISTS QUILLMAR_FOLDERS)
    target_include_directories(q_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src/${f})
  endforeach()
  target_link_libraries(q_${folder} PUBLIC ${QUILLMAR_QT_LIBS})
  if(Qt5Keychain_FOUND)
    target_link_libraries(q_${folder} PUBLIC qt5keychain)
    target_compile_definitions(q_${folder} PUBLIC QUILLMAR_HAVE_KEYCHAIN=1)
  endif()
  set(QUILLMAR_LIBS ${QUILLMAR_LIBS} q_${folder} CACHE INTERNAL "")
endfunction()

# Links every folder library to a target. The folders call one another (the application object owns the
# link, the link reads the application's settings), so they are linked as one group that the linker rescans.
function(quillmar_link_all target)
  list(JOIN QUILLMAR_LIBS "," libs)
  target_link_libraries(${target} PRIVATE "$<LINK_GROUP:RESCAN,${libs}>" ${QUILLMAR_QT_LIBS})
  foreach(f IN LISTS QUILLMAR_FOLDERS)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/${f})
  endforeach()
  if(Qt5Keychain_FOUND)
    target_link_libraries(${target} PRIVATE qt5keychain)
  endif()
endfunction()

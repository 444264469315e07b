# Installs the build into a scratch prefix and checks that a Linux desktop finds the program.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "install failed")
endif()
foreach(file bin/zoq share/applications/zoq.desktop share/icons/hicolor/16x16/apps/zoq.png
             share/icons/hicolor/32x32/apps/zoq.png share/icons/hicolor/48x48/apps/zoq.png
             share/icons/hicolor/64x64/apps/zoq.png)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "missing ${file}")
  endif()
endforeach()
file(READ ${PREFIX}/share/applications/zoq.desktop entry)
if(NOT entry MATCHES "Exec=zoq" OR NOT entry MATCHES "Icon=zoq")
  message(FATAL_ERROR "the desktop entry does not start zoq with its icon")
endif()

# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts in place for the finished desktop program: the
# two programs, the help file, the desktop entry with its icon, the AppStream
# metadata and the manual pages of both programs.
foreach(programm grepton grepton-calc)
  if(TARGET ${programm})
    install(TARGETS ${programm} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
if(TARGET grepton)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/help/GREPTNGB.html
    DESTINATION ${CMAKE_INSTALL_DATADIR}/grepton RENAME GREPTNGB.HLP)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/grepton.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/grepton.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(groesse IN LISTS GREPTON_SYMBOLGROESSEN)
    install(FILES ${CMAKE_BINARY_DIR}/icons/${groesse}x${groesse}/apps/grepton.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}x${groesse}/apps)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/resources/org.grepton.Grepton.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/grepton.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
if(TARGET grepton-calc)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/grepton-calc.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

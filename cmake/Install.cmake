# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts in place for the finished desktop program: the
# two programs, the help file, the desktop entry with its icon, the AppStream
# metadata, the manual pages of both programs and grepton-calc's shell
# completion.

# Manual pages and the Debian changelog go in compressed, as man and dpkg
# expect them; -n keeps the archive free of a time stamp.
function(grepton_komprimieren quelle ziel)
  get_filename_component(verzeichnis ${ziel} DIRECTORY)
  file(MAKE_DIRECTORY ${verzeichnis})
  add_custom_command(OUTPUT ${ziel} COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${quelle} ${ziel}
    DEPENDS ${quelle} VERBATIM)
  get_filename_component(name ${ziel} NAME)
  string(MAKE_C_IDENTIFIER ${name} name)
  add_custom_target(grepton_gz_${name} ALL DEPENDS ${ziel})
endfunction()
function(grepton_manpage name)
  grepton_komprimieren(${PROJECT_SOURCE_DIR}/resources/${name} ${CMAKE_BINARY_DIR}/man/${name}.gz)
  install(FILES ${CMAKE_BINARY_DIR}/man/${name}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

foreach(programm grepton grepton-calc)
  if(TARGET ${programm})
    install(TARGETS ${programm} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
if(TARGET grepton)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/help/GREPTNGB.html
    DESTINATION ${CMAKE_INSTALL_DATADIR}/grepton RENAME GREPTNGB.HLP)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/grepton.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/grepton-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME grepton.xml)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/grepton.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(groesse IN LISTS GREPTON_SYMBOLGROESSEN)
    install(FILES ${CMAKE_BINARY_DIR}/icons/${groesse}x${groesse}/apps/grepton.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}x${groesse}/apps)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/resources/org.grepton.Grepton.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  grepton_manpage(grepton.1)
endif()
if(TARGET grepton-calc)
  grepton_manpage(grepton-calc.1)
  # bash-completion's own directory, taken relative to its prefix so that
  # the completion lands under the prefix installed to.
  set(grepton_bash_vervollstaendigung ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
  find_package(PkgConfig QUIET)
  if(PKG_CONFIG_FOUND)
    pkg_get_variable(verzeichnis bash-completion completionsdir)
    pkg_get_variable(praefix bash-completion prefix)
    if(verzeichnis AND praefix)
      file(RELATIVE_PATH grepton_bash_vervollstaendigung ${praefix} ${verzeichnis})
    endif()
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/resources/completion/grepton-calc
    DESTINATION ${grepton_bash_vervollstaendigung})
  install(FILES ${PROJECT_SOURCE_DIR}/resources/completion/_grepton-calc
    DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
endif()

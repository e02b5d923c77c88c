# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and checks that the desktop program
# is complete there. Run as: cmake -DBUILD=... -DPREFIX=... -DPROGRAMME=...
# -DBINDIR=... -DDATADIR=... -DMANDIR=... -DHILFE_RELATIV=... -DBERICHT_RELATIV=... -DMODUL_RELATIV=...
# -DQUELLEN=...
# -DSYMBOLGROESSEN=... -P Installation.cmake
foreach(programm IN LISTS PROGRAMME)
  if(NOT EXISTS "${programm}")
    message("${programm} is not built yet: nothing to install")
    return()
  endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
  RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${ausgabe}")
endif()

foreach(programm IN LISTS PROGRAMME)
  get_filename_component(name "${programm}" NAME)
  set(installiert "${PREFIX}/${BINDIR}/${name}")
  if(NOT EXISTS "${installiert}" OR IS_DIRECTORY "${installiert}")
    message(SEND_ERROR "program not installed: ${installiert}")
  else()
    file(READ "${installiert}" kopf LIMIT 4 HEX)
    if(UNIX AND NOT kopf STREQUAL "7f454c46")
      message(SEND_ERROR "not an executable: ${installiert}")
    endif()
  endif()
endforeach()

# Each installed file, and the source it must be a copy of.
set(dateien)
if(PROGRAMME MATCHES "/grepton(;|$)")
  list(APPEND dateien
    "${DATADIR}/grepton/GREPTNGB.HLP|resources/help/GREPTNGB.html"
    "${DATADIR}/applications/grepton.desktop|resources/grepton.desktop"
    "${DATADIR}/icons/hicolor/scalable/apps/grepton.svg|resources/grepton.svg"
    "${DATADIR}/metainfo/org.grepton.Grepton.metainfo.xml|resources/org.grepton.Grepton.metainfo.xml"
    "${MANDIR}/man1/grepton.1.gz|resources/grepton.1")
  foreach(groesse IN LISTS SYMBOLGROESSEN)
    if(NOT EXISTS "${PREFIX}/${DATADIR}/icons/hicolor/${groesse}x${groesse}/apps/grepton.png")
      message(SEND_ERROR "icon not installed in the size ${groesse}")
    endif()
  endforeach()
endif()
if(PROGRAMME MATCHES "/grepton-calc(;|$)")
  list(APPEND dateien "${MANDIR}/man1/grepton-calc.1.gz|resources/grepton-calc.1"
    "${DATADIR}/zsh/vendor-completions/_grepton-calc|resources/completion/_grepton-calc")
endif()
foreach(paar IN LISTS dateien)
  string(REPLACE "|" ";" paar "${paar}")
  list(GET paar 0 ziel)
  list(GET paar 1 quelle)
  if(NOT EXISTS "${PREFIX}/${ziel}")
    message(SEND_ERROR "not installed: ${ziel}")
    continue()
  endif()
  set(installiert "${PREFIX}/${ziel}")
  if(ziel MATCHES "\\.gz$")
    set(entpackt "${PREFIX}/entpackt")
    execute_process(COMMAND gzip -dc "${installiert}" OUTPUT_FILE "${entpackt}" RESULT_VARIABLE ergebnis)
    if(NOT ergebnis EQUAL 0)
      message(SEND_ERROR "${ziel} is not gzip-compressed")
    endif()
    set(installiert "${entpackt}")
  endif()
  file(SHA256 "${installiert}" installiert)
  file(SHA256 "${QUELLEN}/${quelle}" original)
  if(NOT installiert STREQUAL original)
    message(SEND_ERROR "${ziel} differs from ${quelle}")
  endif()
endforeach()

# The installed program looks for its help file and its pictures for ratio 2
# relative to its own folder.
foreach(datei GREPTNGB.HLP grepton-bilder@2.rcc)
  if(PROGRAMME MATCHES "/grepton(;|$)" AND NOT EXISTS "${PREFIX}/${BINDIR}/${HILFE_RELATIV}/${datei}")
    message(SEND_ERROR "${datei} is not where the program looks: ${BINDIR}/${HILFE_RELATIV}")
  endif()
endforeach()

# The installed grepton-calc finds its report module relative to its own folder.
if(PROGRAMME MATCHES "/grepton-calc(;|$)" AND BERICHT_RELATIV)
  foreach(modul grepton-bericht.so grepton-kurve.so)
    if(NOT EXISTS "${PREFIX}/${BINDIR}/${BERICHT_RELATIV}/${modul}")
      message(SEND_ERROR "the report module ${modul} is not where grepton-calc looks: ${BINDIR}/${BERICHT_RELATIV}")
    endif()
  endforeach()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen
    "${PREFIX}/${BINDIR}/grepton-calc" --mass 10 --dimension 200 --report "${PREFIX}/bericht.pdf"
    --plot "${PREFIX}/kurve.svg" RESULT_VARIABLE ergebnis OUTPUT_QUIET ERROR_VARIABLE ausgabe)
  if(NOT ergebnis EQUAL 0 OR NOT EXISTS "${PREFIX}/bericht.pdf" OR NOT EXISTS "${PREFIX}/kurve.svg")
    message(SEND_ERROR "the installed grepton-calc wrote no report or curve (${ergebnis}):\n${ausgabe}")
  endif()
endif()

# The installed grepton finds its module for printing, PDF files, curve window
# and hand-over relative to its own folder.
if(PROGRAMME MATCHES "/grepton(;|$)" AND MODUL_RELATIV)
  set(modul "${PREFIX}/${BINDIR}/${MODUL_RELATIV}/grepton-zusatz.so")
  if(NOT EXISTS "${modul}")
    message(SEND_ERROR "the module is not where grepton looks: ${BINDIR}/${MODUL_RELATIV}")
  else()
    file(READ "${modul}" kopf LIMIT 4 HEX)
    if(NOT kopf STREQUAL "7f454c46")
      message(SEND_ERROR "not a shared object: ${modul}")
    endif()
  endif()
endif()

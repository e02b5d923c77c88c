# SPDX-License-Identifier: GPL-3.0-or-later
# `make package`: a Debian package holding exactly what `cmake --install`
# puts in place, under /usr, with the copyright file and changelog Debian
# asks for.
set(GREPTON_PAKETBETREUER "The Grepton developers <grepton@example.org>"
  CACHE STRING "Maintainer of the Debian package: name <e-mail>")

# The changelog's release is the AppStream release of this version, so the
# two cannot drift apart.
file(STRINGS ${PROJECT_SOURCE_DIR}/resources/org.grepton.Grepton.metainfo.xml grepton_freigabe
  REGEX "<release version=\"${PROJECT_VERSION}\" date=\"[0-9-]+\"")
if(NOT grepton_freigabe MATCHES "date=\"([0-9-]+)\"")
  message(FATAL_ERROR "the AppStream metadata has no release ${PROJECT_VERSION} with a date")
endif()
execute_process(COMMAND date -u -R -d "${CMAKE_MATCH_1}" OUTPUT_VARIABLE GREPTON_FREIGABEDATUM
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
grepton_komprimieren(${CMAKE_BINARY_DIR}/debian/changelog ${CMAKE_BINARY_DIR}/debian/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/grepton)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME grepton)
set(CPACK_PACKAGE_VENDOR "The Grepton developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Grepton is an engineering calculator for vacuum handling. It sizes the\n"
  "suction-cup gripper that lifts a workpiece: from the mass, the surface,\n"
  "the lifting direction, the vacuum level and the accelerations it works\n"
  "out the holding force and picks flat or bellows cups from a built-in\n"
  "catalogue, with the number of cups and the rate of load.\n"
  "\n"
  "For one of six vacuum pumps it estimates the evacuation times of the\n"
  "gripper circuit and plots the evacuation curve. It prints the calculation\n"
  "as a one-page report or exports it as PDF.\n"
  "\n"
  "The package also contains grepton-calc, the same calculation on the\n"
  "command line, for single applications and for CSV batches.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GREPTON_PAKETBETREUER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The report's "Arial" is Liberation Sans on Debian.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation2)
# The report modules are private to grepton-calc: they lie outside the
# linker's path, so the package offers no shared library to others.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)

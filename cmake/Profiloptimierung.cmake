# SPDX-License-Identifier: GPL-3.0-or-later
# Profile-guided optimisation of the code grepton-calc runs for every batch
# row. A build of its own under pgo/ makes a grepton-calc with counters in
# these libraries and runs it on generated rows (tools/pgo-training.sh); this
# build compiles them with the counts. The counts are in the compiler's own
# format and are made afresh whenever that code changes, never kept.
set(grepton_pgo_bibliotheken grepton_calc grepton_cli grepton_calcfile grepton_files)

if(GREPTON_PGO_ZAEHLEN)
  # The build with counters. Object paths relative to the build directory
  # name the counts, so that both builds find the same ones.
  foreach(bibliothek IN LISTS grepton_pgo_bibliotheken)
    target_compile_options(${bibliothek} PRIVATE -fprofile-generate=${GREPTON_PGO_ZAEHLEN}
      -fprofile-prefix-path=${CMAKE_BINARY_DIR})
  endforeach()
  target_link_options(grepton-calc PRIVATE -fprofile-generate)
  return()
endif()
if(NOT GREPTON_PGO OR GREPTON_SANITIZE OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
   OR NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
  return()
endif()

include(ExternalProject)
set(grepton_pgo_bau ${CMAKE_BINARY_DIR}/pgo/bau)
set(grepton_pgo_profil ${CMAKE_BINARY_DIR}/pgo/profil)
set(grepton_pgo_zaehler ${grepton_pgo_bau}/bin/grepton-calc)
set(grepton_pgo_stempel ${CMAKE_BINARY_DIR}/pgo/profil.stempel)
string(TOUPPER "${CMAKE_BUILD_TYPE}" grepton_pgo_art)
# Only grepton-calc is built there; under make with this make's job slots.
if(CMAKE_GENERATOR MATCHES "Make")
  set(grepton_pgo_bauen $(MAKE) grepton-calc)
else()
  set(grepton_pgo_bauen ${CMAKE_COMMAND} --build <BINARY_DIR> --target grepton-calc)
endif()
# The same compiler and options as here, else the counts would not fit.
ExternalProject_Add(grepton-calc-zaehler
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  PREFIX ${CMAKE_BINARY_DIR}/pgo
  BINARY_DIR ${grepton_pgo_bau}
  CMAKE_CACHE_ARGS
    -DCMAKE_BUILD_TYPE:STRING=${CMAKE_BUILD_TYPE}
    -DCMAKE_CXX_COMPILER:FILEPATH=${CMAKE_CXX_COMPILER}
    -DCMAKE_CXX_FLAGS:STRING=${CMAKE_CXX_FLAGS}
    -DCMAKE_CXX_FLAGS_${grepton_pgo_art}:STRING=${CMAKE_CXX_FLAGS_${grepton_pgo_art}}
    -DCMAKE_EXE_LINKER_FLAGS:STRING=${CMAKE_EXE_LINKER_FLAGS}
    -DCMAKE_EXE_LINKER_FLAGS_${grepton_pgo_art}:STRING=${CMAKE_EXE_LINKER_FLAGS_${grepton_pgo_art}}
    -DGREPTON_WERROR:BOOL=${GREPTON_WERROR}
    -DGREPTON_CHECKS:BOOL=${GREPTON_CHECKS}
    -DGREPTON_GUI:BOOL=OFF
    -DGREPTON_BENCH:BOOL=OFF
    -DGREPTON_PGO:BOOL=OFF
    -DGREPTON_PGO_ZAEHLEN:PATH=${grepton_pgo_profil}
  BUILD_COMMAND ${grepton_pgo_bauen}
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${grepton_pgo_zaehler}
  INSTALL_COMMAND ""
  EXCLUDE_FROM_ALL ON)

# Counts add up over runs: each training starts without any.
add_custom_command(OUTPUT ${grepton_pgo_stempel}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${grepton_pgo_profil}
  COMMAND ${PROJECT_SOURCE_DIR}/tools/pgo-training.sh ${grepton_pgo_zaehler}
  COMMAND ${CMAKE_COMMAND} -E touch ${grepton_pgo_stempel}
  DEPENDS ${grepton_pgo_zaehler} ${PROJECT_SOURCE_DIR}/tools/pgo-training.sh
    ${PROJECT_SOURCE_DIR}/tools/batch-rows.sh
  COMMENT "Training grepton-calc on generated batch rows"
  VERBATIM)
add_custom_target(grepton-calc-profil DEPENDS ${grepton_pgo_stempel})
add_dependencies(grepton-calc-profil grepton-calc-zaehler)

foreach(bibliothek IN LISTS grepton_pgo_bibliotheken)
  add_dependencies(${bibliothek} grepton-calc-profil)
  # Code that grepton-calc does not link has no counts; it is optimised as
  # without them.
  target_compile_options(${bibliothek} PRIVATE -fprofile-use=${grepton_pgo_profil}
    -fprofile-prefix-path=${CMAKE_BINARY_DIR} -Wno-missing-profile)
  get_target_property(quellen ${bibliothek} SOURCES)
  get_target_property(verzeichnis ${bibliothek} SOURCE_DIR)
  list(TRANSFORM quellen PREPEND ${verzeichnis}/ REGEX "^[^/]")
  set_property(SOURCE ${quellen} DIRECTORY ${verzeichnis} APPEND PROPERTY OBJECT_DEPENDS ${grepton_pgo_stempel})
endforeach()

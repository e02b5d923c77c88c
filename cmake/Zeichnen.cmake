# SPDX-License-Identifier: GPL-3.0-or-later
# The pictures drawn at build time, by one tool with a sub-command for each
# kind (tools/zeichnen): the application icon, the logos with their lettering
# as outlines, the raw pixels of what the first window and the splash show, and
# the splash's product name. Included by app/, whose program holds them. The
# report's two bitmaps are committed; `grepton_zeichnen berichtsbilder
# resources` redraws them. The tool fails, naming the font, on a machine
# without the fonts it draws with.
add_executable(grepton_zeichnen
  ${PROJECT_SOURCE_DIR}/tools/zeichnen/main.cpp
  ${PROJECT_SOURCE_DIR}/tools/zeichnen/Berichtsbilder.cpp
  ${PROJECT_SOURCE_DIR}/tools/zeichnen/Produktname.cpp
  ${PROJECT_SOURCE_DIR}/tools/zeichnen/Schriftpruefung.cpp
  ${PROJECT_SOURCE_DIR}/tools/zeichnen/Schriftumrisse.cpp
  ${PROJECT_SOURCE_DIR}/tools/zeichnen/Vorzeichnen.cpp)
target_include_directories(grepton_zeichnen PRIVATE ${PROJECT_SOURCE_DIR}/app)
target_link_libraries(grepton_zeichnen PRIVATE Qt6::Widgets Qt6::Svg)

# The application icon as PNGs in the hicolor sizes.
set(GREPTON_SYMBOLGROESSEN 16 24 32 48 64 128 256 CACHE INTERNAL "hicolor sizes of the application icon")
set(grepton_symbole)
foreach(groesse IN LISTS GREPTON_SYMBOLGROESSEN)
  set(ziel ${CMAKE_BINARY_DIR}/icons/${groesse}x${groesse}/apps/grepton.png)
  get_filename_component(ordner ${ziel} DIRECTORY)
  add_custom_command(OUTPUT ${ziel}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ordner}
    COMMAND grepton_zeichnen svg ${PROJECT_SOURCE_DIR}/resources/grepton.svg ${ziel} ${groesse}x${groesse} 1 0
    DEPENDS grepton_zeichnen ${PROJECT_SOURCE_DIR}/resources/grepton.svg
    COMMENT "Drawing the application icon at ${groesse}x${groesse}")
  list(APPEND grepton_symbole ${ziel})
endforeach()
add_custom_target(grepton_symbole ALL DEPENDS ${grepton_symbole})

# The logos shown at start with their lettering as outlines, drawn at build
# time: at start they are then drawn without loading their fonts.
set(grepton_umrisse)
foreach(bild hauptfenster/logo.svg hilfsfenster/logo.svg)
  set(ziel ${CMAKE_BINARY_DIR}/umrisse/${bild})
  add_custom_command(OUTPUT ${ziel}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/umrisse/hauptfenster ${CMAKE_BINARY_DIR}/umrisse/hilfsfenster
    COMMAND grepton_zeichnen umrisse ${PROJECT_SOURCE_DIR}/resources/${bild} ${ziel}
    DEPENDS grepton_zeichnen ${PROJECT_SOURCE_DIR}/resources/${bild}
    COMMENT "Drawing the lettering of ${bild} as outlines")
  list(APPEND grepton_umrisse ${ziel})
endforeach()
qt_add_resources(grepton_app grepton_umrisse PREFIX / BASE ${CMAKE_BINARY_DIR}/umrisse FILES ${grepton_umrisse})

# What the first window and the splash show, drawn at build time as raw
# pixels at device pixel ratios 1 and 2 (the icon at 1): the start then needs
# neither the SVG renderer nor an image decoder for them. Each entry is the
# picture's resource name, its source, its size, its ratios and its ground
# (ARGB, 0 for transparent); other sizes, ratios and grounds are drawn from
# the SVG at run time.
set(grepton_vorzeichnungen)
foreach(glyphe summe werkstueck saugnapf techdaten leitung notiz drucken berechnung vorgabe hilfe)
  list(APPEND grepton_vorzeichnungen
    "hauptfenster/${glyphe}|${PROJECT_SOURCE_DIR}/resources/hauptfenster/${glyphe}.svg|20x20|1 2|0")
endforeach()
list(APPEND grepton_vorzeichnungen
  "hauptfenster/logo|${CMAKE_BINARY_DIR}/umrisse/hauptfenster/logo.svg|179x33|1 2|0"
  "hilfsfenster/logo|${CMAKE_BINARY_DIR}/umrisse/hilfsfenster/logo.svg|256x50|1 2|ffffffff")
foreach(groesse IN LISTS grepton_fenstersymbolgroessen)
  list(APPEND grepton_vorzeichnungen "symbol/grepton|${PROJECT_SOURCE_DIR}/resources/grepton.svg|${groesse}x${groesse}|1|0")
endforeach()
set(grepton_vorgezeichnet_1)
set(grepton_vorgezeichnet_2)
foreach(eintrag IN LISTS grepton_vorzeichnungen)
  string(REPLACE "|" ";" teile "${eintrag}")
  list(GET teile 0 name)
  list(GET teile 1 quelle)
  list(GET teile 2 masse)
  list(GET teile 3 verhaeltnisse)
  list(GET teile 4 grund)
  separate_arguments(verhaeltnisse)
  foreach(verhaeltnis IN LISTS verhaeltnisse)
    set(ziel ${CMAKE_BINARY_DIR}/vorgezeichnet/${name}@${masse}@${verhaeltnis}@${grund}.argb)
    get_filename_component(ordner ${ziel} DIRECTORY)
    add_custom_command(OUTPUT ${ziel}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ordner}
      COMMAND grepton_zeichnen svg ${quelle} ${ziel} ${masse} ${verhaeltnis} ${grund}
      DEPENDS grepton_zeichnen ${quelle}
      COMMENT "Drawing ${name} at ${masse}, ratio ${verhaeltnis}")
    list(APPEND grepton_vorgezeichnet_${verhaeltnis} ${ziel})
  endforeach()
endforeach()
# The splash's product name as a coverage mask at both ratios, so that the
# splash loads no typeface of its own.
foreach(verhaeltnis 1 2)
  set(ziel ${CMAKE_BINARY_DIR}/vorgezeichnet/hilfsfenster/produktname@${verhaeltnis}.a8)
  add_custom_command(OUTPUT ${ziel}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/vorgezeichnet/hilfsfenster
    COMMAND grepton_zeichnen produktname ${ziel} ${verhaeltnis}
    DEPENDS grepton_zeichnen
    COMMENT "Drawing the product name at ratio ${verhaeltnis}")
  list(APPEND grepton_vorgezeichnet_${verhaeltnis} ${ziel})
endforeach()
# Stored uncompressed, so that the pixels are read where they lie. Those of
# ratio 1 are in the program; those of ratio 2 in a resource file of their own
# beside the help file, read by the first picture at that ratio, so that a
# start at ratio 1 maps none of their pages into memory with the data it reads.
qt_add_resources(grepton_app grepton_vorgezeichnet_1 PREFIX /vorgezeichnet
  BASE ${CMAKE_BINARY_DIR}/vorgezeichnet FILES ${grepton_vorgezeichnet_1} OPTIONS -no-compress)
set(grepton_qrc_2 "<RCC><qresource prefix=\"/vorgezeichnet\">\n")
foreach(datei IN LISTS grepton_vorgezeichnet_2)
  file(RELATIVE_PATH name ${CMAKE_BINARY_DIR}/vorgezeichnet ${datei})
  string(APPEND grepton_qrc_2 "<file alias=\"${name}\">${datei}</file>\n")
endforeach()
string(APPEND grepton_qrc_2 "</qresource></RCC>\n")
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/vorgezeichnet@2.qrc CONTENT "${grepton_qrc_2}")
set(grepton_bilder_2 ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/grepton-bilder@2.rcc)
add_custom_command(OUTPUT ${grepton_bilder_2}
  COMMAND Qt6::rcc --binary --no-compress -o ${grepton_bilder_2} ${CMAKE_BINARY_DIR}/vorgezeichnet@2.qrc
  DEPENDS ${grepton_vorgezeichnet_2} ${CMAKE_BINARY_DIR}/vorgezeichnet@2.qrc
  COMMENT "Collecting the pictures of ratio 2 in grepton-bilder@2.rcc beside the programs")
add_custom_target(grepton_bilder_2 ALL DEPENDS ${grepton_bilder_2})
add_dependencies(grepton_app grepton_bilder_2)
install(FILES ${grepton_bilder_2} DESTINATION ${CMAKE_INSTALL_DATADIR}/grepton)

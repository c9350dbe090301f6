# What `cmake --install build --prefix P` puts where a Linux desktop looks for a game:
#   P/bin/roadwreck                         the program
#   P/share/roadwreck/content, fonts        everything it reads at run time (found from the program's place)
#   P/share/roadwreck/screenshots/level.png a frame the installed game renders headless
#   P/share/applications/<id>.desktop       the menu entry (naming P/bin/roadwreck: see InstallDesktopEntry.cmake)
#   P/share/icons/hicolor/NxN/apps/<id>.png the icon, drawn by the game's own icon painter
#   P/share/metainfo/<id>.metainfo.xml      the software-centre description

include(GNUInstallDirs)

set(ROADWRECK_APP_ID net.roadwreck.RoadWreck)
set(ROADWRECK_HOMEPAGE "https://roadwreck.net" CACHE STRING "Where the game's page and its published screenshots live")
set(ROADWRECK_ICON_SIZES 16 24 32 48 64 128 256 512)
set(ROADWRECK_FONT_FILES DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSansMono.ttf)
set(ROADWRECK_SYSTEM_FONTS /usr/share/fonts/truetype/dejavu)

add_executable(roadwreck_icons ${PROJECT_SOURCE_DIR}/app/tools/WriteIcons.cpp)
target_compile_options(roadwreck_icons PRIVATE ${ROADWRECK_WARNINGS})
target_link_libraries(roadwreck_icons PRIVATE game engine)

set(icon_dir ${CMAKE_BINARY_DIR}/icons/hicolor)
set(icon_files)
foreach(size IN LISTS ROADWRECK_ICON_SIZES)
  list(APPEND icon_files ${icon_dir}/${size}x${size}/apps/${ROADWRECK_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND roadwreck_icons ${icon_dir} ${ROADWRECK_APP_ID} ${ROADWRECK_ICON_SIZES}
  DEPENDS roadwreck_icons
  COMMENT "Painting the desktop icon")
add_custom_target(roadwreck_icon_files ALL DEPENDS ${icon_files})

configure_file(${PROJECT_SOURCE_DIR}/desktop/${ROADWRECK_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/desktop/${ROADWRECK_APP_ID}.metainfo.xml @ONLY)

install(TARGETS roadwreck RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/roadwreck/content
        PATTERN "README.md" EXCLUDE)
foreach(font IN LISTS ROADWRECK_FONT_FILES)
  install(FILES ${ROADWRECK_SYSTEM_FONTS}/${font} DESTINATION ${CMAKE_INSTALL_DATADIR}/roadwreck/fonts)
endforeach()
install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/roadwreck/fonts
        RENAME DejaVu-LICENSE OPTIONAL)
install(CODE "
  set(ENTRY_TEMPLATE \"${PROJECT_SOURCE_DIR}/desktop/${ROADWRECK_APP_ID}.desktop.in\")
  set(ENTRY_FILE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${ROADWRECK_APP_ID}.desktop\")
  set(PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/roadwreck\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake\")
")
install(FILES ${CMAKE_BINARY_DIR}/desktop/${ROADWRECK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${icon_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The screenshot the metadata shows: the installed program renders the start of level 1
# headless, from a folder of its own, so the install also proves it finds its content.
install(CODE "
  set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  set(work \"${CMAKE_BINARY_DIR}/install-screenshot\")
  file(REMOVE_RECURSE \"\${work}\")
  file(MAKE_DIRECTORY \"\${work}\" \"\${root}/${CMAKE_INSTALL_DATADIR}/roadwreck/screenshots\")
  execute_process(
    COMMAND \"\${root}/${CMAKE_INSTALL_BINDIR}/roadwreck\" --headless --data-dir \"\${work}/data\" --frames 150
            --screenshot \"\${root}/${CMAKE_INSTALL_DATADIR}/roadwreck/screenshots/level.png\"
    WORKING_DIRECTORY \"\${work}\"
    RESULT_VARIABLE made)
  file(REMOVE_RECURSE \"\${work}\")
  if(NOT made EQUAL 0)
    message(WARNING \"the installed game could not render its screenshot (status \${made})\")
  endif()
")

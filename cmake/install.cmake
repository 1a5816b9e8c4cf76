# What `cmake --install` puts where a Debian desktop looks: the two programs, the built assets, a menu entry with its
# icon, the store listing and a page of the manual for each program.
include(GNUInstallDirs)

set(app_id example.craterline.Craterline)
set(assets_dir ${CMAKE_INSTALL_DATADIR}/craterline)
# An installed program finds the assets by this way from its own folder, whatever folders a packager chose.
file(RELATIVE_PATH assets_from_programs ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/craterline)
set_property(SOURCE src/net/program.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  CRATERLINE_INSTALLED_ASSETS="${assets_from_programs}")
set(desktop_sources ${PROJECT_SOURCE_DIR}/assets/desktop)
set(desktop_dir ${PROJECT_BINARY_DIR}/desktop)
set(icon_sizes 16 22 24 32 48 64 128 256 512)

# The version is written into the listing and the manual pages.
foreach(file ${app_id}.metainfo.xml craterline.6 craterline-server.6)
  configure_file(${desktop_sources}/${file} ${desktop_dir}/${file} @ONLY)
endforeach()

set(icons)
foreach(size ${icon_sizes})
  set(icon ${desktop_dir}/icons/${size}x${size}/${app_id}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${desktop_dir}/icons/${size}x${size}
    COMMAND rsvg-convert --width=${size} --height=${size} --output=${icon} ${desktop_sources}/icon.svg
    DEPENDS ${desktop_sources}/icon.svg)
  list(APPEND icons ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(desktop-icons DEPENDS ${icons})
# Built with the game, so that what ./play has built can be installed at once.
add_dependencies(craterline desktop-icons)

install(TARGETS craterline craterline-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION ${assets_dir})
install(FILES ${desktop_sources}/${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_sources}/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${app_id}.svg)
install(FILES ${desktop_dir}/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${desktop_dir}/craterline.6 ${desktop_dir}/craterline-server.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

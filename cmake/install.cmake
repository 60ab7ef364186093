# `cmake --install` gives a folder that can be moved anywhere: the program finds its pack relative to itself.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS kestrova RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/kestrova DESTINATION share PATTERN ".*" EXCLUDE)
install(FILES packaging/kestrova.desktop DESTINATION share/applications)
install(FILES assets/app/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME kestrova.svg)

# The packages whose fonts and flags are baked into the pack.
set(licences share/doc/kestrova/licences)
foreach(package fonts-material-design-icons-iconfont fonts-roboto-unhinted iso-flags-svg)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION ${licences} RENAME ${package}.txt)
endforeach()
install(FILES /usr/share/common-licenses/Apache-2.0 DESTINATION ${licences} RENAME Apache-2.0.txt)

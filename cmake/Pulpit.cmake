# What a desktop needs besides the program: the menu entry, the icon in the hicolor theme,
# the AppStream data and the manual page of the "przepisy" command.
set(TP_ID pl.tarvel.Przepisy)
set(TP_PULPIT ${CMAKE_SOURCE_DIR}/resources/pulpit)
set(TP_PULPIT_WYJSCIE ${CMAKE_BINARY_DIR}/pulpit)

# One drawing; the bitmap sizes are made from it.
find_program(TP_RSVG_CONVERT rsvg-convert REQUIRED)
set(TP_PLIKI_PULPITU)
foreach(rozmiar 48 64 128 256)
  set(png ${TP_PULPIT_WYJSCIE}/${rozmiar}x${rozmiar}/${TP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TP_PULPIT_WYJSCIE}/${rozmiar}x${rozmiar}
    COMMAND ${TP_RSVG_CONVERT} -w ${rozmiar} -h ${rozmiar} -o ${png} ${TP_PULPIT}/${TP_ID}.svg
    DEPENDS ${TP_PULPIT}/${TP_ID}.svg VERBATIM)
  list(APPEND TP_PLIKI_PULPITU ${png})
  install(FILES ${png}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${rozmiar}x${rozmiar}/apps)
endforeach()

# The release and its date come from the project's version.
configure_file(${TP_PULPIT}/${TP_ID}.metainfo.xml.in ${TP_PULPIT_WYJSCIE}/${TP_ID}.metainfo.xml
               @ONLY)

# The manual page is made from the built command's own --help.
set(TP_MAN_PRZEPISY ${TP_PULPIT_WYJSCIE}/przepisy.1.gz)
add_custom_command(OUTPUT ${TP_MAN_PRZEPISY}
  COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/pomoc-na-man.sh $<TARGET_FILE:przepisy> ${PROJECT_VERSION}
          ${TP_DATA_WYDANIA} ${TP_MAN_PRZEPISY}
  DEPENDS przepisy ${CMAKE_SOURCE_DIR}/cmake/pomoc-na-man.sh VERBATIM)
list(APPEND TP_PLIKI_PULPITU ${TP_MAN_PRZEPISY})
add_custom_target(tp_pulpit ALL DEPENDS ${TP_PLIKI_PULPITU})

install(FILES ${TP_PULPIT}/${TP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TP_PULPIT}/${TP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${TP_PULPIT_WYJSCIE}/${TP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TP_MAN_PRZEPISY} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

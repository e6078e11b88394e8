# The Debian package, made by tools/package (cpack -G DEB).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvel-przepisy)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zespół Tarvel Przepisy")
set(CPACK_PACKAGE_CONTACT "Zespół Tarvel Przepisy <kontakt@tarvel-przepisy.example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "home cookbook with a Polish interface")
set(CPACK_PACKAGE_DESCRIPTION "Tarvel Przepisy keeps recipes in a tree of categories, each \
recipe a plain text file with its photos beside it. It searches them, shows them as cookbook \
pages, prints them and exports them to HTML. The interface is in Polish. The package also \
holds the command przepisy, which does the same without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies are named by dpkg-shlibdeps from the libraries the programs link against
# (the web engine's library brings its helper process, libqt6webenginecore6-bin, along).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs in Polish, and the system's opener for printed pages, help and folders.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
# No maintainer scripts: installing and removing touch only the package's own files, never
# the user's cookbook and settings in the home folder.
include(CPack)

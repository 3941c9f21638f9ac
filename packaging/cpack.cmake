# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack` (scripts/package) makes a Debian package of what the install rules lay out.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qxlink)
set(CPACK_PACKAGE_VENDOR "The QXLink developers")
# A placeholder address (".invalid" cannot be delivered): whoever publishes the
# package puts their own here.
set(CPACK_PACKAGE_CONTACT "The QXLink developers <maintainers@qxlink.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop companion for the 740QX photo-ionisation gas meter")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "QXLink links a 740QX portable gas meter on a serial port: it reads, edits and\n"
       "writes back the meter's settings and response factor table and keeps them in\n"
       "files, downloads the data log, shows the live reading on a strip chart, and\n"
       "sets the meter's clock. qxlink-cli does the same chores from a script, and\n"
       "the meter simulator qx740-sim comes with it.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's SQL drivers are plugins, which dpkg-shlibdeps cannot see: the local
# records file needs the SQLite one, a team's server the PostgreSQL one.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libqt6sql6-sqlite)
# The windows ask for Arial; Liberation Sans has its metrics.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, libqt6sql6-psql")

include(CPack)

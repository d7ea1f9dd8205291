# The Debian package that `cpack` makes from the install rules: torvella_<version>_<arch>.deb.
# SPDX-License-Identifier: GPL-3.0-or-later
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torvella)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Torvella team")
set(CPACK_PACKAGE_CONTACT "The Torvella team <team@torvella.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-player board game on turning hexagonal cells")
set(CPACK_PACKAGE_DESCRIPTION [=[
Torvella is a board game for two people who share one screen and one mouse:
Blue and Green play in turns on a diamond of 98 hexagonal cells whose edges
are walls or open doors. Each turn is a budget of actions: turn a cell next
to a pawn by a sixth of a turn, doors and all, or move the pawn through an
open door. Yellow pellets give extra actions, power pellets turn a cell
several times in one action, and the turn's actions can be taken back. The
first side to bring both its pawns onto the other side's start cells wins.

Two people play on the same screen, or one plays against the computer at
three levels. The game is played with the mouse and is in French.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TORVELLA_WEB_PAGE})
# The libraries come from the binary itself; the fonts are loaded by name, so no tool can see them:
# DejaVu Sans for the texts, DejaVu Sans Mono Bold Oblique (an "extra" face) for the caption.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_STRIP_FILES ON)
include(CPack)

find_package(PkgConfig REQUIRED)
find_package(box2d REQUIRED)

pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 libpng SDL2_mixer glesv2 kissfft-float)
pkg_check_modules(Lettering REQUIRED IMPORTED_TARGET harfbuzz freetype2 icu-uc icu-i18n)
pkg_check_modules(Archives REQUIRED IMPORTED_TARGET libzip zlib)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Storage REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET pugixml)

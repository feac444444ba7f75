# console_font: a static library holding console::glyph_rows (console/font.hpp),
# generated at build time from Debian's public-domain Lat15-VGA16 console font,
# so the program reads no font file at run time.

set(CONSOLE_FONT_FILE "/usr/share/consolefonts/Lat15-VGA16.psf.gz"
    CACHE FILEPATH "The gzip-compressed 8 by 16 PSF font compiled into the console")
if(NOT EXISTS "${CONSOLE_FONT_FILE}")
  message(FATAL_ERROR
    "The console font ${CONSOLE_FONT_FILE} is missing. Install the Debian package console-setup-linux "
    "(apt-get install console-setup-linux), or point CONSOLE_FONT_FILE at another gzip-compressed 8x16 PSF font.")
endif()
find_program(GZIP_PROGRAM gzip REQUIRED)

set(font_build_dir "${CMAKE_CURRENT_BINARY_DIR}/console_font")
get_filename_component(font_name "${CONSOLE_FONT_FILE}" NAME_WLE)
set(font_psf "${font_build_dir}/${font_name}")
set(font_cpp "${font_build_dir}/font_glyphs.cpp")

# Written to a temporary file first, so that a failed run leaves no half font behind.
add_custom_command(
  OUTPUT "${font_psf}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${font_build_dir}"
  COMMAND sh -c "\"$0\" -dc \"$1\" > \"$2.part\" && mv \"$2.part\" \"$2\"" "${GZIP_PROGRAM}" "${CONSOLE_FONT_FILE}" "${font_psf}"
  DEPENDS "${CONSOLE_FONT_FILE}"
  COMMENT "Decompressing the console font ${font_name}"
  VERBATIM)

add_executable(psf_to_cpp "${CMAKE_CURRENT_LIST_DIR}/../tools/psf_to_cpp.cpp")

add_custom_command(
  OUTPUT "${font_cpp}"
  COMMAND psf_to_cpp "${font_psf}" "${font_cpp}"
  DEPENDS psf_to_cpp "${font_psf}"
  COMMENT "Generating the console font's glyph table"
  VERBATIM)

add_library(console_font STATIC "${font_cpp}")
target_link_libraries(console_font PUBLIC orvandel_console)

# The game as a web page in ${CMAKE_BINARY_DIR}/site: korvane2.js, .wasm, .data (DATA without
# the sound bank, unpacked into the page's memory at /game/DATA), the page's sound bank, its
# icons and our own page from web/ (docs/web-hosting.md says how to serve them).
set(KV_ASSETGEN "" CACHE FILEPATH "The native build's asset builder (build/bin/assetgen)")
if(NOT EXISTS "${KV_ASSETGEN}")
  message(FATAL_ERROR "KV_ASSETGEN must name the native asset builder (scripts/web sets it)")
endif()

set(site ${CMAKE_BINARY_DIR}/site)
# What the link and the asset builder make, before the site's hashed names.
set(program_dir ${CMAKE_BINARY_DIR}/program)
set(data_dir ${CMAKE_BINARY_DIR}/game/DATA)
set(page_icon_dir ${CMAKE_BINARY_DIR}/page-icons)
# Made fresh into a folder of its own, so a best-players file of the desktop game never rides
# along into the page.
set(data_stamp ${CMAKE_BINARY_DIR}/game/DATA.stamp)
add_custom_command(OUTPUT ${data_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${data_dir}
  COMMAND ${KV_ASSETGEN} --glyphs ${KV_GLYPH_FILE} --out ${data_dir} --page-icons ${page_icon_dir}
  COMMAND ${CMAKE_COMMAND} -E touch ${data_stamp}
  DEPENDS ${KV_ASSETGEN} ${KV_GLYPH_FILE}
  COMMENT "Making the page's DATA with the native asset builder"
  VERBATIM)
add_custom_target(web_data DEPENDS ${data_stamp})

# The sound bank travels apart from DATA: the page fetches it once the title is up. Its waves
# go as Ogg Opus, which every current browser decodes (a tenth of the bank's bytes).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(web_site_tool ${CMAKE_CURRENT_SOURCE_DIR}/web_site.py)
set(page_sounds ${CMAKE_BINARY_DIR}/sounds/one.sf)
set(KV_WEB_SOUND_KBITS 32 CACHE STRING "The page's sound bank: Opus bit rate in kbit/s")
add_custom_command(OUTPUT ${page_sounds}
  COMMAND ${Python3_EXECUTABLE} ${web_site_tool} sounds ${data_dir}/one.sf ${page_sounds}
    ${KV_WEB_SOUND_KBITS}
  DEPENDS ${data_stamp} ${web_site_tool}
  COMMENT "Encoding the page's sound bank"
  VERBATIM)

add_executable(korvane2 korvane2_web.cpp page_editor.cpp page_level_checker.cpp)
kv_header_folder(korvane2 PRIVATE page_editor.h page_level_checker.h)
target_link_libraries(korvane2 PRIVATE kv_editor kv_solver kv_shell kv_web_host kv_persist kv_game kv_base)
add_dependencies(korvane2 web_data)
set_target_properties(korvane2 PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${program_dir} SUFFIX ".js"
  LINK_DEPENDS "${data_stamp};${CMAKE_CURRENT_SOURCE_DIR}/page_editor_library.js")
target_link_options(korvane2 PRIVATE
  "--js-library=${CMAKE_CURRENT_SOURCE_DIR}/page_editor_library.js"
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  "--preload-file=${data_dir}@/game/DATA" "--exclude-file=*.sf"
  "--preload-file=${CMAKE_SOURCE_DIR}/levels/extra.kvl@/game/levels/extra.kvl")

# The level checker: the solver and the game's rules alone (no pictures, no sound), a program
# of its own that the page runs in a Web Worker; one file, the WebAssembly inside the script.
add_executable(korvane2-check korvane2_check.cpp)
target_link_libraries(korvane2-check PRIVATE kv_solver kv_game kv_base)
set_target_properties(korvane2-check PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${program_dir}
  SUFFIX ".js" LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/check_worker.js)
target_link_options(korvane2-check PRIVATE
  -sENVIRONMENT=worker -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1
  "--pre-js=${CMAKE_CURRENT_SOURCE_DIR}/check_worker.js")

# The site: every file under a name with its content's hash and written compressed beside
# itself; the page and the service worker learn those names.
file(GLOB page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.html ${CMAKE_SOURCE_DIR}/web/*.css
  ${CMAKE_SOURCE_DIR}/web/*.js ${CMAKE_SOURCE_DIR}/web/*.webmanifest)
# The icons the asset builder writes for the page (kPageIcons in tools/assetgen/icon.h): the
# tab's, iOS's home screen's, and the manifest's, each of those also maskable for Android.
set(page_icons icon-32 icon-180 icon-192 icon-512 icon-maskable-192 icon-maskable-512)
list(TRANSFORM page_icons PREPEND ${page_icon_dir}/)
list(TRANSFORM page_icons APPEND .png)
set(site_stamp ${CMAKE_BINARY_DIR}/site.stamp)
add_custom_command(OUTPUT ${site_stamp}
  COMMAND ${Python3_EXECUTABLE} ${web_site_tool} site ${site}
    ${program_dir}/korvane2.js ${program_dir}/korvane2.wasm ${program_dir}/korvane2.data
    ${program_dir}/korvane2-check.js ${page_sounds} ${page_icons} ${page_files}
  COMMAND ${CMAKE_COMMAND} -E touch ${site_stamp}
  DEPENDS korvane2 korvane2-check ${program_dir}/korvane2.js ${page_sounds} ${data_stamp} ${page_files}
    ${web_site_tool}
  COMMENT "Writing the page's site"
  VERBATIM)
add_custom_target(web_site ALL DEPENDS ${site_stamp})

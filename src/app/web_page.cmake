# The game as a web page in ${CMAKE_BINARY_DIR}/site: korvane2.js, .wasm, .data (DATA, unpacked
# into the page's memory at /game/DATA) and our own page from web/.
set(KV_ASSETGEN "" CACHE FILEPATH "The native build's asset builder (build/bin/assetgen)")
set(KV_DEJAVU_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "The DejaVu fonts assetgen draws from")
if(NOT EXISTS "${KV_ASSETGEN}")
  message(FATAL_ERROR "KV_ASSETGEN must name the native asset builder (scripts/web sets it)")
endif()

set(site ${CMAKE_BINARY_DIR}/site)
set(data_dir ${CMAKE_BINARY_DIR}/game/DATA)
# Made fresh into a folder of its own, so a best-players file of the desktop game never rides
# along into the page.
set(data_stamp ${CMAKE_BINARY_DIR}/game/DATA.stamp)
add_custom_command(OUTPUT ${data_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${data_dir}
  COMMAND ${KV_ASSETGEN} --fonts ${KV_DEJAVU_DIR} --out ${data_dir}
  COMMAND ${CMAKE_COMMAND} -E touch ${data_stamp}
  DEPENDS ${KV_ASSETGEN}
  COMMENT "Making the page's DATA with the native asset builder"
  VERBATIM)
add_custom_target(web_data DEPENDS ${data_stamp})

file(GLOB page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.html ${CMAKE_SOURCE_DIR}/web/*.css
  ${CMAKE_SOURCE_DIR}/web/*.js)
set(page_copies)
foreach(file ${page_files})
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${site}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${site}/${name} DEPENDS ${file} VERBATIM)
  list(APPEND page_copies ${site}/${name})
endforeach()
add_custom_target(web_page ALL DEPENDS ${page_copies})

add_executable(korvane2 korvane2_web.cpp)
target_link_libraries(korvane2 PRIVATE kv_shell kv_web_host kv_persist)
add_dependencies(korvane2 web_data)
set_target_properties(korvane2 PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} SUFFIX ".js"
  LINK_DEPENDS ${data_stamp})
target_link_options(korvane2 PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  "--preload-file=${data_dir}@/game/DATA"
  "--preload-file=${CMAKE_SOURCE_DIR}/levels/extra.kvl@/game/levels/extra.kvl")

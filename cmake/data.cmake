# Makes build/data a complete working folder: data/ as it stands, an empty levels/ and the system's Terminus.

find_file(TERMINUS_FONT TerminusTTF.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/terminus TTF)
if(NOT TERMINUS_FONT)
    file(GLOB fonts /usr/share/fonts/truetype/terminus/TerminusTTF-[0-9]*.ttf)
    list(POP_BACK fonts TERMINUS_FONT)
endif()
if(NOT TERMINUS_FONT)
    message(FATAL_ERROR "The Terminus TrueType font is missing: install fonts-terminus, or set TERMINUS_FONT")
endif()

set(DATA_DIR ${PROJECT_BINARY_DIR}/data)
set(font_dir ${DATA_DIR}/locale/fonts/terminus/font)
file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)

add_custom_command(
    OUTPUT data.stamp
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/data -DDESTINATION=${DATA_DIR}
            -P ${CMAKE_CURRENT_LIST_DIR}/prune_data.cmake
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/data ${DATA_DIR}
    # After the pruning, which would take levels/ with the last file of a data/levels/.
    COMMAND ${CMAKE_COMMAND} -E make_directory ${font_dir} ${DATA_DIR}/levels
    COMMAND ${CMAKE_COMMAND} -E create_symlink ${TERMINUS_FONT} ${font_dir}/terminus.ttf
    COMMAND ${CMAKE_COMMAND} -E touch data.stamp
    DEPENDS ${files} ${PROJECT_BINARY_DIR}/data.list ${CMAKE_CURRENT_LIST_DIR}/prune_data.cmake
    COMMENT "Gathering the game's data"
    VERBATIM)
# A file that arrives with an old date changes this list all the same.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/data.list CONTENT "${files}")
add_custom_target(game_data DEPENDS data.stamp)

# Names every file of assets/rooms in "rooms.h", and builds their texts into the program through rooms.cpp.

file(GLOB room_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/rooms/*.room)

set(room_names "")
foreach(file IN LISTS room_files)
    cmake_path(GET file STEM name)
    string(APPEND room_names "inline constexpr RoomId ${name}{\"${name}\"};\n")
endforeach()
file(CONFIGURE OUTPUT ${GENERATED_DIR}/rooms.h CONTENT [[
#pragma once

#include "engine/room.h"

namespace umberlok {

@room_names@
std::span<const RoomSource> allRooms();

}  // namespace umberlok
]] @ONLY)

add_custom_command(
    OUTPUT ${GENERATED_DIR}/rooms.cpp
    COMMAND ${CMAKE_COMMAND} "-DFILES=${room_files}" -DOUTPUT=${GENERATED_DIR}/rooms.cpp
            -P ${CMAKE_CURRENT_LIST_DIR}/embed_rooms.cmake
    DEPENDS ${room_files} ${CMAKE_CURRENT_LIST_DIR}/embed_rooms.cmake
    COMMENT "Embedding the rooms"
    VERBATIM)

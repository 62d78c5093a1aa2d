# Run as a script: writes the room texts FILES into the C++ source OUTPUT.

set(rows "")
foreach(file IN LISTS FILES)
    cmake_path(GET file STEM name)
    file(READ ${file} text)
    string(APPEND rows "    {\"${name}\", R\"room(${text})room\"},\n")
endforeach()

file(WRITE ${OUTPUT} "#include \"rooms.h\"

std::span<const umberlok::RoomSource> umberlok::allRooms() {
    static constexpr RoomSource ROOMS[] = {
${rows}    };
    return ROOMS;
}
")

/*
 * Prints the game's kinds, pictures, sounds or rooms to standard output, one a line, with tabs
 * between the columns.
 */
#include <iostream>

#include "engine/sound.h"
#include "lab/commands.h"
#include "rooms.h"

namespace umberlok::lab {
namespace {

void printRow(std::string_view name, const auto&... columns) {
    std::cout << name;
    ((std::cout << '\t' << columns), ...);
    std::cout << '\n';
}

}  // namespace

void list(const std::string& subject) {
    if (subject == "kinds") {
        for (const KindInfo* kind : allKinds()) {
            // A kind without a base has nothing for the second column, so it is left out.
            if (kind->base) printRow(kind->name, kind->base->name);
        }
    } else if (subject == "pictures") {
        for (const Picture picture : allPictures()) {
            printRow(picture->name, picture->width, picture->height, picture->frames,
                     builtInStrip(picture).drawn ? "drawn" : "undrawn");
        }
    } else if (subject == "sounds") {
        for (const Sound sound : allSounds()) printRow(sound->name, sound->isMusic ? "music" : "effect", sound->frames);
    } else {
        // Any subject but the three above lists the rooms; the command line lets only four words
        // through.
        for (const RoomSource& room : allRooms()) printRow(room.name);
    }
}

}  // namespace umberlok::lab

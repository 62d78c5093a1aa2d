#pragma once

#include "assets/pictures/gallery.h"

namespace umberlok::assets {

// Draws a picture by the commands of docs/PICTURES.md. What it pastes comes from the gallery.
Drawing runCommands(const Declaration& declaration, Gallery& gallery);

}  // namespace umberlok::assets

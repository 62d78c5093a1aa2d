#pragma once

#include <string>

#include "core/physics/body.h"

namespace umberlok {

class oPlayer1;

// Read by walking past it. In the tutorial its place says which lesson it gives; any other shows its own text.
class oMsgSign : public oDrawnSprite {
public:
    void create() override { type = "Message Sign"; }
    void beReadBy(const oPlayer1& reader);

    std::string message;
};

}  // namespace umberlok

/*
 * Defines the state that outlives rooms, and resets the part that belongs to a run.
 */
#include "core/global.h"

namespace umberlok {

Global global;

void scrClearGlobals() {
    // The cast confines the reset to the run: options, bindings and progress stay, including the
    // look that resetSupplies reads next.
    static_cast<RunState&>(global) = {};
    resetSupplies();
}

void resetSupplies() {
    global.plife = global.isTunnelMan ? 2 : 4;
    global.bombs = global.isTunnelMan ? 0 : 4;
    global.rope = global.isTunnelMan ? 0 : 4;
}

}  // namespace umberlok

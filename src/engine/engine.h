#pragma once

// Carbide, the engine: all that a kind needs. Files, ini and JSON are included by those who use them.

#include "engine/audio.h"
#include "engine/define_kind.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/instance.h"
#include "engine/query.h"
#include "engine/random.h"
#include "engine/room.h"
#include "engine/system.h"
#include "engine/text.h"
#include "engine/tiles.h"

#pragma once

// What nearly every kind's .cpp file needs. Headers include only what they name.

#include "core/depth.h"
#include "core/global.h"
#include "core/routines.h"
#include "engine/engine.h"
#include "frontend/audio.h"
#include "frontend/locale.h"
#include "frontend/messages.h"
#include "rooms.h"
#include "sounds.h"

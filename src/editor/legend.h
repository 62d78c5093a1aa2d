#pragma once

#include <span>

#include "editor/level_file.h"
#include "engine/instance.h"

// What each symbol of a custom level stands for. The editor's palettes, its placeholders and the builder all read this.

namespace umberlok {

enum Palette { BLOCKS, ENEMIES, TRAPS, ITEMS, PALETTE_COUNT };

struct LegendEntry {
    enum Setting { AS_MADE, AS_PICTURED, FREE, PATROLLING, WITH_SKULL, WITHOUT_CAVEMAN };

    char32_t symbol = Symbol::EMPTY;
    Picture picture;  // in the editor, with its top left at the cell's
    const KindInfo* kind = nullptr;
    Point offset = {};  // from the cell's top left
    Setting setting = AS_MADE;
    Size water = {};  // the cells of it that a fish brings along
};

// In the order in which the editor steps through them.
std::span<const LegendEntry> entriesOf(Palette palette);

// The later areas' things come with the shortcuts to them. A level that holds them plays for everyone.
std::span<const LegendEntry> unlockedEntriesOf(Palette palette);

const LegendEntry* legendEntry(char32_t symbol);  // null for an empty cell and for what the legend lacks

// Builds a cell for play.
void scrCreateTileObj(const CustomLevel::Cell& cell, Point corner);

}  // namespace umberlok

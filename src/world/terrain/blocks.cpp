/*
 * Sets up the solid blocks of a level, decides what each holds when it is created, and drops that
 * when it breaks. An area block's create calls formOf first to store its rock, then rollForRiches,
 * which may turn the picture into a vein; drawing and destruction later read that rock and
 * picture. Each area block also keeps its open sides until a neighbour is created or destroyed.
 * The other solids share none of that state and mostly just choose how they break.
 */
#include "world/terrain/blocks.h"

#include <algorithm>
#include <array>

#include "core/common.h"
#include "levelgen/stock.h"
#include "pictures/terrain.h"
#include "world/terrain/digging.h"
#include "world/traps/crushers.h"
#include "world/treasure/treasure.h"

namespace umberlok {

struct Rock {
    Picture vein;
    Picture richVein;
    std::array<Picture, 3> bareTopped;  // with the veins, the pictures that have no surface drawn on them
    EdgePictures edges;
    Rubble rubble = Rubble::Plain;
    int sapphireOdds = 0;
    int emeraldOdds = 0;
    int rubyOdds = 0;

    bool hasBareTop(Picture picture) const {
        return picture == vein || picture == richVein || std::ranges::find(bareTopped, picture) != bareTopped.end();
    }
};

namespace {

// clang-format off
constexpr Rock DIRT{sBrickGold, sBrickGoldBig, {sBrick, sBrickDown, sBrick2},
                    {sBrickEdgeLeft, sBrickEdgeRight, sBrickEdgeBottom}, Rubble::Plain, 100, 120, 140};
constexpr Rock LOAM{sLushGold, sLushGoldBig, {sLush, sLushDown},
                    {sLushEdgeLeft, sLushEdgeRight, sLushEdgeBottom}, Rubble::Lush, 80, 100, 120};
constexpr Rock SLATE{sDarkGold, sDarkGoldBig, {sDark, sDarkDown},
                     {sDarkEdgeLeft, sDarkEdgeRight, sDarkEdgeBottom}, Rubble::Dark, 40, 60, 80};
constexpr Rock SANDSTONE{sTempleGold, sTempleGoldBig, {sTemple, sTempleDown},
                         {sTempleEdgeLeft, sTempleEdgeRight, sTempleEdgeBottom}, Rubble::Lush, 60, 80, 100};
// The gem odds stay at zero because they are not used: oTemple takes this rock only in the city of
// gold, where it also counts as barren.
constexpr Rock SOLID_GOLD{{}, {}, {sGTemple, sGTempleDown},
                          {sGTempleEdgeLeft, sGTempleEdgeRight, sGTempleEdgeBottom}, Rubble::Lush};
// clang-format on

constexpr int BURIED_ITEM_ODDS = 1200;

const Rock& templeRock() {
    return global.cityOfGold ? SOLID_GOLD : SANDSTONE;
}

// The open sides come in as a copy, so dropping the top here leaves the sides an AreaBlock has
// stored untouched.
void drawRock(const Instance& cell, const Rock& rock, OpenSides open) {
    drawAsTerrain(cell);
    open.top = open.top && rock.hasBareTop(cell.picture);
    drawEdges(cell, open, rock.edges);
}

// The match is exact and gives null for any other name, so the caller has to test the result.
const KindInfo* gemNamed(std::string_view name) {
    if (name == "Diamond") return &kindOf<oDiamond>();
    if (name == "Ruby") return &kindOf<oRubyBig>();
    if (name == "Sapphire") return &kindOf<oSapphireBig>();
    if (name == "Emerald") return &kindOf<oEmeraldBig>();
    return nullptr;
}

}  // namespace

DEFINE_KIND(AreaBlock, oSolid);
DEFINE_KIND(oBrick, AreaBlock).picture(sBrick);
DEFINE_KIND(oLush, AreaBlock).picture(sLush);
DEFINE_KIND(oDark, AreaBlock).picture(sDark);
DEFINE_KIND(oTemple, AreaBlock).picture(sTemple);
DEFINE_KIND(oTempleFake, oDrawnSprite).picture(sTemple).depth(Depth::ON_TERRAIN).fixed();
DEFINE_KIND(oBlock, oSolid).picture(sBlock);
DEFINE_KIND(oXocBlock, oSolid).picture(sXocBlock);
DEFINE_KIND(oHardBlock, oSolid).picture(sHardBlock);
DEFINE_KIND(oAlienShip, oSolid).picture(sAlienShip);
DEFINE_KIND(oBrickSmooth, oSolid).picture(sBrickSmooth);
DEFINE_KIND(oSign, oSolid).picture(sSign);

// Has to run before rollForRiches, which reads the rock stored here. Neighbours drawn earlier are
// told so that they lose the edge facing this block.
void AreaBlock::formOf(const Rock& rock) {
    oSolid::create();
    rock_ = &rock;
    tellNeighbours();
}

// A roll of 19 still gives a vein, 20 to 29 give a rich vein, and from 30 on the block may bury
// loot instead.
void AreaBlock::rollForRiches(bool barren) {
    const int roll = rand(1, 100);
    if (barren) return;
    if (roll < 20) {
        picture = rock_->vein;
    } else if (roll < 30) {
        picture = rock_->richVein;
    } else if (isLevel() && x > 1 && x < room().width - CELL && y > 1 && y < room().height - CELL) {
        // A block with a vein never gets here, so it holds either gold or loot. The outermost
        // cells of the room are left out too: x = 0 fails the test, and so does x = width - CELL.
        buryLoot();
    }
}

// Each chance is tried only after the ones before it fail, so at most one thing is buried. In DIRT
// that is 1 in 100 for a sapphire, then 1 in 120 of what is left for an emerald.
void AreaBlock::buryLoot() const {
    if (oneIn(rock_->sapphireOdds)) {
        spawn<oSapphireBig>(x + 8, y + 8);
    } else if (oneIn(rock_->emeraldOdds)) {
        spawn<oEmeraldBig>(x + 8, y + 8);
    } else if (oneIn(rock_->rubyOdds)) {
        spawn<oRubyBig>(x + 8, y + 8);
    } else if (oneIn(BURIED_ITEM_ODDS)) {
        scrGenerateItem(x + 8, y + 8, ItemTable::AnyFree);
    }
}

void AreaBlock::draw() {
    if (!openSides_) openSides_ = openSidesOf(*this);
    drawRock(*this, *rock_, *openSides_);
}

void AreaBlock::onDestroy() {
    oSolid::onDestroy();
    // Comes before the early return, so that neighbours show a rim around the hole even when the
    // block goes quietly.
    tellNeighbours();
    if (!leavesRemains(*this)) return;
    crumble(*this, rock_->rubble);
    // The rich vein is tested first because oTemple can claim one whatever its picture is.
    if (holdsRichVein()) {
        spillGold(*this, Gold::RichVein);
    } else if (picture == rock_->vein) {
        spillGold(*this, Gold::Vein);
    }
}

bool AreaBlock::holdsRichVein() const {
    return picture == rock_->richVein;
}

// Probes one point just past each side, the same four that openSidesOf looks at, so diagonal
// neighbours need no update.
void AreaBlock::tellNeighbours() const {
    for (const Point at : {Point{x - 1, y}, Point{x + CELL, y}, Point{x, y - 1}, Point{x, y + CELL}}) {
        if (auto* neighbour = findAt<AreaBlock>(at.x, at.y)) neighbour->openSides_.reset();
    }
}

void oBrick::create() {
    formOf(DIRT);
    // Chosen before the roll, so that a vein can still replace it.
    if (oneIn(10)) picture = sBrick2;
    rollForRiches();
}

void oLush::create() {
    formOf(LOAM);
    rollForRiches();
}

void oDark::create() {
    formOf(SLATE);
    rollForRiches(isRoom(rIntro));
}

void oTemple::create() {
    formOf(templeRock());
    rollForRiches(global.cityOfGold);
    // Set after the roll, which changes no picture in the city of gold.
    if (global.cityOfGold) picture = sGTemple;
}

void oTemple::onDestroy() {
    AreaBlock::onDestroy();
    if (treasure == "Big Ruby" && leavesRemains(*this)) spawn<oRubyBig>(x + 8, y + 8);
}

// In the city of gold every temple block spills three chunks and a nugget.
bool oTemple::holdsRichVein() const {
    return global.cityOfGold || AreaBlock::holdsRichVein();
}

void oTempleFake::step() {
    if (findAt<oDoor>(x + 8, y + 8)) return;
    spawn<oTemple>(x, y);
    destroy();
}

// Works out its sides on every draw, since tellNeighbours reaches only AreaBlocks.
void oTempleFake::draw() {
    drawRock(*this, templeRock(), openSidesOf(*this));
}

void oBlock::create() {
    oSolid::create();
    if (global.cityOfGold) picture = sGoldBlock;
}

void oBlock::onDestroy() {
    angerKeepersIfShopWall();
    if (!cleanDeath) breakStone(*this);
}

void oXocBlock::onDestroy() {
    // The tile goes first, even when the block is removed quietly and leaves nothing else.
    tiles().removeAt(Depth::ON_TERRAIN, x, y);
    if (cleanDeath) return;
    breakStone(*this);
    const KindInfo* gem = gemNamed(treasure);
    if (!gem || !global.cityOfGold) return;
    for (int i = 0; i < 2; ++i) spawn(*gem, x + 8, y + 8);
}

void oAlienShip::onDestroy() {
    oSolid::onDestroy();
    burstIntoRubble(x + 8, y + 8, Rubble::Dark);
}

void oBrickSmooth::onDestroy() {
    oSolid::onDestroy();
    crumble(*this, Rubble::Tan);
}

void oSign::onDestroy() {
    crumble(*this, Rubble::Tan);
}

}  // namespace umberlok

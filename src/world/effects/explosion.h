#pragma once

#include "core/physics/body.h"

namespace umberlok {

class oBoulder;
class oDamsel;
class oEnemy;
class oItem;

// A blast that swells and shrinks, and acts on whatever it covers on every frame. The player looks out for it
// themselves.
class oExplosion : public oDrawnSprite {
public:
    void create() override;
    void animationEnd() override { destroy(); }

    void hitCreature(oEnemy& creature);
    void hitDamsel(oDamsel& damsel);
    void hitSolid(oSolid& block);
    void hitItem(oItem& item);
    void hitBoulder(oBoulder& boulder);

    template <class Fragile>
    void sweepAway(Fragile& thing) {
        thing.destroy();
    }

private:
    void hurl(Body& victim) const;
};

// An explosion with its flames.
void explode(double x, double y);

}  // namespace umberlok

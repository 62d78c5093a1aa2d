#pragma once

#include "core/facing.h"
#include "core/physics/body.h"

namespace umberlok {

// The part of a swing that hurts, which keeps its place beside the player. The kinds are rows of a table.
class MeleeHit : public oDrawnSprite {
public:
    void create() override;
    void step() override;

    // Takes the picture and the place for a player who faces that way.
    void face(Facing facing);

    int damage = 1;
    bool puncture = false;

protected:
    MeleeHit() = default;
};

// The lash, and the base of all blows in front of the player. It lasts until the swing ends.
class oWhip : public MeleeHit {
public:
    void animationEnd() override;
};

// The machete's cut.
class oSlash : public oWhip {
public:
    void animationEnd() override { destroy(); }
};

// The mattock's blow, which digs as it ends.
class oMattockHit : public oWhip {
public:
    void create() override;
    void animationEnd() override;

private:
    void dig() const;
    void breakMattock() const;
};

// The whip's back swing, and the base of the others.
class oWhipPre : public MeleeHit {
public:
    void create() override;
    void onAlarm(int /*which*/) override { destroy(); }
};

class oMachetePre : public oWhipPre {};

class oMattockPre : public oWhipPre {};

}  // namespace umberlok

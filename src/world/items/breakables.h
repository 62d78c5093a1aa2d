#pragma once

#include "world/items/item.h"

namespace umberlok {

class oBullet;
class oWhip;

// Shatters on anything that it hits hard. Unlike other items it keeps moving out of sight.
class Breakable : public oItem {
public:
    void step() override;
    void onDestroy() override;

    void takeBlast(Point centre) override;
    void takeBullet(oBullet& bullet);

protected:
    virtual void fallApart() {}
    void fling(Body& piece) const;

    // The fastest that it can hit each without breaking.
    double wallTolerance = 3;
    double ceilingTolerance = 3;
    bool breaksWhenBuried = false;

private:
    double heightInHand(bool ducking) const override { return ducking ? 4 : 0; }
    bool tumble();  // tells whether it hit something too hard
    bool hitsSomeone();
};

// May hold gold, a gem or something that bites.
class oJar : public Breakable {
public:
    void create() override;
    void takeWhip(oWhip& whip);

private:
    void fallApart() override;
    void releaseContents() const;
};

// More brittle than a jar, but proof against the whip.
class oSkull : public Breakable {
public:
    void create() override;

private:
    void fallApart() override;
};

// Three bones and a skull, flying apart.
oSkull& scatterSkeleton(double x, double y);

}  // namespace umberlok

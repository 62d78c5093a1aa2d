#pragma once

#include <limits>
#include <vector>

#include "engine/instance.h"

// Questions about the instances of the room. Each takes in the kinds built on the one named and passes over what is
// destroyed or inactive. Coordinates are rounded to pixels, both ends are included and corners may come in any order.
// Where several instances would do, the oldest is found.

namespace umberlok {

// The distance to a kind that has no instance.
inline constexpr double FAR_AWAY = std::numeric_limits<double>::max();

// A snapshot of instances in order of creation. A loop over it skips those that are destroyed meanwhile.
template <class T>
class Pass {
public:
    using List = std::vector<Instance*>;

    class Iterator {
    public:
        Iterator(List::const_iterator at, List::const_iterator end) : at_(at), end_(end) { skipAbsent(); }

        T& operator*() const { return static_cast<T&>(**at_); }
        Iterator& operator++() {
            ++at_;
            skipAbsent();
            return *this;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        void skipAbsent() {
            while (at_ != end_ && !(*at_)->present()) ++at_;
        }

        List::const_iterator at_;
        List::const_iterator end_;
    };

    explicit Pass(List instances) : instances_(std::move(instances)) {}

    Iterator begin() const { return {instances_.begin(), instances_.end()}; }
    Iterator end() const { return {instances_.end(), instances_.end()}; }

    // The same instances in an order drawn from the game's generator.
    Pass shuffled() &&;

private:
    List instances_;
};

// The same questions for a kind that is known only at run time.
namespace query {

Rect between(double x1, double y1, double x2, double y2);
Instance* inRect(const KindInfo& kind, const Rect& area, const Instance* except = nullptr);
Instance* onLine(const KindInfo& kind, Point from, Point to, const Instance* except = nullptr);
Instance* meeting(const KindInfo& kind, const Instance& self, Point at);
Instance* nearest(const KindInfo& kind, Point to);
Instance* first(const KindInfo& kind, bool exactly = false);
std::vector<Instance*> all(const KindInfo& kind);
std::vector<Instance*> allInRect(const KindInfo& kind, const Rect& area);
std::vector<Instance*> allMeeting(const KindInfo& kind, const Instance& self);
int count(const KindInfo& kind);
double distance(const KindInfo& kind, const Instance& from);
void shuffle(std::vector<Instance*>& instances);

}  // namespace query

template <class T>
Pass<T> Pass<T>::shuffled() && {
    query::shuffle(instances_);
    return std::move(*this);
}

template <class T>
T* findIn(const Rect& area, const Instance* except = nullptr) {
    return static_cast<T*>(query::inRect(kindOf<T>(), area, except));
}

template <class T>
T* findIn(double x1, double y1, double x2, double y2, const Instance* except = nullptr) {
    return findIn<T>(query::between(x1, y1, x2, y2), except);
}

template <class T>
T* findAt(double x, double y, const Instance* except = nullptr) {
    return findIn<T>(x, y, x, y, except);
}

// In the square that reaches so far to each side of a point.
template <class T>
T* findAround(double x, double y, double reach, const Instance* except = nullptr) {
    return findIn<T>(x - reach, y - reach, x + reach, y + reach, except);
}

template <class T>
T* findOnLine(double x1, double y1, double x2, double y2, const Instance* except = nullptr) {
    return static_cast<T*>(query::onLine(kindOf<T>(), {x1, y1}, {x2, y2}, except));
}

// What an instance's mask would overlap if it stood at (x, y). Never itself.
template <class T>
T* findMeeting(const Instance& self, double x, double y) {
    return static_cast<T*>(query::meeting(kindOf<T>(), self, {x, y}));
}

// Compares origins, and may find the asker.
template <class T>
T* nearest(double x, double y) {
    return static_cast<T*>(query::nearest(kindOf<T>(), {x, y}));
}

template <class T>
T* first() {
    return static_cast<T*>(query::first(kindOf<T>()));
}

// Passes over the kinds built on T.
template <class T>
T* firstExactly() {
    return static_cast<T*>(query::first(kindOf<T>(), true));
}

template <class T>
Pass<T> all() {
    return Pass<T>{query::all(kindOf<T>())};
}

template <class T>
Pass<T> allIn(double x1, double y1, double x2, double y2) {
    return Pass<T>{query::allInRect(kindOf<T>(), query::between(x1, y1, x2, y2))};
}

template <class T>
int count() {
    return query::count(kindOf<T>());
}

template <class T>
bool exists() {
    return count<T>() > 0;
}

template <class T>
void destroyAll() {
    for (T& instance : all<T>()) instance.destroy();
}

// The gap between two masks: 0 when they overlap.
double distanceBetween(const Instance& one, const Instance& other);

// The smallest gap to another instance of a kind, or FAR_AWAY.
template <class T>
double distanceTo(const Instance& from) {
    return query::distance(kindOf<T>(), from);
}

}  // namespace umberlok

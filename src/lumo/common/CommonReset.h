#pragma once

#include <functional>

namespace lumo::common {

// Returns the common services to the state they start in, so test cases can share a
// process: singletons register how they are forgotten when first made, and the static
// caches and settings of the subsystem are cleared. The game never calls it.
void registerCommonReset(std::function<void()> reset);
void resetCommonServices();

// Runs `make` with `inside` set and clears it after, also on a throw: a singleton's
// constructor that finds the flag clear was called from outside its accessor.
template <class Make>
auto makeGuarded(bool& inside, Make make)
{
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear { inside };
    inside = true;
    return make();
}

// A singleton's one instance, kept in what `make` returns: made on first use with `inside`
// set, forgotten by resetCommonServices. Each accessor's own lambda gives it its own instance.
template <class Make>
auto& resettableInstance(bool& inside, Make make)
{
    static decltype(make()) instance;
    static const bool resettable = (registerCommonReset([] { instance = nullptr; }), true);
    (void)resettable;
    if (!instance)
        instance = makeGuarded(inside, make);
    return *instance;
}

}

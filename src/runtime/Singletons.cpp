#include "runtime/Singletons.h"

#include <vector>

#include "runtime/Guarded.h"

namespace runtime {

namespace {

std::vector<std::function<void()>>& resets()
{
    // Never destroyed: singletons register from their own static initialisers.
    static auto* list = new std::vector<std::function<void()>>;
    return *list;
}

}

void registerSingletonReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void resetSingletons()
{
    // A reset may register another singleton; that one starts fresh anyway.
    const size_t count = resets().size();
    for (size_t i = count; i-- > 0;) {
        std::function<void()> reset = resets()[i];
        guarded(reset, "reset");
    }
}

}

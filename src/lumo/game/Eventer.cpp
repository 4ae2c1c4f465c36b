#include "lumo/game/Eventer.h"

#include "runtime/Singletons.h"

namespace lumo::game {

const runtime::Ref<Eventer>& Eventer::getInstance()
{
    if (!instance) {
        // A test case starts with a new dispatcher, without the last case's listeners.
        static const bool resetRegistered = (runtime::registerSingletonReset([] { instance.reset(); }), true);
        (void)resetRegistered;
        instance = runtime::make<Eventer>();
    }
    return instance;
}

}

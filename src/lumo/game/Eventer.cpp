#include "lumo/game/Eventer.h"

namespace lumo::game {

const runtime::Ref<Eventer>& Eventer::getInstance()
{
    if (!instance)
        instance = runtime::make<Eventer>();
    return instance;
}

}

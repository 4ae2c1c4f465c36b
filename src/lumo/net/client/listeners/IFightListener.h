#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the fight module.
class IFightListener {
public:
    virtual ~IFightListener() = default;

    virtual void onFight(const runtime::Ref<lumo::net::data::fight::FightReport>& data) = 0;
};

}

#pragma once

#include "runtime/Object.h"
#include "lumo/Forward.h"
#include "lumo/net/Forward.h"

namespace lumo::idea::activity {

// Receives the replies of the monthly sign-in module.
class IActivityListener {
public:
    virtual ~IActivityListener() = default;
    virtual void onOpen(const runtime::Ref<monthsign::MonthSignData>& data) = 0;
    virtual void onGainGoods(const runtime::Ref<net::data::player::LibaoData>& data) = 0;
};

}

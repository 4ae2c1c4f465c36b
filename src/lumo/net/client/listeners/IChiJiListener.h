#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the two meal times of the day.
class IChiJiListener {
public:
    virtual ~IChiJiListener() = default;

    virtual void onQueryResult(const runtime::Ref<lumo::net::data::huodong::ChiJiRes>& data) = 0;
    virtual void onEatResult(const runtime::Ref<lumo::net::data::huodong::ChiJiRes>& data) = 0;
};

}

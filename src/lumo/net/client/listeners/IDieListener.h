#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the dice-board treasure hunt.
class IDieListener {
public:
    virtual ~IDieListener() = default;

    virtual void onOpenResult(const runtime::Ref<lumo::net::data::huodong::DieOpenRes>& data) = 0;
    virtual void onQueryResult(const runtime::Ref<lumo::net::data::huodong::Die>& data) = 0;
    virtual void onDieResult(const runtime::Ref<lumo::net::data::huodong::DieRes>& data) = 0;
    virtual void onGainResult(const runtime::Ref<lumo::net::data::huodong::DieGain>& data) = 0;
};

}

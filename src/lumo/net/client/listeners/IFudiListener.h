#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the archaeology dig and the continuous-login rewards, which share one server module.
class IFudiListener {
public:
    virtual ~IFudiListener() = default;

    virtual void onQueryResult(const runtime::Ref<lumo::net::data::huodong::FudiQueryResult>& data) = 0;
    virtual void onGainResult(const runtime::Ref<lumo::net::data::huodong::FudiGainResult>& data) = 0;
};

}

#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the daily ship care.
class ICanBaiListener {
public:
    virtual ~ICanBaiListener() = default;

    virtual void onQueryResult(const runtime::Ref<lumo::net::data::huodong::CanBaiQueryResult>& data) = 0;
    virtual void onSignResult(const runtime::Ref<lumo::net::data::huodong::CanBaiSignResult>& data) = 0;
};

}

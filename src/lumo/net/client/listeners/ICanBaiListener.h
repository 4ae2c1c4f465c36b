#pragma once

#include "runtime/Object.h"

namespace lumo::net::data::huodong {
class CanBaiQueryResult;
class CanBaiSignResult;
}

namespace lumo::net::client::listeners {

// Receives the replies of the daily ship care.
class ICanBaiListener {
public:
    virtual ~ICanBaiListener() = default;

    virtual void onQueryResult(const runtime::Ref<lumo::net::data::huodong::CanBaiQueryResult>& data) = 0;
    virtual void onSignResult(const runtime::Ref<lumo::net::data::huodong::CanBaiSignResult>& data) = 0;
};

}

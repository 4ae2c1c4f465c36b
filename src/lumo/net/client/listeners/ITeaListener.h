#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the fishing feast.
class ITeaListener {
public:
    virtual ~ITeaListener() = default;

    virtual void onQueryTea(const runtime::Ref<lumo::net::data::huodong::TeaQueryResult>& data) = 0;
    virtual void onRequestChooseTeaBag(const runtime::Ref<lumo::net::data::huodong::TeaQueryResult>& data) = 0;
    virtual void onRequestDrink(const runtime::Ref<lumo::net::data::huodong::TeaQueryResult>& data) = 0;
    virtual void onRequestExchange(const runtime::Ref<lumo::net::data::huodong::TeaQueryResult>& data) = 0;
};

}

#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the achievement module.
class IChengJiuListener {
public:
    virtual ~IChengJiuListener() = default;

    virtual void onUpdateOne(const runtime::Ref<lumo::net::data::player::ChengJiuInfo>& data) = 0;
};

}

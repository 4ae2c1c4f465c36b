#pragma once

#include <cstdint>

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the limited-time event module.
class ILTHuodongListener {
public:
    virtual ~ILTHuodongListener() = default;

    virtual void onLTQuery(const runtime::Ref<lumo::net::data::huodong::lt::LTHuodongRes>& data) = 0;
    virtual void onLTUpdate(const runtime::Ref<lumo::net::data::huodong::lt::LTHuodongRes>& data) = 0;
    virtual void handleLTGain(const runtime::Ref<lumo::net::data::huodong::lt::LTHuodongGainRes>& data) = 0;
    virtual void handleLTGainNum(int32_t first, int32_t second) = 0;
};

}

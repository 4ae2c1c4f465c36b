/*
 * Callback interface that splits replies into a query and a gain, each with its own record type;
 * an implementer must override both.
 */
#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the coaching activity.
class IZhidianListener {
public:
    virtual ~IZhidianListener() = default;

    virtual void onQueryResult(const runtime::Ref<lumo::net::data::huodong::ZhidianQueryResult>& data) = 0;
    virtual void onGainResult(const runtime::Ref<lumo::net::data::huodong::ZhidianGainResult>& data) = 0;
};

}

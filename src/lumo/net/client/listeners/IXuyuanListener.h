#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of prayer for a chosen crew member's soul.
class IXuyuanListener {
public:
    virtual ~IXuyuanListener() = default;

    virtual void onQueryResult(const runtime::Ref<lumo::net::data::huodong::XuyuanData>& data) = 0;
    virtual void onXuyuanResult(const runtime::Ref<lumo::net::data::huodong::XuyuanRes>& data) = 0;
};

}

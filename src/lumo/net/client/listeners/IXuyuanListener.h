#pragma once

#include "runtime/Object.h"

namespace lumo::net::data::huodong {
class XuyuanData;
class XuyuanRes;
}

namespace lumo::net::client::listeners {

// Receives the replies of prayer for a chosen crew member's soul.
class IXuyuanListener {
public:
    virtual ~IXuyuanListener() = default;

    virtual void onQueryResult(const runtime::Ref<lumo::net::data::huodong::XuyuanData>& data) = 0;
    virtual void onXuyuanResult(const runtime::Ref<lumo::net::data::huodong::XuyuanRes>& data) = 0;
};

}

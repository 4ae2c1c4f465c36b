#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the rock-paper-scissors stakes.
class ICaiQuanListener {
public:
    virtual ~ICaiQuanListener() = default;

    virtual void onQueryResult(const runtime::Ref<lumo::net::data::huodong::CaiQuanQueryReuslt>& data) = 0;
    virtual void onDoResult(const runtime::Ref<lumo::net::data::huodong::CaiQuanDoResult>& data) = 0;
};

}

#pragma once

#include "runtime/Object.h"

namespace lumo::net::data::huodong {
class CaiQuanDoResult;
class CaiQuanQueryReuslt;
}

namespace lumo::net::client::listeners {

// Receives the replies of the rock-paper-scissors stakes.
class ICaiQuanListener {
public:
    virtual ~ICaiQuanListener() = default;

    virtual void onQueryResult(const runtime::Ref<lumo::net::data::huodong::CaiQuanQueryReuslt>& data) = 0;
    virtual void onDoResult(const runtime::Ref<lumo::net::data::huodong::CaiQuanDoResult>& data) = 0;
};

}

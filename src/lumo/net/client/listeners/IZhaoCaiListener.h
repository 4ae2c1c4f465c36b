#pragma once

#include "runtime/Object.h"

namespace lumo::net::data::huodong {
class ZhaoCaiMessege;
class ZhaoCaiRes;
class ZhaoCaiResult;
}

namespace lumo::net::client::listeners {

// Receives the replies of the fortune draw.
class IZhaoCaiListener {
public:
    virtual ~IZhaoCaiListener() = default;

    virtual void onQueryResult(const runtime::Ref<lumo::net::data::huodong::ZhaoCaiRes>& data) = 0;
    virtual void onZhaoCaiResult(const runtime::Ref<lumo::net::data::huodong::ZhaoCaiResult>& data) = 0;
    virtual void onZhaoCaiMessege(const runtime::Ref<lumo::net::data::huodong::ZhaoCaiMessege>& data) = 0;
};

}

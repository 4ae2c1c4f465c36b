/*
 * Callback interface that a class implements in full to take three kinds of reply, each with its
 * own record type.
 */
#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the fortune draw.
class IZhaoCaiListener {
public:
    virtual ~IZhaoCaiListener() = default;

    // ZhaoCaiRes here and ZhaoCaiResult below are separate types despite the close names.
    virtual void onQueryResult(const runtime::Ref<lumo::net::data::huodong::ZhaoCaiRes>& data) = 0;
    virtual void onZhaoCaiResult(const runtime::Ref<lumo::net::data::huodong::ZhaoCaiResult>& data) = 0;
    virtual void onZhaoCaiMessege(const runtime::Ref<lumo::net::data::huodong::ZhaoCaiMessege>& data) = 0;
};

}

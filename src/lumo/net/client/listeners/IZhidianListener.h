#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lumo/net/data/huodong/ZhidianGainResult.h"
#include "lumo/net/data/huodong/ZhidianQueryResult.h"
#include "runtime/Object.h"

namespace lumo::net::client::listeners {

// Receives the replies of the coaching activity.
class IZhidianListener {
public:
    virtual ~IZhidianListener() = default;

    virtual void onQueryResult(const runtime::Ref<lumo::net::data::huodong::ZhidianQueryResult>& data) = 0;
    virtual void onGainResult(const runtime::Ref<lumo::net::data::huodong::ZhidianGainResult>& data) = 0;
};

}

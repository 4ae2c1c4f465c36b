#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lumo/net/data/player/JueData.h"
#include "lumo/net/data/player/JueListData.h"
#include "runtime/Object.h"

namespace lumo::net::client::listeners {

// Receives the replies of the aura module.
class IJueListener {
public:
    virtual ~IJueListener() = default;

    virtual void onJueInfoList(const runtime::Ref<lumo::net::data::player::JueListData>& data) = 0;
    virtual void onUpgradeJue(const runtime::Ref<lumo::net::data::player::JueData>& data) = 0;
};

}

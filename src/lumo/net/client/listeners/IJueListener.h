#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the aura module.
class IJueListener {
public:
    virtual ~IJueListener() = default;

    virtual void onJueInfoList(const runtime::Ref<lumo::net::data::player::JueListData>& data) = 0;
    virtual void onUpgradeJue(const runtime::Ref<lumo::net::data::player::JueData>& data) = 0;
};

}

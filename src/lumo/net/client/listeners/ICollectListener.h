#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the collection module.
class ICollectListener {
public:
    virtual ~ICollectListener() = default;

    virtual void onRoleCollections(const runtime::Ref<lumo::net::data::player::CollectData>& data) = 0;
    virtual void onSkillCollections(const runtime::Ref<lumo::net::data::player::CollectData>& data) = 0;
    virtual void onEquipCollections(const runtime::Ref<lumo::net::data::player::CollectData>& data) = 0;
};

}

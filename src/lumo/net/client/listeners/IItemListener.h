#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lumo/net/data/player/ExpCardUseRes.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/LibaoData.h"
#include "runtime/Object.h"

namespace lumo::net::client::listeners {

// Receives the replies of the item module.
class IItemListener {
public:
    virtual ~IItemListener() = default;

    virtual void onOpenBag(const runtime::Ref<lumo::net::data::player::ItemBagData>& data) = 0;
    virtual void onItemUpdate(const runtime::Ref<lumo::net::data::player::ItemData>& data) = 0;
    virtual void onOpenLibao(const runtime::Ref<lumo::net::data::player::LibaoData>& data) = 0;
    virtual void onOpenBoxes(const runtime::Ref<lumo::net::data::player::LibaoData>& data) = 0;
    virtual void onUseExpCardRes(const runtime::Ref<lumo::net::data::player::ExpCardUseRes>& data) = 0;
};

}

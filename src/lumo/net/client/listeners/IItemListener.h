#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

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

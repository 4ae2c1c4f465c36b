#pragma once

#include <cstdint>

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the equipment module.
class IEquipListener {
public:
    virtual ~IEquipListener() = default;

    virtual void onOpenBag(const runtime::Ref<lumo::net::data::player::EquipBagData>& data) = 0;
    virtual void onStrengthResult(const runtime::Ref<lumo::net::data::player::EquipData>& data) = 0;
    virtual void onUpdateEquipInfo(const runtime::Ref<lumo::net::data::player::EquipData>& data) = 0;
    virtual void onSellEquip(const runtime::Ref<lumo::net::data::player::EquipSellRes>& data) = 0;
    virtual void onOpenFragmentBag(const runtime::Ref<lumo::net::data::player::FragmentBagData>& data) = 0;
    virtual void onUpdateFragmentInfo(const runtime::Ref<lumo::net::data::player::SoulData>& data) = 0;
    virtual void onReslutJingLIian(const runtime::Value& data) = 0;
    virtual void onOpenStoneBag(const runtime::Ref<lumo::net::data::player::StoneBagData>& data) = 0;
    virtual void onMergeStoneRes(const runtime::Ref<lumo::net::data::player::MergeStoneRes>& data) = 0;
    virtual void onInlayStoneRes(const runtime::Ref<lumo::net::data::player::EquipData>& data) = 0;
    virtual void onUnlayStoneRes(const runtime::Ref<lumo::net::data::player::EquipData>& data) = 0;
    virtual void onSmeltEquip(const runtime::Ref<lumo::net::data::player::EquipSmeltRes>& data) = 0;
    virtual void onReslutRecart(const runtime::Value& data) = 0;
    virtual void onShowMerge(int32_t data) = 0;
};

}

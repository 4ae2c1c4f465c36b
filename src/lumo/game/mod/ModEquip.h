/*
 * Declares the listener for equipment, fragment and gemstone replies. Its callbacks are stateless
 * entry points, and the implementation decides whether a reply goes to a data manager or to the
 * UI.
 */
#pragma once

#include "lumo/net/client/listeners/IEquipListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

/* No data members are added, so replacing an instance loses no equipment state. */
class ModEquip : public runtime::Object, public net::client::listeners::IEquipListener {
public:
    std::string className() const override { return "lumo.game.mod::ModEquip"; }

    void onOpenBag(const runtime::Ref<lumo::net::data::player::EquipBagData>& record) override;
    void onStrengthResult(const runtime::Ref<lumo::net::data::player::EquipData>& record) override;
    void onUpdateEquipInfo(const runtime::Ref<lumo::net::data::player::EquipData>& record) override;
    void onSellEquip(const runtime::Ref<lumo::net::data::player::EquipSellRes>& record) override;
    void onOpenFragmentBag(const runtime::Ref<lumo::net::data::player::FragmentBagData>& record) override;
    void onUpdateFragmentInfo(const runtime::Ref<lumo::net::data::player::SoulData>& record) override;
    /* A dynamic Value stands in for a typed record here and in onReslutRecart, so the compiler
       cannot check the payload's fields for these two. */
    void onReslutJingLIian(const runtime::Value& record) override;
    void onOpenStoneBag(const runtime::Ref<lumo::net::data::player::StoneBagData>& record) override;
    void onMergeStoneRes(const runtime::Ref<lumo::net::data::player::MergeStoneRes>& record) override;
    void onInlayStoneRes(const runtime::Ref<lumo::net::data::player::EquipData>& record) override;
    void onUnlayStoneRes(const runtime::Ref<lumo::net::data::player::EquipData>& record) override;
    void onSmeltEquip(const runtime::Ref<lumo::net::data::player::EquipSmeltRes>& record) override;
    void onReslutRecart(const runtime::Value& record) override;
    /* The argument is a plain int32_t passed by value, so there is no null record to consider. */
    void onShowMerge(int32_t record) override;};

}

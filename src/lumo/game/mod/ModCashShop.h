/*
 * Declares the listener for shop replies, covering recruiting, buying and the mystery shop. It
 * holds no shop data itself.
 */
#pragma once

#include "lumo/net/client/listeners/ICashShopListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

class ModCashShop : public runtime::Object, public net::client::listeners::ICashShopListener {
public:
    std::string className() const override { return "lumo.game.mod::ModCashShop"; }

    void onRecruitCooldown(const runtime::Ref<lumo::net::data::cashshop::RecruitInfoRes>& record) override;
    void onRoleRecruit(const runtime::Ref<lumo::net::data::cashshop::RecruitRes>& record) override;
    void onBuyItem(const runtime::Ref<lumo::net::data::cashshop::BuyItemRes>& record) override;
    void onOpenMystery(const runtime::Ref<lumo::net::data::mystery::MysteryData>& record) override;
    /* Has no on prefix, unlike its neighbours; the name is fixed by the interface it overrides. It
       takes the same MysteryData as onOpenMystery. */
    void updateMystery(const runtime::Ref<lumo::net::data::mystery::MysteryData>& record) override;};

}

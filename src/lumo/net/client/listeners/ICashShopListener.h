#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the cash shop module.
class ICashShopListener {
public:
    virtual ~ICashShopListener() = default;

    virtual void onRecruitCooldown(const runtime::Ref<lumo::net::data::cashshop::RecruitInfoRes>& data) = 0;
    virtual void onRoleRecruit(const runtime::Ref<lumo::net::data::cashshop::RecruitRes>& data) = 0;
    virtual void onBuyItem(const runtime::Ref<lumo::net::data::cashshop::BuyItemRes>& data) = 0;
    virtual void onOpenMystery(const runtime::Ref<lumo::net::data::mystery::MysteryData>& data) = 0;
    virtual void updateMystery(const runtime::Ref<lumo::net::data::mystery::MysteryData>& data) = 0;
};

}

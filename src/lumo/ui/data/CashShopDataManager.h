#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/data/support/CelebrationSlot.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

// The cash shop: its item and VIP gift-pack lists from the table "CashItems", the buy,
// recruit, recruit-state and gift-pack requests, and their results (pushes, result pop-ups,
// the recruit celebration before the recruit result page).
class CashShopDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::CashShopDataManager";
    std::string className() const override { return NAME; }

    void requestRoleRecruit(int32_t type);
    void requestBuyItem(int32_t sn, int32_t count);
    void requestRecruitCooldown();
    void requestVipLibaoQuery();
    void requestBuyVipLibao(int32_t level);

    // Shop entries are copies of the table's, each with the item's own record as "data".
    runtime::ValueArray getCashItems(const std::string& category) const;
    runtime::ValueArray getLiBaoItems() const;
    // The first entry of the category for the item; null when none, 0 when no such category.
    runtime::Value getCashItem(int32_t itemId, const std::string& category = "daoju") const;

    void onRecruitCooldown(const runtime::Value& res);
    void onQueryVipLibaoResult(const runtime::Value& res);
    void onBuyVipLibaoResult(const runtime::Value& res);
    void onBuyItem(const runtime::Value& res);
    void onRoleRecruit(const runtime::Value& res);
    void effectloadok();
    void zhaoMuEffectComplete(int32_t index);

    bool showBuyResult = true;
    support::CelebrationSlot _effectSet { this };
};

}

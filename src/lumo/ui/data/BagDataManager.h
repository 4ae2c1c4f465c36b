#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::data {

// The player's item bag (client data "BagData"): the item module's bag request and replies,
// item counts for pages and managers, gift-pack, box and experience-card results, and the
// transfer scrolls of the experience-transfer pop-up.
class BagDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::BagDataManager";
    std::string className() const override { return NAME; }

    // The two transfer-scroll items, in their order.
    static constexpr std::array<int32_t, 2> chuanChengJuanZhous { 25050001, 25050002 };
    static constexpr int32_t XIU_LIAN_JUAN_ZHOU = 25070001;

    void requestOpenBag();
    void onOpenBag(const runtime::Value& bag);
    void onItemUpdate(const runtime::Value& item);
    int32_t getItemCount(int32_t itemId) const;
    runtime::Ref<net::data::player::ItemData> getItemInBag(int32_t itemId);
    void updateItemCount(int32_t itemId, int32_t delta);
    void onOpenLibao(const runtime::Value& data);
    void onOpenBoxes(const runtime::Value& data);
    void onUseExpCardRes(const runtime::Value& res);
    // The transfer-scroll rows: copies of the "TeShu" records with `itemId` and `content`.
    runtime::ValueArray getChuanGongJuans();

    int32_t selectJuanZhou = 25050002;

private:
    // One bag request at a time: look-ups that find no bag ask once until the bag arrives (or
    // the request has had the loading indicator's whole time-out).
    void requestBagOnce();
    double _bagRequestedAt = -1;
};

}

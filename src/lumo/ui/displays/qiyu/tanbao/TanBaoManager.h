#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lumo/ui/displays/qiyu/tanbao/PrizeKinds.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::qiyu::tanbao {

class TanBaoItemInfo;

// The dice board's client data: the configured prizes and how often each was won.
class TanBaoManager : public runtime::Object, public PrizeKinds {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.tanbao::TanBaoManager";
    std::string className() const override { return NAME; }

    static constexpr int32_t ITEM_XUYUAN = 24000043;
    static constexpr int32_t ITEM_BIGUAN = 24000053;

    // The prizes of the table "Huodong" record "die", position = index. A key that is no
    // number is skipped; positions without a prize stay null.
    std::vector<runtime::Ref<TanBaoItemInfo>> getTanBaoItems() const;
    // The same from a given record.
    static std::vector<runtime::Ref<TanBaoItemInfo>> itemsOf(const runtime::Value& record);
    // Grade and type code of one configured entry.
    struct Grade {
        int32_t level;
        int32_t type;
    };
    static Grade gradeOf(const std::string& type, int32_t index, int32_t count);
    // The prize at a board index; null for an index outside the list or without a prize.
    runtime::Ref<TanBaoItemInfo> itemAt(int32_t index) const;

    // The gains window's entries: gold, silver, every skill and material prize in index
    // order, then the two items. Empty until a gains reply came.
    runtime::Ref<toolkit::data::ListCollection> getGainsData(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
        int32_t poolid) const;
    runtime::ValueArray gainsEntries(const runtime::Ref<engine::textures::TextureAtlas>& atlas, int32_t poolid) const;

    std::optional<std::vector<runtime::Ref<TanBaoItemInfo>>> tanbaoItems;
    std::optional<runtime::ValueArray> gains;
};

}

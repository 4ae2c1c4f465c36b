#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/huodong/ConsumeHuodongGainRes.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"
#include "lumo/ui/displays/qiyu/GiftTier.h"

namespace lumo::ui::displays::qiyu {

// A hub cell of claimable tiers over a bottom strip, with one text line above: it keeps the
// last `Record` of its query key and marks the tier a claim reply names. A claim is drawn
// once on the tiers standing now and never kept, so a rebuilt cell shows the query's states.
template <class Record, class Tier>
class TierClaimCell : public ActivityCell {
public:
    void setData(const std::string& key, const runtime::Value& data) override
    {
        if (data.isNullish())
            return;
        if (key == _gainKey) {
            if (built())
                drawData(key, data);
            return;
        }
        if (key == _queryKey) {
            if (auto record = data.template as<Record>())
                _data = record;
        }
        ActivityCell::setData(key, data);
    }
    using ActivityCell::setData;

    const std::vector<runtime::Ref<Tier>>& tiers() const { return _list; }

protected:
    TierClaimCell(const char* atlas, std::string queryKey, std::string gainKey)
        : ActivityCell(atlas)
        , _queryKey(std::move(queryKey))
        , _gainKey(std::move(gainKey))
    {
    }

    // Lays the tiers and the line out from `_data`, once it and the display are there.
    virtual void updateView() = 0;

    void drawData(const std::string& key, const runtime::Value& data) override
    {
        if (key == _queryKey) {
            updateView();
            return;
        }
        if (key != _gainKey)
            return;
        auto gain = data.template as<net::data::huodong::ConsumeHuodongGainRes>();
        if (!gain)
            return;
        for (auto& tier : _list) {
            if (tier->amount() == gain->amount) {
                tier->setBtnState(GiftTier::CLAIMED);
                if (auto& hub = game::handlers::GameHandle::getInstance())
                    hub->addSystemNotice("领取成功，请到背包查看！");
                return;
            }
        }
    }

    void releaseDisplay() override
    {
        _list.clear();
        _bottomSkin = nullptr;
        _consumeAmountTf = nullptr;
    }

    bool queryKept() const { return !kept(_queryKey).isUndefined(); }

    runtime::Ref<Record> _data;
    components::layout::Handle<engine::display::Image> _bottomSkin;
    components::layout::Handle<engine::text::TextField> _consumeAmountTf;
    std::vector<runtime::Ref<Tier>> _list;

private:
    std::string _queryKey;
    std::string _gainKey;
};

}

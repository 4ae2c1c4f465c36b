#pragma once

#include <vector>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/displays/qiyu/XueZhanView.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu {

// The prize of every fifth gate: the stretch and its anchors, then either the prize (gold,
// silver, items) with a claim button, or no prize and a button to go on.
class XueZhanPrizeCell_IOS : public XueZhanRecordView<net::data::battle::BattleNodePrize> {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::XueZhanPrizeCell_IOS";
    static constexpr const char* PRIZE_ATLAS = "ui_xuezhan_prize";

    XueZhanPrizeCell_IOS(runtime::Ref<engine::textures::TextureAtlas> parentAtlas, runtime::Ref<net::data::battle::BattleNodePrize> data);
    std::string className() const override { return NAME; }

    static std::string titleText(const net::data::battle::BattleNodePrize& data);
    // The claim list: gold first, then silver, then the items in record order.
    static runtime::Value claimItems(const net::data::battle::BattleNodePrize& data);
    bool hasPrize() const;

    void goNextBattle();
    const components::layout::Handle<components::VQButton>& prizeButton() const { return _prizeBtn; }
    const std::vector<runtime::Ref<engine::display::DisplayObject>>& prizeCells() const { return _prizeCells; }

protected:
    void initUI() override;

private:
    static const components::layout::Row<XueZhanPrizeCell_IOS> kLayout[];
    static const components::layout::Row<XueZhanPrizeCell_IOS> kPrize[];

    void createPrizeItems();
    void getPrizeHandler();
    void goOnHandler();

    components::layout::Handle<components::VQButton> _prizeBtn;
    std::vector<runtime::Ref<engine::display::DisplayObject>> _prizeCells;
    // The prize whose row is being built.
    runtime::Ref<engine::display::DisplayObject> _nextPrize;
    int32_t _nextCount = 0;
};

}

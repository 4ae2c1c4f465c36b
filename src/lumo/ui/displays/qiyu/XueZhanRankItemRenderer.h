#pragma once

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/TableRow.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu {

// One row of the trial ranking: place (from the row's position), name, gates and anchors,
// days on the ranking, level, and a button showing the player's line-up.
class XueZhanRankItemRenderer : public TableRow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::XueZhanRankItemRenderer";
    static constexpr double ROW_HEIGHT = 147;

    XueZhanRankItemRenderer() : TableRow(false) {}
    std::string className() const override { return NAME; }

    static std::string resultsText(const net::data::battle::BattleRecord& record);

    void setData(const runtime::Value& value) override;
    using TableRow::setData;
    double height() override;

    void onTouchHandler();
    int32_t rank() const { return _rank; }
    const components::layout::Handle<components::VQButton>& button() const { return _btn; }

private:
    static const components::layout::Row<XueZhanRankItemRenderer> kLayout[];

    void createUI();
    // A touch in flight may still hold the button after the row lets it go.
    void clearRow() override
    {
        _btn = nullptr;
        TableRow::clearRow();
    }
    const net::data::battle::BattleRecord& player() const;

    runtime::Ref<net::data::battle::BattleRecord> _playerData;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    int32_t _rank = 0;
    components::layout::Handle<components::VQButton> _btn;
};

}

#pragma once

#include <vector>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/displays/qiyu/XueZhanView.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu {

// One bonus offered between gates: an attribute of the bonus table's row, its percentage and
// its price in anchors (the same number), and a button only while the run can pay it.
class XueZhanPropCell : public engine::display::Sprite {
public:
    XueZhanPropCell(int32_t row, runtime::Ref<engine::textures::TextureAtlas> iconAtlas, int32_t index,
        runtime::Ref<engine::textures::TextureAtlas> atlas, bool enabled);
    std::string className() const override { return "lumo.ui.displays.qiyu::XueZhanPropCell"; }

    // Percentage and price of an option: 3, 15, 30.
    static int32_t valueOf(int32_t index);
    // The attribute code at `index` of row `row` of the bonus table; "" when it has none.
    static std::string typeAt(int32_t row, int32_t index);
    double width() override;

    const std::string& type() const { return _type; }
    const components::layout::Handle<components::VQButton>& button() const { return _btn; }
    runtime::Ref<engine::display::DisplayObject> piece(std::string_view name) const { return _built[name]; }

private:
    static const components::layout::Row<XueZhanPropCell> kLayout[];

    void onTouchHandler();

    std::string _type;
    int32_t _index;
    bool _enabled;
    runtime::Ref<engine::textures::TextureAtlas> _iconAtlas;
    components::layout::Built _built;
    components::layout::Handle<components::VQButton> _btn;
};

// The bonus between gates: three options paid in the run's unspent anchors, over the run's
// figures.
class XueZhanSelectedPropCell2_IOS : public XueZhanRecordView<net::data::battle::BattleNodeBuff> {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::XueZhanSelectedPropCell2_IOS";
    static constexpr const char* PROP_ATLAS = "ui_xuezhan_prop2";

    XueZhanSelectedPropCell2_IOS(runtime::Ref<engine::textures::TextureAtlas> parentAtlas, runtime::Ref<net::data::battle::BattleNodeBuff> data);
    std::string className() const override { return NAME; }

    const std::vector<runtime::Ref<XueZhanPropCell>>& cells() const { return _cells; }

protected:
    void initUI() override;
    void dispose() override;

private:
    static const components::layout::Row<XueZhanSelectedPropCell2_IOS> kLayout[];

    runtime::Ref<engine::display::DisplayObject> option(int32_t index);

    std::vector<runtime::Ref<XueZhanPropCell>> _cells;
};

}

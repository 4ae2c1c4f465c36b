#pragma once

#include <string>
#include <vector>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/TableRow.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu::luoxu {

// One row of a world-boss ranking: a head row ("desc" tells how the last battle ended,
// "worldBossDesc" sums up the player's battle) or a fleet ("content": its place on a badge, or
// the last blow's mark for place 0, name, damage, level in digit pictures and a line-up button).
// The row's pictures come from the ranking window's atlas, passed in the record as "atlas".
class PaiHangListRender : public TableRow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.luoxu::PaiHangListRender";
    static constexpr const char* NO_LINEUP = "该船队无法查看阵容";
    static constexpr double DIGIT_STEP = 20;

    PaiHangListRender() : TableRow(false) {}
    std::string className() const override { return NAME; }

    // The text of a head row ("desc" or "worldBossDesc"); empty for any other row.
    static std::string headText(const runtime::Value& row);

    void setData(const runtime::Value& value) override;
    using TableRow::setData;
    double height() override;
    double width() override;

    void showZhenRong();

    const components::layout::Handle<components::VQButton>& button() const { return _btn; }
    // The level's digit pictures, left to right.
    const std::vector<runtime::Ref<engine::display::DisplayObject>>& digits() const { return _digits; }

private:
    static const components::layout::Row<PaiHangListRender> kHead[];
    static const components::layout::Row<PaiHangListRender> kContent[];
    static const components::layout::Row<PaiHangListRender> kDigit[];

    // The level's digits are children too: nothing of the previous record stays.
    void clearRow() override;

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    std::vector<runtime::Ref<engine::display::DisplayObject>> _digits;
    std::string _level;
    size_t _digit = 0;
    components::layout::Handle<engine::display::Image> _descBg;
    components::layout::Handle<engine::display::Image> _bg;
    components::layout::Handle<engine::text::TextField> _desc;
    components::layout::Handle<engine::text::TextField> _name;
    components::layout::Handle<engine::text::TextField> _hurt;
    components::layout::Handle<components::VQButton> _btn;
};

}

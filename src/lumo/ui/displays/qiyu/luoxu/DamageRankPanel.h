#pragma once

#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::qiyu::luoxu {

// The live damage ranking of the boss fight page: a line per fleet ("3.name", the level's
// icon and number, the damage), stacked without a gap. Every row given is drawn.
class DamageRankPanel : public engine::display::Sprite {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.luoxu::DamageRankPanel";

    explicit DamageRankPanel(const runtime::ValueArray& rows);
    std::string className() const override { return NAME; }

    // What the panel drew, line by line in the order name, icon, level, damage.
    const std::vector<runtime::Ref<engine::display::DisplayObject>>& drawn() const { return _disArr; }
    size_t lineCount() const { return _disArr.size() / 4; }
    void dispose() override;

private:
    static const components::layout::Row<DamageRankPanel> kLine[];

    void drawUI();
    void removeDisplay();

    runtime::ValueArray _dgData;
    std::vector<runtime::Ref<engine::display::DisplayObject>> _disArr;
    // The line being built and its height.
    size_t _line = 0;
    double _lineHeight = 0;
};

}

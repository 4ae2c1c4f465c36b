#pragma once

#include "engine/display/Sprite.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::qiyu::luoxu {

// The live damage ranking of the boss fight page: a line per row (place, level, fleet, damage).
class DamageRankPanel : public engine::display::Sprite {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.luoxu::DamageRankPanel";
    static constexpr double LINE_HEIGHT = 36;

    explicit DamageRankPanel(const runtime::ValueArray& rows);
    std::string className() const override { return NAME; }

    static std::string lineOf(const runtime::Value& row);
    size_t lineCount() const { return _lines; }
    void dispose() override;

private:
    size_t _lines = 0;
};

}

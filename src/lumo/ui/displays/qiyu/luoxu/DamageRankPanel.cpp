#include "lumo/ui/displays/qiyu/luoxu/DamageRankPanel.h"

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::qiyu::luoxu {

using lumo::common::Constants;

std::string DamageRankPanel::lineOf(const runtime::Value& row)
{
    auto number = [&](const char* key) { return std::to_string(static_cast<int64_t>(data::support::tableNumber(row, key))); };
    return number("index") + ".  Lv" + number("level") + "  " + data::support::textOf(row["playerName"]) + "  " + number("hurt");
}

DamageRankPanel::DamageRankPanel(const runtime::ValueArray& rows)
{
    const double u = Constants::uiScale();
    for (const auto& row : rows) {
        if (!row.isObject())
            continue;
        auto line = components::layout::text(Constants::StageWidth() - 40 * u, LINE_HEIGHT * u, lineOf(row), fonts::FontSize::NORMAL(), 0xFFFFFE);
        line->setHAlign("left");
        line->setX(20 * u);
        line->setY(static_cast<double>(_lines) * LINE_HEIGHT * u);
        addChild(line);
        ++_lines;
    }
}

void DamageRankPanel::dispose()
{
    removeChildren(0, -1, true);
    Sprite::dispose();
}

}

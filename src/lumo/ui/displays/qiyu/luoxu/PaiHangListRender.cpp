#include "lumo/ui/displays/qiyu/luoxu/PaiHangListRender.h"

#include <cmath>

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/worldboss/WorldBossOpenInfo.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::qiyu::luoxu {

using ::lumo::common::Constants;

namespace {

constexpr double PAIHANG_ROW_HEIGHT = 44;

int64_t paiHangNumber(const runtime::Value& row, const char* key)
{
    return static_cast<int64_t>(data::support::tableNumber(row, key));
}

}

std::string PaiHangListRender::lineOf(const runtime::Value& row)
{
    if (!row.isObject())
        return {};
    std::string type = data::support::textOf(row["type"]);
    if (type == "desc") {
        // Before any open reply there is no battle to tell of: the no-ranking text.
        auto open = data::support::stored(game::dataCenter::ClientDataType::LUOXULAIXI_OPEN);
        if (!open || open->lastHitName.value_or("").empty())
            return "暂时没有排行，赶快去拯救霁川！";
        const auto minutes = static_cast<int64_t>(std::floor(open->totalSec / 60.0));
        return std::to_string(open->bossLevel) + "级海军，经过" + std::to_string(minutes) + "分钟被" + *open->lastHitName
            + "击杀。伤害榜前十名可获得秘制朱玉球和苏兰。";
    }
    if (type == "worldBossDesc")
        return "本次伤害排行";
    int64_t index = paiHangNumber(row, "index");
    std::string place = index == 0 ? std::string("最后一击") : std::to_string(index) + ".";
    return place + "  Lv" + std::to_string(paiHangNumber(row, "level")) + "  " + data::support::textOf(row["playerName"]) + "  伤害"
        + std::to_string(paiHangNumber(row, "hurt"));
}

void PaiHangListRender::setData(const runtime::Value& value)
{
    if (!value.isObject())
        return;
    _data = value;
    const double u = Constants::uiScale();
    if (!_line) {
        _line = components::layout::text(width() - 40 * u, PAIHANG_ROW_HEIGHT * u, "", fonts::FontSize::NORMAL(), 0xFFFFFE, false, "Verdana");
        _line->setHAlign("left");
        _line->setX(20 * u);
        addChild(_line);
    }
    _line->setText(lineOf(value));
    flatten();
}

double PaiHangListRender::height() { return PAIHANG_ROW_HEIGHT * Constants::uiScale(); }

double PaiHangListRender::width() { return Constants::StageWidth() - 60 * Constants::uiScale(); }

std::string PaiHangListRender::text() const { return _line ? _line->text() : std::string(); }

void PaiHangListRender::dispose()
{
    if (_line)
        _line->removeFromParent(true);
    _line = nullptr;
    VQListRender::dispose();
}

}

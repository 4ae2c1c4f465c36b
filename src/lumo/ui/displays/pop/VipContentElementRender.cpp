/*
 * Turns one VIP level's record into a page of text lines over a plate. privilegeLines runs the
 * record through a fixed table of conditions and wordings, and initUI stacks the resulting lines
 * under the title, one bullet each. The level comes from the page's index and not from the record,
 * so pages have to be created in level order. The plate's picture depends on the player's grade at
 * the time the page is built.
 */
#include "lumo/ui/displays/pop/VipContentElementRender.h"

#include <functional>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "platforms/PlatformConstants.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;
using namespace components::layout::vocabulary;

namespace {

// A missing or null field reads "undefined" in the line instead of failing.
std::string text(const runtime::Value& record, const char* key)
{
    const runtime::Value& value = record[key];
    return value.isNullish() ? std::string("undefined") : value.toString();
}

// An absent field comes out as NaN or 0, and either one fails every `>` test in the table below,
// so its line is left out.
double numberOf(const runtime::Value& record, const char* key) { return record[key].toNumber(); }

// The privilege lines, in order: when each shows and what it says.
struct Privilege {
    // Both functions take the record and the level, so a line may depend on either.
    std::function<bool(const runtime::Value&, int32_t)> shown;
    std::function<std::string(const runtime::Value&, int32_t)> line;
};

// Table order is display order. The first two lines show for every level, and the last depends on
// the level alone. The numeric lines appear only above a threshold: an arenaEnter of 5 shows
// nothing, while 6 adds the line with 6 in it. questReset has to be the boolean true, as the
// strict comparison rejects a 1 or a string.
const std::vector<Privilege>& privileges()
{
    static const std::vector<Privilege> table = {
        { [](auto&, int32_t) { return true; }, [](auto&, int32_t level) { return "可以购买VIP" + std::to_string(level) + "礼包"; } },
        { [](auto&, int32_t) { return true; }, [](auto& r, int32_t) { return "强化可出现暴击，随机提高装备等级2-" + text(r, "strength") + "级"; } },
        { [](auto& r, int32_t) { return numberOf(r, "arenaEnter") > 5; }, [](auto& r, int32_t) { return "每日初始竞技次数" + text(r, "arenaEnter") + "次"; } },
        { [](auto& r, int32_t) { return numberOf(r, "buyTili") > 0; }, [](auto& r, int32_t) { return "每日体力可以使用回复次数" + text(r, "buyTili") + "次"; } },
        { [](auto& r, int32_t) { return numberOf(r, "followsLimit") > 9; }, [](auto& r, int32_t) { return "最多可关注" + text(r, "followsLimit") + "人"; } },
        { [](auto& r, int32_t) { return r["questReset"].strictEquals(runtime::Value(true)); }, [](auto&, int32_t) { return std::string("精英、BOSS关卡可用元宝清除战斗次数"); } },
        { [](auto& r, int32_t) { return numberOf(r, "friendsLimit") > 50; }, [](auto& r, int32_t) { return "好友上限增加到" + text(r, "friendsLimit") + "人"; } },
        { [](auto& r, int32_t) { return numberOf(r, "zhidianExtra") > 0; }, [](auto& r, int32_t) { return "船员受到指点后，最多有" + text(r, "zhidianExtra") + "个船员获得额外经验"; } },
        { [](auto& r, int32_t) { return numberOf(r, "xuyuanLimit") > 0; }, [](auto& r, int32_t) { return "每日可以使用船精灵祈祷次数" + text(r, "xuyuanLimit") + "次"; } },
        { [](auto&, int32_t level) { return level == 3; }, [](auto&, int32_t) { return std::string("可以消除速战CD（速战无法获得高人指点）"); } },
    };
    return table;
}

}

VipContentElementRender::VipContentElementRender(runtime::Value data, runtime::Ref<engine::textures::TextureAtlas> pageAtlas,
    int32_t index)
    : VQLayerElementRender(std::move(data)), _index(index)
{
    // The atlas member is inherited, so it is set here and not in the initialiser list. initUI
    // needs it for the plate and the bullets.
    atlas = std::move(pageAtlas);
}

// The rows of kLayout name LAYER_BG and LAYER_TEXT, so both have to stay in this list.
const std::vector<std::string>& VipContentElementRender::getLayerNames()
{
    static const std::vector<std::string> names { LAYER_BG, LAYER_ATLAS, LAYER_ITEM_BG, LAYER_GAME_ICON, LAYER_TEXT };
    return names;
}

// A record that is not an object grants nothing and gives an empty list, without even the two
// lines that otherwise always show.
std::vector<std::string> VipContentElementRender::privilegeLines(const runtime::Value& record, int32_t level)
{
    std::vector<std::string> lines;
    if (!record.isObject())
        return lines;
    for (auto& privilege : privileges()) {
        if (privilege.shown(record, level))
            lines.push_back(privilege.line(record, level));
    }
    return lines;
}

// The page's plate (the player's own grade marked), a fifth taller than its picture, and the
// grade's title over it.
const components::layout::Row<VipContentElementRender> VipContentElementRender::kLayout[] = {
    { .name = "bg", .regionOf = [](const Ctx& c) {
          auto& player = components::VQToolkitControl::center()->player;
          return std::string(c.owner<VipContentElementRender>().level() == (player ? player->vip : 0) ? "bg_select" : "bg_normal");
      },
        .height = [](const Ctx& c) { return c.it().height() * 1.2; },
        .x = components::layout::wholeHalves(centredBy(-10)), .layer = LAYER_BG,
        .bind = to<&VipContentElementRender::bg> },
    { .name = "title", .kind = Kind::Text, .size = fonts::FontSize::H2, .color = 0x442E13, .width = fill,
        .height = int32(40), .y = r(20), .layer = LAYER_TEXT,
        .touchable = true },
};

void VipContentElementRender::initUI()
{
    double u = Constants::uiScale();
    // The pop-up reads this height to space the pages, so it is set as part of the build.
    _renderHeight = 400 * u;
    // The plate's row names only a region; the picture comes from the atlas passed here.
    const auto built = components::layout::build(*this, kLayout, { .atlas = atlas });
    // The title has no bound member, so it is fetched by its row name. Index 0 reads "VIP1".
    if (auto title = std::dynamic_pointer_cast<engine::text::TextField>(built["title"]))
        title->setText("VIP" + std::to_string(level()));
    const char* bullet = platforms::PlatformConstants::platformFlag == platforms::PlatformConstants::PLATFORM_AppStore
        ? "icon_point_appstore"
        : "icon_point";
    // One set of text properties serves all the lines, so a change here restyles the whole page.
    auto look = runtime::Value::newObject();
    look.set("width", Constants::StageWidth() - 100 * u);
    look.set("height", 40 * u);
    look.set("color", 0x442E13);
    look.set("bold", true);
    look.set("hAlign", "left");
    look.set("size", 6);
    // Lines start 75 units down and step by 35, so the third sits at 145. Hidden privileges leave
    // no gap, because only granted lines are in the list.
    double y = 75 * u;
    for (auto& line : privilegeLines(_data, level())) {
        _lines.push_back(addIconLabel(bullet, line, 50 * u, y, look, atlas, 1));
        y += 35 * u;
    }
}

}

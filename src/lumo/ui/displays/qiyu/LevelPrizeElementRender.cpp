/*
 * Builds one row of a prize list from a layout table and sends the claim when its button is
 * tapped. initUI builds the pieces first, then writes the two numbers taken from the record and
 * decides whether the button can be used. Most pieces are placed from pieces built before them, so
 * a change to one carries on to those that follow. The small helpers above the table supply the
 * positions and choices that the table's fields refer to.
 */
#include "lumo/ui/displays/qiyu/LevelPrizeElementRender.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/LevelPrizeProcessor.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::qiyu {

using lumo::common::Constants;
using namespace components::layout::vocabulary;

namespace {

constexpr double RENDER_HEIGHT = 116;

// The VIP grade mark of a row, by row id.
struct Mark {
    int32_t id;
    const char* texture;
};
constexpr Mark VIP_MARKS[] = { { 1, "v1" }, { 3, "v2" } };

double halve(double value) { return double(runtime::ecma::toInt32(value) >> 1); }

using Render = LevelPrizeElementRender;

int32_t rowId(const Ctx& c) { return c.owner<Render>().data()["id"].toInt32(); }
double rightEdge(const Ctx& c, const char* name) { return c[name].x() + c[name].width(); }
double textSize(const Ctx&) { return fonts::FontSize::getFontSizeFromPC(7); }

// Where the point would stand, measured though never shown: the VIP grade and the gold follow it.
double anchor(const Ctx& c)
{
    // The image is made only to be measured and goes away on return. If the atlas has no such
    // region, its width counts as 0.
    auto point = components::layout::image(c.owner<Render>().atlas, "point");
    // With u = 1, a ground 600 wide and a point 20 wide, the anchor is 505: the VIP mark then
    // stands at 520, or the gold at 555 in a row without a mark.
    return c["bg"].width() - (point ? point->width() * c.u : 0) - 75 * c.u;
}
double goldX(const Ctx& c) { return c.has("plus") ? rightEdge(c, "plus") : anchor(c) + 50 * c.u; }

// Designated initializers must follow the order of Row's fields, so a row gives its name before
// this macro and its position and layer after it.
#define LUMO_ROW_TEXT(TEXT, WIDTH, COLOUR, ALIGN) \
    .kind = Kind::Text, .text = TEXT, .size = textSize, .color = COLOUR, .bold = true, .hAlign = ALIGN, .vAlign = "top", .width = WIDTH, .height = 60

}

LevelPrizeElementRender::LevelPrizeElementRender(runtime::Value data, runtime::Ref<engine::textures::TextureAtlas> rowAtlas)
    : VQLayerElementRender(std::move(data))
{
    atlas = std::move(rowAtlas);
}

const std::vector<std::string>& LevelPrizeElementRender::getLayerNames()
{
    static const std::vector<std::string> names { LAYER_BG, LAYER_GAME_ICON, LAYER_ATLAS, LAYER_TEXT, LAYER_BTN };
    return names;
}

// Ids below 1 fall back to the fourth icon too: 2 gives icon_2, while 0 and 9 both give icon_4.
std::string LevelPrizeElementRender::levelIcon(int32_t id) { return "icon_" + std::to_string(id >= 1 && id <= 3 ? id : 4); }

// The empty result matters to the layout: it switches off the vip piece and, through it, the plus
// sign.
std::string LevelPrizeElementRender::vipMark(int32_t id)
{
    for (const auto& mark : VIP_MARKS) {
        if (mark.id == id)
            return mark.texture;
    }
    return "";
}

// Order counts here: plus looks for vip, gold for plus, amount for gold, and both caption and
// level take their height from the piece before them. A claimed row gets no gain button, so _btn
// stays empty.
const components::layout::Row<LevelPrizeElementRender> LevelPrizeElementRender::kLayout[] = {
    { .name = "bg", .region = "list_bg", .x = wholeCentred, .layer = LAYER_BG },
    { .name = "icon", .regionOf = [](const Ctx& c) { return levelIcon(rowId(c)); },
        .x = [](const Ctx& c) { return c["bg"].x() - 0.15 * c.it().width(); }, .y = wholeCentredIn("bg"), .layer = LAYER_ATLAS },
    { .name = "vip", .regionOf = [](const Ctx& c) { return vipMark(rowId(c)); },
        .x = [](const Ctx& c) { return anchor(c) + 15 * c.u; }, .y = 35, .layer = LAYER_ATLAS,
        .when = [](const Ctx& c) { return !vipMark(rowId(c)).empty(); } },
    { .name = "plus", .region = "jia", .x = rightOf("vip"), .y = wholeCentredIn("bg"), .layer = LAYER_ATLAS,
        .when = [](const Ctx& c) { return c.has("vip"); } },
    { .name = "gold", .shared = &GameUI::atlas_icon, .region = "icon_gold", .x = goldX, .y = wholeCentredIn("bg"), .layer = LAYER_GAME_ICON },
    { .name = "amount", LUMO_ROW_TEXT(nullptr, 100, 0x442E13, "left"), .x = [](const Ctx& c) { return c.has("gold") ? rightEdge(c, "gold") : goldX(c); },
        .y = [](const Ctx& c) { return halve(c["bg"].height() - textSize(c)); }, .layer = LAYER_TEXT },
    // The ideographic space leaves room for the red level number.
    { .name = "caption", LUMO_ROW_TEXT("升级到　级送", 300, 0x442E13, "left"), .x = 135,
        .y = alignTop("amount"), .layer = LAYER_TEXT },
    { .name = "level", LUMO_ROW_TEXT(nullptr, 50, 0xFF0000, "center"), .x = alignLeft("caption", 85),
        .y = alignTop("caption"), .layer = LAYER_TEXT },
    { .name = "gain", .kind = Kind::Button, .region = "btn_get", .down = "btn_get_down", .disabled = "btn_get_disabled", .scale = 1,
        .x = alignRight("bg", -10), .y = 22, .layer = LAYER_BTN,
        .when = [](const Ctx& c) { return !c.owner<Render>().data()["geted"].toBoolean(); }, .tap = &Render::onTrigger,
        .bind = to<&Render::_btn> },
};

#undef LUMO_ROW_TEXT

void LevelPrizeElementRender::initUI()
{
    _renderHeight = RENDER_HEIGHT * Constants::uiScale();
    const auto built = components::layout::build(*this, kLayout, { .atlas = atlas });
    // Both texts are left null in the table and filled here, since they come from the record. The
    // cast skips a piece that was not built.
    for (const auto& [name, value] : { std::pair { "amount", _data["prize"].toInt32() }, std::pair { "level", _data["level"].toInt32() } }) {
        if (auto field = std::dynamic_pointer_cast<engine::text::TextField>(built[name]))
            field->setText(std::to_string(value));
    }
    if (_btn) {
        auto& center = components::VQToolkitControl::center();
        // Without a center or a player the level counts as 0, so a prize for level 10 stays
        // disabled. Having exactly the prize's level is enough.
        _btn->setIsEnabled((center && center->player ? center->player->level : 0) >= _data["level"].toInt32());
    }
}

// Only hides the button; the handle stays bound. A row built as already claimed has none, hence
// the check.
void LevelPrizeElementRender::removeBtn()
{
    if (_btn)
        _btn->setVisible(false);
}

void LevelPrizeElementRender::onTrigger()
{
    // Copied to a local so that the request holds the number itself and does not need this row.
    int32_t level = _data["level"].toInt32();
    common::Loading::showLoading(10, "");
    data::support::send([level](net::client::VQClient& client) { client.modLevelPrize()->requestGainPrize(level); });
}

}

/*
 * Draws one won prize as a line with a picture on the left and two labels to its right. The
 * entry's "type" decides everything: which picture pieces are built, through the small predicates
 * used as conditions in the layout table, and which name is written. setData() stores the entry,
 * rebuilds the row from the table and fills in the labels. The predicates read the stored entry,
 * so it has to be in place before the build.
 */
#include "lumo/ui/displays/qiyu/tanbao/TanBaoGainRender.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/image/RIItemSmallIcon.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::qiyu::tanbao {

using namespace components::layout::vocabulary;
using components::layout::Row;
using engine::display::DisplayObject;
using lumo::common::Constants;
using runtime::Ref;
using runtime::Value;

namespace gain_render {

int32_t typeOf(const Ctx& c) { return c.owner<TanBaoGainRender>().data()["type"].toInt32(); }
// Money has a ready-made cell of its own. Every other type gets the "head_5" frame and its front,
// even a type that no predicate here knows, which then shows an empty frame and an empty name.
bool money(const Ctx& c) { return typeOf(c) == TanBaoManager::TYPE_YUANBAO || typeOf(c) == TanBaoManager::TYPE_YINBI; }
bool mystery(const Ctx& c) { return typeOf(c) == TanBaoManager::TYPE_SKILL || typeOf(c) == TanBaoManager::TYPE_CAILIAO; }
bool item(const Ctx& c) { return typeOf(c) == TanBaoManager::ITEM_XUYUAN || typeOf(c) == TanBaoManager::ITEM_BIGUAN; }
double labelWidth(const Ctx&) { return lumo::common::VQUtil::numberDPITransPC(260); }
double labelHeight(const Ctx&) { return 2.0 * fonts::FontSize::H2(); }

struct Name {
    int32_t type;
    const char* text;
};

// Searched from the top by nameOf(). A new prize type needs an entry here for its name, and a
// condition in kLayout for its picture.
const Name NAMES[] = {
    { TanBaoManager::TYPE_YUANBAO, "元宝" },
    { TanBaoManager::TYPE_YINBI, "苏兰" },
    { TanBaoManager::TYPE_SKILL, "神秘技能" },
    { TanBaoManager::TYPE_CAILIAO, "神秘材料" },
    { TanBaoManager::ITEM_XUYUAN, "船精灵" },
    { TanBaoManager::ITEM_BIGUAN, "青鸾令牌" },
};

}

using namespace gain_render;

// "bg" stands before "mystery" because the mystery picture is centred in it. The conditions for
// gold, silver, mystery and item exclude one another, so at most one of these pictures is built.
const Row<TanBaoGainRender> TanBaoGainRender::kLayout[] = {
    { .name = "gold", .kind = Kind::Custom, .when = [](const Ctx& c) { return typeOf(c) == TanBaoManager::TYPE_YUANBAO; },
        .make = [](TanBaoGainRender&, const Ctx&) -> Ref<DisplayObject> { return common::VQCommonUI::getYuanBaoCell(); } },
    { .name = "silver", .kind = Kind::Custom, .when = [](const Ctx& c) { return typeOf(c) == TanBaoManager::TYPE_YINBI; },
        .make = [](TanBaoGainRender&, const Ctx&) -> Ref<DisplayObject> { return common::VQCommonUI::getYinBiCell(); } },
    { .name = "bg", .shared = &GameUI::atlas_icon, .region = "head_5", .when = [](const Ctx& c) { return !money(c); } },
    { .name = "front", .shared = &GameUI::atlas_icon, .region = "icon_item", .x = 3, .y = 3, .when = [](const Ctx& c) { return !money(c); } },
    // Centred on the frame, offsets halved as integers.
    { .name = "mystery", .kind = Kind::Custom,
        .x = wholeCentredIn("bg"),
        .y = wholeCentredIn("bg"), .when = mystery,
        .make = [](TanBaoGainRender& r, const Ctx& c) -> Ref<DisplayObject> {
            // The atlas travels in the entry, as the level does. The row's condition admits only
            // two types, so whatever is not a skill here is a material: a level 3 material asks
            // for "cailiao_3".
            auto atlas = r.data()["atlas"].as<engine::textures::TextureAtlas>();
            std::string prefix = typeOf(c) == TanBaoManager::TYPE_SKILL ? "renshu_" : "cailiao_";
            auto picture = components::layout::image(atlas, prefix + std::to_string(r.data()["level"].toInt32()));
            if (picture)
                picture->setScale(c.u);
            return picture;
        } },
    { .name = "item", .kind = Kind::Custom, .when = item,
        .make = [](TanBaoGainRender& r, const Ctx& c) -> Ref<DisplayObject> {
            auto icon = runtime::make<lumo::common::image::RIItemSmallIcon>(r.data()["itemid"].toInt32(), r.data()["poolid"].toInt32());
            icon->setScale(c.u);
            return icon;
        } },
    { .name = "name", .kind = Kind::Text, .size = fonts::FontSize::H2, .color = 0xFFFFFF, .hAlign = "left", .vAlign = "top",
        .width = labelWidth, .height = labelHeight, .x = 110, .y = 0, .bind = to<&TanBaoGainRender::_nameLabel> },
    { .name = "count", .kind = Kind::Text, .size = fonts::FontSize::H2, .color = 0xFFFFFF, .hAlign = "left", .vAlign = "top",
        .width = labelWidth, .height = labelHeight, .x = 110, .y = 60, .bind = to<&TanBaoGainRender::_contLabel> },
};

// The margin is 80 stage units without scaling, so a stage of 960 gives 880.
double TanBaoGainRender::width() { return Constants::StageWidth() - 80; }
double TanBaoGainRender::height() { return ROW_HEIGHT; }

std::string TanBaoGainRender::nameOf(const Value& entry)
{
    int32_t type = entry["type"].toInt32();
    for (const auto& name : NAMES) {
        if (name.type != type)
            continue;
        // Only these two kinds carry a level in their name: a level 3 material becomes "3级 神秘材料".
        // The others are named by the table text alone.
        if (type == TanBaoManager::TYPE_SKILL || type == TanBaoManager::TYPE_CAILIAO)
            return std::to_string(entry["level"].toInt32()) + "级 " + name.text;
        return name.text;
    }
    return "";
}

void TanBaoGainRender::setData(const Value& value)
{
    // Setting the same entry again costs no rebuild. It also means that an entry changed in place
    // is not redrawn when the same object is passed once more.
    if (value.strictEquals(_data))
        return;
    _data = value;
    // Runs before the object check, so a value that is no object still removes the previous prize
    // from the line.
    clearRow();
    if (!value.isObject())
        return;
    buildRow(*this, kLayout);
    if (_nameLabel)
        _nameLabel->setText(nameOf(value));
    // The number is written the ECMAScript way, without needless decimals: 5 gives "x5" and 2.5
    // gives "x2.5".
    if (_contLabel)
        _contLabel->setText("x" + runtime::ecma::numberToString(value["count"].toNumber()));
    flatten();
}

}

/*
 * Builds one activity cell from a descriptor: the colour picks the frame and plate, and the icon
 * and title come as ready images or region names. The constructor runs createUI, which lays out
 * the table and then keeps the parts that later calls scale or dispose. Since parts can be absent,
 * the code after the build checks for null. Selecting or deselecting rescales the parts and starts
 * the music matched to the descriptor's type.
 */
#include "lumo/ui/components/QiYuCell.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/mp3/MP3Player.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::components {

using lumo::common::Constants;
using engine::display::DisplayObject;
using runtime::Ref;

namespace {

// The two names belong to different atlases: the frame is looked up in GameUI::atlas_icon, the
// plate in the atlas given to the cell.
struct FrameColour {
    const char* frame;
    const char* plate;
};
// By the descriptor's colour, 0 to 4.
constexpr FrameColour FRAME_COLOURS[] = {
    { "head_4", "qiyu_header_btnWhiteSkin" },
    { "head_3", "qiyu_header_btnGreenSkin" },
    { "head_2", "qiyu_header_btnBlueSkin" },
    { "head_1", "qiyu_header_btnZiSeSkin" },
    { "head_5", "qiyu_header_btnRedSkin" },
};

struct ActivityMusic {
    const char* type;
    const char* music;
};
constexpr ActivityMusic ACTIVITY_MUSIC[] = {
    { ClientDataType::XU_YUAN_DATA.name, "xuyuan" },
    { ClientDataType::CANBAI_QUERY_RESULT.name, "xuyuan" },
    { ClientDataType::ZHAOCAI_QUERY.name, "huodong" },
    { ClientDataType::LA_MIAN_DATA.name, "huodong" },
    { ClientDataType::LANGHUANFUDI_QUERY.name, "huodong" },
    { ClientDataType::TANBAO_OPEN.name, "huodong" },
    { ClientDataType::LEVEL_PRIZE_DATA.name, "huodong" },
    { ClientDataType::CONTINUOUS_LANDING_RESULT.name, "huodong" },
};

}

QiYuCell::QiYuCell(runtime::Value data, Ref<engine::textures::TextureAtlas> atlas, int32_t poolid)
    : HeaderCellBase(std::move(data), std::move(atlas), poolid)
{
    // A virtual call in a constructor reaches this class's version, so an override in a subclass
    // would not run here.
    createUI();
}

const char* QiYuCell::musicOf(std::string_view type)
{
    // The first matching entry wins, and a type not in the table gets "bg". The key of
    // XU_YUAN_DATA, for example, gives "xuyuan".
    for (const ActivityMusic& entry : ACTIVITY_MUSIC) {
        if (type == entry.type)
            return entry.music;
    }
    return "bg";
}

const std::vector<std::string>& QiYuCell::getLayerNames()
{
    if (_vecLayerNames.empty())
        _vecLayerNames = { LAYER_BG, LAYER_ICON, LAYER_BTN, LAYER_TEXT };
    return _vecLayerNames;
}

// A descriptor entry may be an image or a region name. An image is used as it is; other non-null
// values are turned into a name and looked up in the cell's atlas. The result is null when the
// entry is null or undefined.
Ref<DisplayObject> QiYuCell::piece(const char* key)
{
    const runtime::Value& given = _data[key];
    Ref<DisplayObject> made = given.as<engine::display::Image>();
    if (!made && !given.isNullish())
        made = layout::image(_atlas, given.toString());
    if (made)
        made->setTouchable(false);
    return made;
}

using namespace layout::vocabulary;

namespace {

// Guards the table index in colourOf. The range is tested after conversion to a whole number, so
// 4.7 counts as 4 and passes, while 5 and a colour given as text do not.
bool coloured(const Ctx& c)
{
    const runtime::Value& colour = c.owner<QiYuCell>().data()["color"];
    return colour.isNumber() && colour.toInt32() >= 0 && colour.toInt32() <= 4;
}

// Does no range check, so it may be used only in rows whose condition is coloured.
const FrameColour& colourOf(const Ctx& c) { return FRAME_COLOURS[c.owner<QiYuCell>().data()["color"].toInt32()]; }

// The title sits on the plate; without one, on the cell's foot.
double plateX(const Ctx& c) { return c.has("plate") ? c["plate"].x() : 0; }
// The title's foot stands 2 units above this line: a plate at y 100 and 30 high gives 130, so a
// title 20 high starts at 108 with a unit of 1.
double plateBottom(const Ctx& c)
{
    if (c.has("plate"))
        return c["plate"].y() + c["plate"].height();
    return c.has("bg") ? c["bg"].height() : c.owner<QiYuCell>().renderHeight();
}

}

// The icon and title are pictures the descriptor hands over or names in the strip's atlas.
const layout::Row<QiYuCell> QiYuCell::kLayout[] = {
    { .name = "bg", .shared = &GameUI::atlas_icon, .regionOf = [](const Ctx& c) { return std::string(colourOf(c).frame); },
        .layer = LAYER_BG, .when = coloured },
    { .name = "plate", .regionOf = [](const Ctx& c) { return std::string(colourOf(c).plate); },
        .x = fromRight(2, "bg"),
        .y = fromBottom(4, "bg"), .layer = LAYER_BTN, .when = coloured },
    { .name = "icon", .kind = Kind::Custom, .scale = 1, .x = rw(5), .y = r(5), .layer = LAYER_ICON,
        .when = [](const Ctx& c) { return !c.owner<QiYuCell>().data()["icon"].isNullish(); },
        .make = [](QiYuCell& cell, const Ctx&) { return cell.piece("icon"); } },
    { .name = "text", .kind = Kind::Custom, .scale = 1, .x = [](const Ctx& c) { return plateX(c) + 14 * c.u; },
        .y = [](const Ctx& c) { return plateBottom(c) - c.it().height() - 2 * c.u; }, .layer = LAYER_TEXT,
        .when = [](const Ctx& c) { return !c.owner<QiYuCell>().data()["text"].isNullish(); },
        .make = [](QiYuCell& cell, const Ctx&) { return cell.piece("text"); } },
};

void QiYuCell::createUI()
{
    const auto built = layout::build(*this, kLayout, { .atlas = _atlas });
    _bg = std::dynamic_pointer_cast<engine::display::Image>(built["bg"]);
    _btnIcon = std::dynamic_pointer_cast<engine::display::Image>(built["plate"]);
    _icon = built["icon"];
    _text = built["text"];
    // Without a frame the render size stays as it was before the build.
    if (_bg) {
        _renderWidth = _bg->width();
        _renderHeight = _bg->height();
    }
    listenOnFrame();
}

void QiYuCell::setSelected(bool value)
{
    _selected = value;
    // The enlargement is added to the scale, not multiplied, so its effect depends on the scale: 1
    // becomes 1.05, a twentieth more, while 0.5 becomes 0.55, a tenth more.
    double scale = Constants::uiScale() + (value ? 0.05 : 0);
    for (DisplayObject* part : { static_cast<DisplayObject*>(_bg.get()), _icon.get(), static_cast<DisplayObject*>(_btnIcon.get()), _text.get() }) {
        if (part)
            part->setScale(scale);
    }
    // Deselecting plays too: the strip deselects first, so the new cell's music stays.
    lumo::common::mp3::MP3Player::getInstance().playMp3(musicOf(_data["type"].toString()), true);
}

void QiYuCell::dispose() { disposeWith(_bg, _icon, _btnIcon, _text); }

}

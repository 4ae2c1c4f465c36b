/*
 * Builds the popup with one skill's details from layout tables: configUI looks up the skill's
 * record, builds the scroll container, then the content rows inside it, whose callbacks read the
 * panel's fields. The mode number `_index` decides the first button's caption, whether there is a
 * second button and what a tap on the first one does. The same class carries the fragment variant,
 * for which buildFragmentPart adds piece cells to the finished layout and onSecond merges pieces
 * instead of opening another page. A panel with `_registers` set puts itself into
 * Constants::currentSkillInfoPanel on initialize, and closeWindow and dispose both withdraw it.
 */
#include "lumo/ui/displays/skill/SkillInfoPanel.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/SkillProcessor.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/SkillBodyCell.h"
#include "lumo/ui/components/TouchGate.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/CanJuanDataManager.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/displays/qiyu/CanJuanBookCell2.h"
#include "lumo/ui/displays/skill/SkillInfoPanelShared.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/components/listRender/EngravingGrades.h"
#include "lumo/ui/displays/taben/TaBenSelectPopWindow.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toolkit/core/PropertyProxy.h"
#include "toplevel/Lang.h"

namespace lumo::ui::displays::skill {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using lumo::common::Constants;
using net::data::player::SkillData;
using runtime::Value;
using infopanel::ENGRAVING_LEVEL;
using infopanel::fleetLevel;

namespace {

// The attribute icons of the two additive kinds, by the record's attribute key.
constexpr std::pair<std::string_view, std::string_view> ADDITIVE_ICONS[] = {
    { "ATK", "attack+" }, { "DEF", "define+" }, { "MP", "mp+" }, { "HP", "hp+" } };

// The icon of a training bonus by its attribute; anything else shows "hp".
constexpr std::pair<std::string_view, std::string_view> BIGUAN_ICONS[] = { { "REDUCE", "gedang" },
    { "REFLECT", "pozhao" }, { "HIT", "mingzhong" }, { "ANTI_BSK", "fangbao" }, { "BSK", "baoji" },
    { "AVD", "shanbi" }, { "MP", "mp" }, { "ATK", "attack" }, { "HP", "hp" }, { "DEF", "define" } };

// The first button's caption by mode; 100 takes the window atlas's caption.
struct ModeButton {
    // Both ends are inclusive. The rows of MODE_BUTTONS cover 0 to 101 without gap or overlap, so
    // a clamped mode matches exactly one of them: 45 falls into 1 to 99 and shows
    // "txt_changeskill".
    int32_t from, to;
    const char* icon;
    bool windowAtlas;
    bool centred;
};
constexpr ModeButton MODE_BUTTONS[] = {
    { 0, 0, "txt_close", false, false },
    { 1, 99, "txt_changeskill", false, false },
    { 100, 100, "text_accept", true, true },
    { 101, 101, "txt_close", false, true },
};

// False as long as there are no settings, so the constructor and configUI treat the feature as
// switched off until they exist.
bool engravingsOn()
{
    return game::GlobalVars::setting && game::GlobalVars::setting->openXBD;
}

// Without a common font the label gets an empty font name, and the null font is not dereferenced.
std::string commonFontName()
{
    auto font = fonts::FontManager::commonFont();
    return font ? font->name() : std::string();
}

// Follows ECMAScript number formatting, so a whole double prints without decimals: 12.0 gives "12"
// and 12.5 gives "12.5".
std::string numberText(double value)
{
    return runtime::ecma::numberToString(value);
}

// The hub and its data are tested before the stored value is asked for. Without either the answer
// is false, which makes the constructors treat the bag as not stored.
bool storedBag()
{
    auto& hub = game::handlers::GameHandle::getInstance();
    return hub && hub->data() && !components::VQToolkitControl::storedValue(game::dataCenter::ClientDataType::SKILL_BAG_DATA).isNullish();
}

void requestBag()
{
    data::support::send([](net::client::VQClient& client) { client.modSkill()->requestOpenBag(); });
}

}

// The type differs by case: a whole-crew bonus of 12 gives the string "(全体)12", any other the
// number 12. The "%" is in neither; it travels in typeName.
Value SkillAttribute::attr() const
{
    return all ? Value("(全体)" + numberText(value)) : Value(value);
}

// The value grows linearly: `base` at level 1 plus `add` for each further level, so base 10, add 3
// and level 5 give 10 + 4 * 3 = 22.
SkillAttribute skillAttribute(const Value& record, int32_t level)
{
    SkillAttribute out;
    const Value& kindValue = record.isObject() ? record["skillType"] : Value::undefined();
    std::string_view kind = kindValue.isString() ? std::string_view(kindValue.asString()) : std::string_view();
    out.additive = kind == "ADD_ATTR" || kind == "ADD_ALL";
    out.all = kind == "ADD_ALL";
    out.value = data::support::tableNumber(record, "base") + (level - 1) * data::support::tableNumber(record, "add");
    // A NaN or infinite sum becomes 0 here, so neither the label nor the think object carries it
    // on.
    if (!std::isfinite(out.value))
        out.value = 0;
    if (out.additive) {
        // Indexing needs no check, because `additive` can only be set when the record is an object
        // with a string skillType. An attribute key outside the table leaves the icon empty, which
        // attrLabel and thinkObject take as "no icon".
        const Value& type = record["type"];
        for (const auto& [key, icon] : ADDITIVE_ICONS) {
            if (type.isString() && type.asString() == key)
                out.icon = icon;
        }
        out.typeName = "%";
    } else {
        // Any kind but the two additive ones lands here, a missing one included, and counts as a
        // single-target attack unless it is "ATTACK_ALL".
        out.icon = "qiang";
        out.typeName = kind == "ATTACK_ALL" ? "群体攻击" : "单体攻击";
    }
    return out;
}

// ---- the tables

struct InfoPanelRows : InfoPanelMeasures {
    using Row = SkillInfoPanel::Row;

    // Shared by the price caption and the price itself, so the two appear or vanish together; a
    // worth below 1 hides both.
    static bool valueShown(const Ctx& c) { return panel(c)._skill->shenjia >= 1; }
    // Guards biguanLabel, which indexes `_biguan` without a check of its own. The row is made only
    // for an object whose level is above 0; a NaN level fails the comparison as well.
    static bool biguanShown(const Ctx& c)
    {
        const Value& b = panel(c)._biguan;
        return b.isObject() && b["biguan_level"].toNumber() > 0;
    }
    static bool hasSecond(const Ctx& c) { return panel(c)._index <= 99; }
    // Beside a second button the first one sits at a fixed inset; alone, in modes above 99, it is
    // centred. The integer division drops the half pixel: content 601 wide and a button of 200
    // give 401 / 2 = 200.
    static double firstX(const Ctx& c)
    {
        if (panel(c)._index <= 99)
            return 80 * c.u;
        return double(runtime::ecma::toInt32(contentWidth(c) - c.it().width()) / 2);
    }

    static runtime::Ref<engine::display::DisplayObject> firstButton(SkillInfoPanel& p, const Ctx&)
    {
        const ModeButton* mode = nullptr;
        int32_t index = p._index < 0 ? 0 : (p._index > 101 ? 101 : p._index);
        for (const auto& m : MODE_BUTTONS) {
            if (index >= m.from && index <= m.to)
                mode = &m;
        }
        // An index no opener uses gets the buttons of its neighbour mode without a caption.
        bool captioned = p._index >= 0 && p._index <= 101;
        auto button = components::layout::button(p._atlas, "btn_upSkin1", "btn_upSkin1_down");
        if (button && mode && captioned) {
            auto& atlas = mode->windowAtlas ? p._atlas : p._atlasSkillInfoPanel;
            button->setDefaultIcon(components::layout::image(atlas, mode->icon));
        }
        // Measured by its skin, as it lays itself out later.
        if (button)
            button->validateSize();
        return button;
    }
    static runtime::Ref<engine::display::DisplayObject> secondButton(SkillInfoPanel& p, const Ctx&)
    {
        auto button = components::layout::button(p._atlas, "btn_upSkin2", "btn_upSkin2_down");
        if (!button)
            return nullptr;
        button->setDisabledSkin(components::layout::image(p._atlas, "btn_disabled"));
        button->setDefaultIcon(components::layout::image(p._atlasSkillInfoPanel, "txt_think"));
        // Sized at once because the row's x subtracts this button's own width from the content
        // width.
        button->validateSize();
        return button;
    }
    static runtime::Ref<engine::display::DisplayObject> label(const Ctx& c, const char* text)
    {
        auto field = components::layout::text(200 * c.u, 40 * c.u, text, FontSize::NORMAL(), 0x160700);
        field->setHAlign("left");
        field->setVAlign("top");
        field->setTouchable(false);
        return field;
    }
    static runtime::Ref<engine::display::DisplayObject> attrLabel(SkillInfoPanel& p, const Ctx& c)
    {
        auto label = runtime::make<components::VQIconLabel>(300 * c.u, FontSize::LITTLE_SMALL(), 0, "");
        auto attribute = skillAttribute(p._record, p._skill->level);
        if (!attribute.icon.empty())
            label->setIcon(attribute.icon, Value("ICON"));
        // An additive 5 reads "5 %", while an attack of 120 runs straight into its type name,
        // "120群体攻击". The whole-crew prefix comes on top: "(全体)5 %".
        std::string text = numberText(attribute.value) + (attribute.additive ? " %" : attribute.typeName);
        label->setText(attribute.all ? "(全体)" + text : text);
        return label;
    }
    static runtime::Ref<engine::display::DisplayObject> biguanLabel(SkillInfoPanel& p, const Ctx& c)
    {
        auto label = runtime::make<components::VQIconLabel>(300 * c.u, FontSize::LITTLE_SMALL(), 0, "");
        const Value& bonus = p._biguan["biguan"];
        const Value& type = bonus.isObject() ? bonus["attrType"] : Value::undefined();
        // The fallback for a bonus that is no object, has no string attrType or names an attribute
        // outside the table.
        std::string icon = "hp";
        for (const auto& [key, name] : BIGUAN_ICONS) {
            if (type.isString() && type.asString() == key)
                icon = name;
        }
        label->setIcon(icon, Value("ICON"));
        double level = p._biguan["biguan_level"].toNumber();
        // The same growth as in skillAttribute, but with the step under `inc`, and cut to a whole
        // number for display: base 10, inc 2.5 and level 4 give 17.5, shown as 17.
        double value = data::support::tableNumber(bonus, "base") + (level - 1) * data::support::tableNumber(bonus, "inc");
        label->setText(numberText(std::isfinite(value) ? std::trunc(value) : 0));
        return label;
    }

    static const Row kContent[];

    // The scrolling content inside the decoration (inside the frame without one).
    static const Row kScroll[];

    // One fragment piece of the merge view, spread evenly across the frame.
    static const Row kPiece[];

};

// A table of its own because the container must exist before the content rows can be put into it.
// The box is 40 units narrower and 43 lower than what surrounds it and starts 20 and 23 units in,
// so a decoration of 400 by 300 at scale 1 leaves 360 by 257.
const InfoPanelRows::Row InfoPanelRows::kScroll[] = {
    { .name = "scroll", .kind = Kind::Custom,
        .width = [](const Ctx& c) { return (panel(c)._huaWen ? panel(c)._huaWen->width() : panel(c)._width) - 40 * c.u; },
        .height = [](const Ctx& c) { return (panel(c)._huaWen ? panel(c)._huaWen->height() : panel(c)._height) - 43 * c.u; },
        .x = [](const Ctx& c) { return (panel(c)._huaWen ? panel(c)._huaWen->x() : 0) + 20 * c.u; },
        .y = [](const Ctx& c) { return (panel(c)._huaWen ? panel(c)._huaWen->y() : 0) + 23 * c.u; },
        .bind = to<&SkillInfoPanel::_scroll>, .make = [](SkillInfoPanel&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto scroll = runtime::make<toolkit::controls::ScrollContainer>();
            scroll->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
            scroll->scrollerProperties()->setProperty("verticalScrollPolicy", "on");
            return scroll;
        } },
};

// Built once per piece, with the position taken from fields that buildFragmentPart sets
// beforehand. A gap of 20 and a width of 100 put the pieces at 20, 140 and 260. The y formula
// dereferences `_infoBg`, so the caller has to make sure it exists.
const InfoPanelRows::Row InfoPanelRows::kPiece[] = {
    { .name = "piece", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return panel(c)._pieceGap + panel(c)._pieceIndex * (panel(c)._pieceGap + panel(c)._pieceWidth); },
        .y = [](const Ctx& c) { return panel(c)._infoBg->y() + panel(c)._infoBg->height() - 5 * c.u; },
        .make = [](SkillInfoPanel& self, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<qiyu::CanJuanBookCell2>(self._pieceCell, self.getAtlas("ui_icon_canjuan_2"));
        } },
};

// Rows are placed against other rows by name, and each name used stands above its user: txt_bg
// needs info_bg, attr needs level, biguan needs attr, second needs first. Keep that order when
// moving rows. "scroll" is the exception, as it comes from kScroll.
const InfoPanelRows::Row InfoPanelRows::kContent[] = {
    { .name = "info_bg", .atlas = "ui_infopanel", .region = "info_bg", .x = rw(15), .y = r(17),
        .bind = to<&SkillInfoPanel::_infoBg> },
    { .name = "txt_bg", .atlas = "ui_infopanel", .region = "txt_bg",
        .x = [](const Ctx& c) { return frameWidth(c) - c.it().width() - 55 * c.u; },
        .y = alignTop("info_bg", -25), .bind = to<&SkillInfoPanel::_txtBg> },
    { .name = "introCaption", .kind = Kind::Custom, .x = alignLeft("txt_bg", 20),
        .y = alignTop("txt_bg", 30),
        .make = [](SkillInfoPanel&, const Ctx& c) { return label(c, "简介："); } },
    { .name = "desc", .kind = Kind::Custom, .x = alignLeft("txt_bg", 20),
        .y = alignTop("txt_bg", 70),
        .bind = to<&SkillInfoPanel::_txtDesc>,
        .make = [](SkillInfoPanel& p, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            const Value& desc = p._record["desc"];
            // The 40 units are the row's left inset of 20 counted twice, which gives the text
            // equal margins in its background. A missing description shows as empty text, not as
            // the word for null or undefined.
            auto field = components::layout::text(c["txt_bg"].width() - 40 * c.u, 250 * c.u,
                desc.isNullish() ? std::string() : desc.toString(), FontSize::LITTLE_SMALL(), 0x442E13);
            field->setVAlign("top");
            field->setHAlign("left");
            field->setTouchable(false);
            return field;
        } },
    { .name = "priceCaption", .kind = Kind::Custom, .x = alignLeft("txt_bg", 20),
        .y = below("txt_bg", -100), .when = valueShown,
        .make = [](SkillInfoPanel&, const Ctx& c) { return label(c, "价值："); } },
    { .name = "price", .kind = Kind::Custom, .x = alignLeft("txt_bg", 20),
        .y = below("txt_bg", -60), .when = valueShown,
        .bind = to<&SkillInfoPanel::_lbPrice>,
        .make = [](SkillInfoPanel& p, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto price = runtime::make<components::VQIconLabel>(100, FontSize::NORMAL(), 0, "Verdana");
            price->setIcon("gold", Value("ICON"));
            price->setText(std::to_string(p._skill->shenjia));
            return price;
        } },
    { .name = "picture", .kind = Kind::Custom, .x = alignLeft("info_bg", 17),
        .y = alignTop("info_bg", 18), .bind = to<&SkillInfoPanel::_skillImg>,
        .make = [](SkillInfoPanel& p, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<components::SkillBodyCell>(p._skill->itemid);
        } },
    { .name = "level", .kind = Kind::Custom, .x = alignLeft("info_bg", 60),
        .y = below("info_bg", -65),
        .bind = to<&SkillInfoPanel::_level>,
        .make = [](SkillInfoPanel& p, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto level = runtime::make<components::VQIconLabel>(150, FontSize::LITTLE_SMALL(), 0x442E13, commonFontName());
            level->setIcon("icon_level", Value(std::static_pointer_cast<runtime::Object>(GameUI::atlas_icon)));
            level->setCount(p._skill->level);
            return level;
        } },
    { .name = "attr", .kind = Kind::Custom,
        .x = middleOf("info_bg", -20),
        .y = alignTop("level"), .bind = to<&SkillInfoPanel::_lbAttr>, .make = attrLabel },
    { .name = "biguan", .kind = Kind::Custom, .x = 100, .y = alignTop("attr", -50),
        .when = biguanShown, .bind = to<&SkillInfoPanel::_biguanAttr>, .make = biguanLabel },
    { .name = "first", .kind = Kind::Custom, .x = firstX, .y = fromBottom(30, "scroll"), .tap = &SkillInfoPanel::onFirst,
        .bind = to<&SkillInfoPanel::_changeBtn>, .make = firstButton },
    { .name = "second", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return contentWidth(c) - c.it().width() - c["first"].x(); },
        .y = alignTop("first"), .when = hasSecond, .tap = &SkillInfoPanel::onSecond,
        .bind = to<&SkillInfoPanel::_transformBtn>, .make = secondButton },
};

// ---- the panel

SkillInfoPanel::SkillInfoPanel(runtime::Ref<SkillData> skill, int32_t mode, std::string title, Value biguan, bool isMe,
    bool showTaBen)
    : VQPopupWindow(true)
    , _index(mode)
    , _skill(skill ? std::move(skill) : runtime::make<SkillData>())
    , _titleStr(std::move(title))
    , _biguan(std::move(biguan))
    , _isMe(isMe)
{
    // With the feature off the panel neither registers for refreshes nor asks for the bag. The
    // early return also leaves `_showTaBen` at its default of true whatever the caller passed,
    // which is why configUI tests engravingsOn() again and does not go by the flag alone.
    if (!engravingsOn()) {
        _registers = false;
        return;
    }
    _showTaBen = showTaBen;
    if (!storedBag())
        requestBag();
}

SkillInfoPanel::SkillInfoPanel(FragmentPanel, runtime::Ref<SkillData> skill, int32_t mode, std::string title, bool askBag)
    : VQPopupWindow(true)
    , _index(mode)
    , _skill(skill ? std::move(skill) : runtime::make<SkillData>())
    , _titleStr(std::move(title))
    , _biguan(Value::null())
    , _isMe(true)
    , _showTaBen(false)
    , _registers(false)
    , _fragment(true)
{
    if (askBag && !storedBag())
        requestBag();
}

// Works on what configUI has built, so it has to run after it: first the merge state is decided,
// then the buttons are adapted, then the pieces are added. It appends cells and removes none, so
// it is meant for one call per built panel.
void SkillInfoPanel::buildFragmentPart(const Value& data)
{
    double u = Constants::uiScale();
    _fragmentData = data.isObject() ? data : Value::newObject();
    const Value& kinds = _fragmentData["canjuanType"];
    const Value& pieces = _fragmentData["canjuans"];
    // A kind count that is no number from 1 to 9 draws no piece and enables nothing.
    double k = kinds.isNumber() ? kinds.toNumber() : -1;
    // Both 2.5 and the string "3" end as 0 here, the first through the floor test, the second
    // through the isNumber test above.
    int32_t count = (k >= 1 && k <= 9 && k == std::floor(k)) ? int32_t(k) : 0;
    int32_t owned = 0;
    for (size_t i = 0; pieces.isArray() && i < pieces.length(); ++i) {
        if (pieces[i].isObject() && pieces[i]["count"].toNumber() > 0)
            ++owned;
    }
    // The number of entries in stock must match the kind count exactly: 5 kinds with 4 stocked
    // entries keep the merge off. The test for count > 0 matters because 0 owned of 0 kinds would
    // otherwise pass.
    _mergeEnabled = count > 0 && owned == count;
    if (_transformBtn) {
        auto atlas = _atlas;
        _transformBtn->setDefaultIcon(components::layout::image(atlas, _mergeEnabled ? "text_hecheng" : "text_hecheng_down"));
        _transformBtn->setIsEnabled(_mergeEnabled);
    }
    for (auto* button : { _changeBtn.get(), _transformBtn.get() }) {
        // Both buttons use the first one's height and so stay on one line: a container of 500, a
        // button of 60 and scale 1 give 430. `_scroll` is set whenever a button exists, since
        // configUI builds no buttons without it.
        if (button && _changeBtn)
            button->setY(_scroll->height() - _changeBtn->height() - 10 * u);
    }
    auto pieceAtlas = getAtlas("ui_icon_canjuan_2");
    // This image only supplies the width of a cell; it is not added to the panel.
    auto measure = components::layout::image(pieceAtlas, "cellSkin");
    // Leaving here drops just the pieces; the merge state and the buttons have been updated
    // already.
    if (!measure || !_infoBg || count == 0)
        return;
    const double w = measure->width() * u * 0.6;
    const double frame = _bg ? _bg->width() : _width;
    _pieceWidth = w;
    // A row of `count` cells has count + 1 equal gaps, the outer edges included. With a frame of
    // 690, a ratio of 1 and three cells of 100 that is (690 - 30 - 300) / 4 = 90.
    _pieceGap = (frame - 30 * Constants::RationScreenWidth - w * count) / (count + 1);
    int32_t skillId = _fragmentData["skillId"].toInt32();
    for (int32_t i = 0; i < count; ++i) {
        // Piece numbers start at 1, hence i + 1, while the position index stays zero-based.
        int32_t id = data::CanJuanDataManager::getCanjuanIdFromSkillId(skillId, i + 1);
        Value cell = Value::newObject();
        // Stays 0 for a piece the data does not list, so its cell is still made, with a count of
        // 0. The first entry with the id wins and later ones are not looked at.
        int32_t have = 0;
        for (size_t j = 0; pieces.isArray() && j < pieces.length(); ++j) {
            if (pieces[j].isObject() && pieces[j]["id"].toInt32() == id) {
                have = pieces[j]["count"].toInt32();
                break;
            }
        }
        cell.set("count", have);
        std::string digits = std::to_string(id);
        // The cell receives only the third digit of the id, as a string: 10203 gives "2". An id of
        // one or two digits gives an empty string.
        cell.set("id", digits.size() > 2 ? digits.substr(2, 1) : std::string());
        cell.set("skillId", _fragmentData["skillId"]);
        // The row's callbacks get no piece argument, so the data and the index reach them through
        // these fields and must be set before build runs.
        _pieceCell = cell;
        _pieceIndex = i;
        components::layout::build(*this, InfoPanelRows::kPiece, { .root = _scroll.get() });
    }
    // The cell data is needed only while a piece is being made, so the panel lets go of the last
    // one.
    _pieceCell = Value();
}

void SkillInfoPanel::onHeChengHandler()
{
    // Tested here too, so the handler does not depend on the button having been disabled.
    if (!_mergeEnabled)
        return;
    // Copied before the window closes, so the request below needs nothing from the panel any more.
    int32_t skillId = _fragmentData["skillId"].toInt32();
    closeWindow();
    common::Loading::showLoading(10, "");
    auto& center = components::VQToolkitControl::center();
    if (center && center->canjuanData)
        center->canjuanData->requestCanjuanMerge(skillId);
}

void SkillInfoPanel::initialize()
{
    // configUI and the content rows look the atlas up by this same name, so the strings have to
    // stay equal.
    addAtlas("ui_infopanel");
    registerSelf();
    VQPopupWindow::initialize();
}

// Does nothing for the fragment variant or with engravings off, where `_registers` is false.
// shared_from_this requires that a shared pointer already owns the panel, so this call cannot move
// into the constructor.
void SkillInfoPanel::registerSelf()
{
    // Registered once shown: a panel built and parked behind another dialog is not the one the
    // player sees, and the newest shown replaces the older.
    if (_registers)
        Constants::currentSkillInfoPanel = std::static_pointer_cast<runtime::Object>(shared_from_this());
}

// May run twice, from closeWindow and again from dispose; the second call no longer finds this
// panel registered and changes nothing.
void SkillInfoPanel::unregisterSelf()
{
    // Only its own registration: a newer panel on view keeps its refreshes.
    auto& current = Constants::currentSkillInfoPanel;
    if (current && current.get() == static_cast<runtime::Object*>(this))
        current = nullptr;
}

void SkillInfoPanel::configUI()
{
    VQPopupWindow::configUI();
    setTitle(_titleStr);
    // `_skill` can be read without a test because both constructors replace a null one with an
    // empty SkillData. An item id without a record yields an empty object, so the rows can index
    // `_record` freely.
    _record = data::support::skillRecord(_skill->itemid);
    if (!_record.isObject())
        _record = Value::newObject();
    _atlasSkillInfoPanel = getAtlas("ui_infopanel");

    double u = Constants::uiScale();
    const auto scrollRows = components::layout::build(*this, InfoPanelRows::kScroll);
    // Without the container no content row is built and the handles stay empty, which is why the
    // code using the buttons tests them first.
    if (!_scroll)
        return;

    components::layout::Options options;
    // The root places the rows inside the container, and `earlier` lets the first button find
    // "scroll", which belongs to the other table.
    options.atlas = _atlasSkillInfoPanel;
    options.root = _scroll.get();
    options.earlier = &scrollRows;
    components::layout::build(*this, InfoPanelRows::kContent, options);
    // For a skill that is not the player's own the buttons are built but hidden. Modes 100 and 101
    // are exempt and keep their single button visible.
    if (!_isMe && _index <= 99) {
        if (_changeBtn)
            _changeBtn->setVisible(false);
        if (_transformBtn)
            _transformBtn->setVisible(false);
    }
    if (engravingsOn() && fleetLevel() >= ENGRAVING_LEVEL && _showTaBen) {
        for (auto* button : { _changeBtn.get(), _transformBtn.get() }) {
            // The second button's y was taken from the first when the rows were built and does not
            // follow it later, so both have to be shifted by the same amount.
            if (button)
                button->setY(button->y() - 100 * u);
        }
        // Set ahead of drawEngravings, so the flag is in place when the slots are drawn; it is
        // true only for the player's own skill.
        _slotsTappable = _isMe;
        drawEngravings(Value(_skill->tuoBen.shared()), false);
    }
}

// Flattens the skill and its record into the one object that onSecond stores as selectThinkSkill.
// The attribute comes from the same skillAttribute call as the panel's label, so both agree on the
// value. `skillType` holds the icon name and is left out when there is none, `uid` is null for a
// skill without one, and `attr` may be a number or a string.
Value SkillInfoPanel::thinkObject(const SkillData& skill, const Value& record)
{
    auto attribute = skillAttribute(record, skill.level);
    Value think = Value::newObject();
    think.set("skill_id", skill.itemid);
    think.set("name", record["name"]);
    think.set("level", skill.level);
    think.set("price", skill.shenjia);
    think.set("apt", record["aptitude"]);
    if (!attribute.icon.empty())
        think.set("skillType", attribute.icon);
    think.set("skillTypeName", attribute.typeName);
    think.set("attr", attribute.attr());
    think.set("uid", skill.uid ? Value(*skill.uid) : Value::null());
    think.set("teamMember", skill.teamMember);
    think.set("memberPos", skill.memberPos);
    think.set("teamMemberName", data::support::memberName(skill.teamMember));
    return think;
}

// Only modes 1 to 99 hand the skill over and change the page; 0, 100 and 101 just close the
// window. It also closes when the hub or its data is missing.
void SkillInfoPanel::onFirst()
{
    auto& hub = game::handlers::GameHandle::getInstance();
    if (_index > 0 && _index < 100 && hub && hub->data() && hub->data()->skillData) {
        // Stored before swapPage, so the selection is already there when page "0205" is opened.
        hub->data()->skillData->selectSkill = _skill;
        if (hub->ui())
            hub->ui()->swapPage("0205");
    }
    closeWindow();
}

void SkillInfoPanel::onSecond()
{
    // Returns early because the merge handler closes the window itself, and does so only if the
    // merge is enabled; falling through would close it in either case.
    if (_fragment) {
        onHeChengHandler();
        return;
    }
    auto& hub = game::handlers::GameHandle::getInstance();
    if (hub && hub->data() && hub->data()->skillData) {
        auto& manager = *hub->data()->skillData;
        // The skill and the page it came from are both stored before the swap, so the page being
        // opened can rely on them.
        manager.selectThinkSkill = thinkObject(*_skill, _record);
        manager.thinkFromPage = "02";
        if (hub->ui())
            hub->ui()->swapPage("02010301");
    }
    closeWindow();
}

// The registration goes first, so the shared slot does not point at a panel that is being closed.
void SkillInfoPanel::closeWindow()
{
    unregisterSelf();
    VQPopupWindow::closeWindow();
}

// Unregisters again to cover a panel torn down without closeWindow; a registration left behind
// would also keep the object alive. The panel's own pieces are released before the base class
// disposes of the rest.
void SkillInfoPanel::dispose()
{
    unregisterSelf();
    clearEngravings();
    _scroll = nullptr;
    _atlasSkillInfoPanel = nullptr;
    VQPopupWindow::dispose();
}

}

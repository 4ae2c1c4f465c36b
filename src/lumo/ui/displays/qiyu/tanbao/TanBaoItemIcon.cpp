/*
 * Draws one board square that can flip between a picture side and a name side. The tile is
 * described by three layout tables: kEmpty for a bare square, kFaces for the flipping cell with
 * both sides, and kPicture for what lies on the front. setItemInfo tears the old parts down,
 * stores the record and builds kFaces and then kPicture, because the picture rows read the record
 * and the position of the frame. A touch starts a tween that mirrors the cell, and _stats, true
 * for the front, is turned over half-way through it.
 */
#include "lumo/ui/displays/qiyu/tanbao/TanBaoItemIcon.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Transitions.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/common/image/RIItemSmallIcon.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/skills/effects/EffectFactory.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/ItemIcon2.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/SkillIcon.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoItemInfo.h"
#include "lumo/ui/displays/suzhan/SuZhanListRender.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/utils/Timing.h"

namespace lumo::ui::displays::qiyu::tanbao {

using namespace components::layout::vocabulary;
using components::layout::Row;
using engine::display::DisplayObject;
using lumo::common::Constants;
using lumo::common::enum_::ItemType;
using runtime::Ref;

namespace {

// Flip half-way point: the faces swap when the tile stands edge-on.
constexpr double FLIP_SECONDS = 0.5;
// Compared with >=, so a material of grade 6, from configuration index 17, glows as well, although
// its frame stops at "bg_5".
constexpr int32_t GLOW_LEVEL = 5;

// What follows a prize's name on the next line.
enum class Then { Amount, Grade, Nothing };

struct NamedKind {
    int32_t type;
    const char* name;
    Then then;
};

// nameOf searches this table by itemid, which equals the type code for prizes that are no items.
// Real item ids match no row and get their name from the item lookup.
const NamedKind NAMED[] = {
    { TanBaoItemIcon::TYPE_SHAIZI, "骰子", Then::Amount },
    { TanBaoItemIcon::TYPE_SANBEI, "下次三倍奖励", Then::Nothing },
    { TanBaoItemIcon::TYPE_CAILIAO, "神秘材料", Then::Grade },
    { TanBaoItemIcon::TYPE_SKILL, "技能", Then::Grade },
    { TanBaoItemIcon::TYPE_YINBI, "苏兰", Then::Amount },
    { TanBaoItemIcon::TYPE_YUANBAO, "元宝", Then::Amount },
};

// The makers are plain function pointers, so the lambdas in the table may capture nothing and all
// must return the same reference type.
struct ItemPicture {
    const char* kind;
    Ref<DisplayObject> (*make)(int32_t itemid, int32_t poolid);
};

Ref<DisplayObject> smallIcon(int32_t id, int32_t poolid) { return runtime::make<lumo::common::image::RIItemSmallIcon>(id, poolid); }

// Item prizes by kind; any kind not listed shows its small icon.
const ItemPicture ITEM_PICTURES[] = {
    { ItemType::ZhuangBeiSuiPian, [](int32_t id, int32_t poolid) { return smallIcon(ItemType::getEquipIdByFragment(id), poolid); } },
    { ItemType::Skill, [](int32_t id, int32_t poolid) -> Ref<DisplayObject> { return runtime::make<components::SkillIcon>(id, poolid, 1.0); } },
    { ItemType::Soul, [](int32_t id, int32_t poolid) -> Ref<DisplayObject> {
         return runtime::make<components::RoleHeadCell>(ItemType::getSouldByFragment(id), poolid, false);
     } },
};

// False when the table has no "items" object or no record under the id, which is looked up as
// decimal text: equipment 12 is the key "12".
bool equipmentKnown(int32_t equipId)
{
    lumo::common::dat::DatTool::getDatFileObj(ItemType::ZhuangBei);
    runtime::Value items = lumo::common::dat::DatTool::getDatObj(ItemType::ZhuangBei, runtime::Value("items"));
    return items.isObject() && items[std::to_string(equipId)].isObject();
}

}

// Nested in the tile so that the rows may bind its private handles. The helpers read _itemInfo
// without a null check, so kPicture may be built only while a record is set; addPicture makes sure
// of that.
struct TanBaoItemIcon::Layout {
    static const Row<TanBaoItemIcon> kEmpty[];
    static const Row<TanBaoItemIcon> kFaces[];
    static const Row<TanBaoItemIcon> kPicture[];

    // Null for ids below 1, which is where the type codes of non-item prizes lie; isKind therefore
    // tests for null before it compares the text.
    static const char* kindOf(const Ctx& c)
    {
        const int32_t itemid = c.owner<TanBaoItemIcon>()._itemInfo->itemid;
        return itemid >= 1 ? ItemType::getItemTypeByItemid(itemid) : nullptr;
    }
    static bool isKind(const Ctx& c, const char* kind) { return kindOf(c) && std::string_view(kindOf(c)) == kind; }
    static bool isItem(const Ctx& c) { return c.owner<TanBaoItemIcon>()._itemInfo->itemid >= 1; }
    static Picture pictureOf(const Ctx& c)
    {
        const auto& info = *c.owner<TanBaoItemIcon>()._itemInfo;
        return TanBaoItemIcon::pictureOf(info.type, info.count, info.level);
    }
    static bool isDice(const Ctx& c) { return c.owner<TanBaoItemIcon>()._itemInfo->type == TYPE_SHAIZI; }
    // Ids from 1 up never get here, so an item prize cannot also draw a kind picture. An empty
    // region means the type has no picture.
    static bool pictured(const Ctx& c) { return !isItem(c) && !pictureOf(c).region.empty(); }
    // Pictures take over the frame's position and so share its top left corner; 0 serves when no
    // frame could be made.
    static double frameX(const Ctx& c) { return c.owner<TanBaoItemIcon>()._itemBg ? c.owner<TanBaoItemIcon>()._itemBg->x() : 0; }
    static double frameY(const Ctx& c) { return c.owner<TanBaoItemIcon>()._itemBg ? c.owner<TanBaoItemIcon>()._itemBg->y() : 0; }
    static Ref<DisplayObject> picture(TanBaoItemIcon& t, const Ctx& c)
    {
        // The money piles lie in the shell's icon atlas, the other pictures in the tile's own
        // atlas.
        const Picture found = pictureOf(c);
        return components::layout::image(found.shared ? GameUI::atlas_icon : t._atlas, found.region);
    }
};

const Row<TanBaoItemIcon> TanBaoItemIcon::Layout::kEmpty[] = {
    { .name = "frame", .region = "bg_1", .touchable = true, .bind = to<&TanBaoItemIcon::_itemBg> },
};

// The flipping part turns about its vertical centre line; the name stays on the tile.
const Row<TanBaoItemIcon> TanBaoItemIcon::Layout::kFaces[] = {
    { .name = "cell", .kind = Kind::Sprite, .x = 51, .touch = &TanBaoItemIcon::onTouchHandler, .bind = to<&TanBaoItemIcon::_cell> },
    { .name = "front", .kind = Kind::Sprite, .parent = "cell", .bind = to<&TanBaoItemIcon::_zhengMian> },
    { .name = "back", .region = "fanmian", .x = -2, .y = 2, .parent = "cell", .touchable = true, .bind = to<&TanBaoItemIcon::_beiMian> },
    { .name = "name", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .color = 0x000000, .hAlign = "center", .vAlign = "center",
        .width = wholePx(widthOf("back")), .height = wholePx(heightOf("back")),
        .bind = to<&TanBaoItemIcon::_text> },
    { .name = "frame", .kind = Kind::Custom, .parent = "front", .bind = to<&TanBaoItemIcon::_itemBg>,
        .make = [](TanBaoItemIcon& t, const Ctx& c) -> Ref<DisplayObject> {
            // The frame depends on the grade, so the record has to be stored before kFaces is
            // built. Grade 0 gives "bg_1".
            auto frame = components::layout::image(t._atlas, frameOf(t._itemInfo ? t._itemInfo->level : 0), true);
            if (frame)
                frame->setScale(c.u);
            return frame;
        } },
    { .name = "icons", .kind = Kind::Sprite, .parent = "front", .bind = to<&TanBaoItemIcon::_curItemIcon> },
};

// What the face shows over its frame: an item's own picture (a skill at its own size), with the
// fragment mark over equipment the tables know; else the picture of the kind of prize, a die
// at a fixed size.
const Row<TanBaoItemIcon> TanBaoItemIcon::Layout::kPicture[] = {
    { .name = "item", .kind = Kind::Custom, .scale = [](const Ctx& c) { return isKind(c, ItemType::Skill) ? 1.0 : c.u; },
        .x = frameX, .y = frameY, .when = isItem, .make = [](TanBaoItemIcon& t, const Ctx& c) -> Ref<DisplayObject> {
            const int32_t itemid = t._itemInfo->itemid;
            // The first matching kind wins. An equipment fragment is drawn with the icon of the
            // whole equipment, which is why the mask row below marks it as a fragment.
            for (const auto& entry : ITEM_PICTURES)
                if (isKind(c, entry.kind))
                    return entry.make(itemid, t._poolid);
            return smallIcon(itemid, t._poolid);
        } },
    { .name = "mask", .shared = &GameUI::atlas_icon, .region = "mask_suipian", .x = frameX, .y = frameY,
        .when = [](const Ctx& c) {
            return isKind(c, ItemType::ZhuangBeiSuiPian)
                && equipmentKnown(ItemType::getEquipIdByFragment(c.owner<TanBaoItemIcon>()._itemInfo->itemid));
        } },
    { .name = "picture", .kind = Kind::Custom, .scale = 1, .x = frameX, .y = frameY,
        .when = [](const Ctx& c) { return pictured(c) && !isDice(c); }, .make = picture },
    { .name = "dice", .kind = Kind::Custom, .scale = 1, .width = 100, .height = 100, .x = frameX, .y = frameY,
        .when = [](const Ctx& c) { return pictured(c) && isDice(c); }, .make = picture },
};

// Each tile has a pool id of its own, used for all the item pictures it makes and released only in
// dispose, so it survives changes of prize.
TanBaoItemIcon::TanBaoItemIcon(int32_t id, Ref<engine::textures::TextureAtlas> atlas) : _atlas(std::move(atlas)), _id(id)
{
    _poolid = lumo::common::image::ResTexturePool::getInstance().addOnePool(runtime::listener(this, &TanBaoItemIcon::faceLoadComplete));
    initUI();
}

// Builds the bare frame only. When empty calls this, removeItemIcon must have dropped the former
// frame first, since the row binds a new one to the same handle.
void TanBaoItemIcon::initUI() { components::layout::build(*this, Layout::kEmpty, { .atlas = _atlas }); }

// The clamp keeps the region name inside the five frames: grade 0 gives "bg_1" and grade 6 gives
// "bg_5".
std::string TanBaoItemIcon::frameOf(int32_t level) { return "bg_" + std::to_string(std::clamp(level, 1, 5)); }

// Money picks its pile by count, skills and materials their region by level, so a skill of level 2
// gives "renshu_2"; the remaining kinds have one fixed picture. A die shows "shaizi_1" whatever
// its count.
TanBaoItemIcon::Picture TanBaoItemIcon::pictureOf(int32_t type, int32_t count, int32_t level)
{
    switch (type) {
    case TYPE_YINBI:
        // Negative amounts fall outside every band and take the biggest pile.
        return { count < 0 ? "yinbi_b" : components::ItemIcon2::pileOf(true, count), true };
    case TYPE_YUANBAO:
        return { count < 0 ? "yuanbao_la" : components::ItemIcon2::pileOf(false, count), true };
    case TYPE_SKILL:
        return { "renshu_" + std::to_string(level), false };
    case TYPE_CAILIAO:
        return { "cailiao_" + std::to_string(level), false };
    case TYPE_SANBEI:
        return { "sanbei_prize", false };
    case TYPE_SHAIZI:
        return { "shaizi_1", false };
    default:
        return { "", false };
    }
}

// The carriage return starts the second line in the text field. Two dice give "骰子", a break and
// "x2"; a material of level 3 gives its name, a break and "等级：3". An id below 1 that is not in the
// table leaves the name empty and shows the amount alone.
std::string TanBaoItemIcon::nameOf(const TanBaoItemInfo& info)
{
    for (const auto& named : NAMED) {
        if (info.itemid != named.type)
            continue;
        switch (named.then) {
        case Then::Grade:
            return std::string(named.name) + "\r等级：" + std::to_string(info.level);
        case Then::Amount:
            return std::string(named.name) + "\rx" + std::to_string(info.count);
        case Then::Nothing:
            return named.name;
        }
    }
    std::string text = info.itemid >= 1 ? suzhan::SuZhanListRender::getItemNameByItemId(info.itemid) : "";
    return text + "\rx" + std::to_string(info.count);
}

void TanBaoItemIcon::setItemInfo(const Ref<TanBaoItemInfo>& info)
{
    if (!info)
        return;
    // The old parts go before the build, which binds new objects to the same handles; a flip still
    // under way is stopped with them.
    removeItemIcon();
    _itemInfo = info;
    components::layout::build(*this, Layout::kFaces, { .atlas = _atlas });
    // The pivot matches the cell's x of 51, so at scaleX 1 the contents still begin at the tile's
    // left edge and at -1 they are mirrored in place. Without it the flip would swing the tile
    // over to its left neighbour.
    if (_cell)
        _cell->setPivotX(51 * Constants::uiScale());
    if (_text)
        _text->setText(nameOf(*info));
    if (info->level >= GLOW_LEVEL) {
        double u = Constants::uiScale();
        runtime::Value at = runtime::Value::newObject();
        at.set("x", runtime::Value(53 * u));
        at.set("y", runtime::Value(53 * u));
        // The glow hangs on the tile and not on the flipping cell, so it does not turn with the
        // faces. removeCell takes it away.
        if (auto self = std::dynamic_pointer_cast<engine::display::DisplayObjectContainer>(selfRef()))
            _glow.play(skills::effects::EffectFactory::KEY_GAODENGJI, at, self);
    }
    addPicture();
    // A new prize starts face up, even if the former one was showing its name.
    resetView(true);
}

void TanBaoItemIcon::addPicture()
{
    if (_curItemIcon && _itemInfo)
        components::layout::build(*this, Layout::kPicture, { .root = _curItemIcon.get() });
}

// Changes only which parts are visible; the mirroring is left to the tween. The name belongs to
// the tile and not to the cell, so it reads the right way round while the cell stands at scaleX
// -1.
void TanBaoItemIcon::resetView(bool stats)
{
    _stats = stats;
    if (_beiMian)
        _beiMian->setVisible(!stats);
    if (_text) {
        _text->setVisible(!stats);
        if (!stats)
            _text->setScaleX(1);
    }
    if (_zhengMian)
        _zhengMian->setVisible(stats);
}

// Does nothing without a record, so a square whose prize was collected no longer answers a touch.
// The first flip takes 0.5 s and the timer fires 1.5 s after the touch, which leaves the name
// readable for about a second.
void TanBaoItemIcon::onTouchHandler(engine::events::TouchEvent& event)
{
    if (!_itemInfo || !_cell || event.currentTarget() != static_cast<engine::events::EventDispatcher*>(_cell.get()))
        return;
    if (!event.getTouch(this, "ended"))
        return;
    startTween();
    runtime::utils::setTimeout(this, &TanBaoItemIcon::startTween, FLIP_BACK_MS);
}

void TanBaoItemIcon::startTween()
{
    // A flip still running finishes first; the second half of a touch's pair then waits for
    // no one, as the cell is untouchable meanwhile.
    if (!_cell || _flip)
        return;
    auto* juggler = engine::core::Engine::currentJuggler();
    if (!juggler)
        return;
    _cell->setTouchable(false);
    _isFanZhuan = false;
    _flip = runtime::make<engine::animation::Tween>(_cell.ref(), FLIP_SECONDS, engine::animation::Transitions::EASE_IN_OUT);
    // _stats still names the side shown before the flip: from the front the cell goes from 1 to
    // -1, from the back it returns to 1.
    _flip->animate("scaleX", _stats ? -1 : 1);
    _flip->setOnUpdate(runtime::bind(this, &TanBaoItemIcon::onUpdate));
    _flip->setOnComplete(runtime::bind(this, &TanBaoItemIcon::onComplete));
    juggler->add(_flip);
}

void TanBaoItemIcon::onUpdate()
{
    // The swap comes after 0.25 s, when scaleX is passing 0 and the cell has no width. The flag
    // limits it to one swap a flip; otherwise every later update would turn the faces over again.
    if (_flip && !_isFanZhuan && _flip->currentTime() > FLIP_SECONDS / 2) {
        _isFanZhuan = true;
        resetView(!_stats);
    }
}

void TanBaoItemIcon::onComplete()
{
    // Clearing _flip is what lets startTween begin another flip.
    _flip = nullptr;
    if (_cell)
        _cell->setTouchable(true);
    _isFanZhuan = false;
}

// Reads the text on the tile, so "骰子" with "x2" below comes out as "骰子x2". removeCell leaves that
// text in place; after empty the result is an empty string.
std::string TanBaoItemIcon::itemName() const
{
    std::string text = _text ? _text->text() : "";
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// Returns the sprite that holds the prize picture, not the flipping _cell. It is null on an empty
// square and after removeCell.
Ref<engine::display::Sprite> TanBaoItemIcon::getCell() const { return _curItemIcon.ref(); }

// Takes the glow, the picture and the back, but leaves the cell, its front, the frame and the name
// text. The record stays too, so the caller has to clear it separately.
void TanBaoItemIcon::removeCell()
{
    _glow.clear();
    components::layout::drop(_curItemIcon);
    components::layout::drop(_beiMian);
}

void TanBaoItemIcon::empty()
{
    removeItemIcon();
    _itemInfo = nullptr;
    // Set by hand because initUI does not go through resetView.
    _stats = true;
    initUI();
}

void TanBaoItemIcon::removeItemIcon()
{
    removeCell();
    // The tween's callbacks are bound to this tile, so it leaves the juggler before the parts it
    // moves are dropped.
    if (_flip) {
        if (auto* juggler = engine::core::Engine::currentJuggler())
            juggler->remove(_flip.get());
        _flip = nullptr;
    }
    components::layout::drop(_text);
    components::layout::drop(_itemBg);
    components::layout::drop(_zhengMian);
    // The cell is the parent of the frame and the front and therefore goes last. _itemInfo is not
    // touched here.
    components::layout::drop(_cell);
}

void TanBaoItemIcon::dispose()
{
    removeItemIcon();
    // The pictures made with this pool are gone by now, so it can be released; -1 then marks that
    // the tile holds no pool.
    lumo::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = -1;
    Sprite::dispose();
}

}

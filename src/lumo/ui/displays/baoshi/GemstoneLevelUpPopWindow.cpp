/*
 * Lets the player choose how many gems of one kind to merge into the next level and previews the
 * result. configUI looks up the gem's table row, builds the layout and fills four preview rows;
 * the plus and minus buttons then move gems between _count and _shengyuNum, whose sum stays at the
 * owned quantity, and refresh the count preview. The ok button sends the merge request and leaves
 * the window open, and updateView later resets the count, asks for a fresh stone bag and closes
 * it. Without a table row the window has a title but no rows, so methods that touch a bound field
 * check it first.
 */
#include "lumo/ui/displays/baoshi/GemstoneLevelUpPopWindow.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/EquipProcessor.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/baoshi/GemStoneCell.h"
#include "lumo/ui/displays/baoshi/GemStoneDataManger.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::baoshi {

using namespace components::layout::vocabulary;
using components::layout::Row;
using lumo::common::Constants;
using runtime::Value;

namespace {

using LevelUpRef = runtime::Ref<engine::display::DisplayObject>;
constexpr uint32_t POP_TEXT = 0xFFFFFE;
constexpr uint32_t PREVIEW_TEXT = 0x442E13;

// Returns the base display type, so that a row's make function can return the call directly
// without naming its result type.
LevelUpRef popText(double width, double height, const std::string& text, int32_t size, const char* align = "left")
{
    auto field = components::layout::text(width, height, text, size, POP_TEXT);
    field->setHAlign(align);
    return field;
}


void requestStoneBag()
{
    data::support::send([](net::client::VQClient& client) { client.modEquip()->requestOpenStoneBag(); });
}

}

// Nested in the window so that its row functions can read the private fields. The rows take the
// gem's table record as given, which holds because configUI builds them only after finding it.
struct GemstoneLevelUpPopWindow::Layout {
    static GemstoneLevelUpPopWindow& pop(const Ctx& c) { return c.owner<GemstoneLevelUpPopWindow>(); }
    static int32_t itemId(const Ctx& c) { return pop(c)._itemData["itemid"].toInt32(); }
    static const Value& record(const Ctx& c) { return pop(c)._iteminfo; }

    static constexpr Row<GemstoneLevelUpPopWindow> kRows[] = {
        { .name = "icon", .kind = Kind::Custom, .x = 60, .y = 120,
            .make = [](GemstoneLevelUpPopWindow& w, const Ctx& c) -> LevelUpRef { return runtime::make<GemStoneCell>(itemId(c), w._poolid, false); } },
        { .name = "name", .kind = Kind::Custom, .x = alignLeft("icon", 100), .y = alignTop("icon"),
            .make = [](GemstoneLevelUpPopWindow&, const Ctx& c) {
                return popText(230 * c.u, 45 * c.u, data::support::textOf(record(c)["name"]), fonts::FontSize::NORMAL());
            } },
        { .name = "level", .kind = Kind::Custom, .x = rightOf("name"),
            .y = alignTop("name"),
            .make = [](GemstoneLevelUpPopWindow&, const Ctx& c) -> LevelUpRef {
                auto label = runtime::make<components::VQIconLabel>(100 * c.u, fonts::FontSize::getFontSizeFromPC(5), POP_TEXT);
                label->setIcon("level", Value("ICON"));
                label->setText(std::to_string(GemStoneDataManger::levelOf(itemId(c))));
                return label;
            } },
        { .name = "owned", .kind = Kind::Custom, .x = rightOf("level", 20),
            .y = alignTop("level", -5),
            .make = [](GemstoneLevelUpPopWindow& w, const Ctx& c) {
                return popText(200 * c.u, 40 * c.u, "数量：" + data::support::textOf(w._itemData["quantity"]), fonts::FontSize::LITTLE_SMALL());
            } },
        { .name = "desc", .kind = Kind::Custom, .x = alignLeft("name"),
            .y = below("name"),
            .make = [](GemstoneLevelUpPopWindow&, const Ctx& c) -> LevelUpRef {
                // Does not go through popText, as the wrapped description has to start at the top
                // of its field and popText's result no longer offers the vertical alignment.
                auto field = components::layout::text(300 * c.u, 100 * c.u, data::support::textOf(record(c)["desc"]), fonts::FontSize::LITTLE_SMALL(),
                    POP_TEXT);
                field->setHAlign("left");
                field->setVAlign("top");
                return field;
            } },
        { .name = "prompt", .kind = Kind::Text, .text = "请输入数量", .size = fonts::FontSize::H2, .color = POP_TEXT, .hAlign = "center",
            .width = 300, .height = 45, .x = wholeCentred, .y = below("desc") },
        { .name = "numbg", .region = "numbg", .x = wholeCentred, .y = below("prompt", 20) },
        { .name = "num", .kind = Kind::Text, .text = "0", .size = fonts::FontSize::H2, .color = POP_TEXT, .hAlign = "center",
            .width = widthOf("numbg"), .height = heightOf("numbg"),
            .x = alignLeft("numbg"), .y = alignTop("numbg"),
            .bind = to<&GemstoneLevelUpPopWindow::_numTf> },
        { .name = "jian", .kind = Kind::Button, .region = "btn_jian_click", .down = "btn_jian_clicked",
            .x = leftOf("numbg", 10), .y = alignTop("numbg"),
            .tap = &GemstoneLevelUpPopWindow::onJian, .bind = to<&GemstoneLevelUpPopWindow::_jianBtn> },
        { .name = "jia", .kind = Kind::Button, .region = "btn_jia_click", .down = "btn_jia_clicked",
            .x = rightOf("numbg", 10), .y = alignTop("numbg"),
            .tap = &GemstoneLevelUpPopWindow::onJia, .bind = to<&GemstoneLevelUpPopWindow::_jiaBtn> },
        { .name = "previewTitle", .kind = Kind::Custom, .x = 60, .y = below("jia", 20),
            .make = [](GemstoneLevelUpPopWindow& w, const Ctx& c) {
                // Reads _mergeReqNum while the row is being built, so configUI has to set it
                // beforehand.
                return popText(550 * c.u, 40 * c.u, "升级预览(每" + std::to_string(w._mergeReqNum) + "个低级宝石合成一个高级宝石)",
                    fonts::FontSize::NORMAL());
            } },
        { .name = "infobg", .region = "infobg", .x = 40, .y = below("previewTitle"),
            .bind = to<&GemstoneLevelUpPopWindow::_yulanBg> },
        { .name = "ok", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
            .icon = "text_ok", .x = [](const Ctx& c) { return double(runtime::ecma::toInt32(pop(c)._width - 215 * c.u) >> 1) + 20 * c.u; },
            .y = topFromBottom(167, owner), .tap = &GemstoneLevelUpPopWindow::onTrigger,
            .bind = to<&GemstoneLevelUpPopWindow::_btnOk> },
    };
};

// An item that is no object is replaced by an empty one, so the later lookups by key always have
// an object to work on. The pool id taken here is handed to the gem cell when the layout is built.
GemstoneLevelUpPopWindow::GemstoneLevelUpPopWindow(Value item) : VQPopupWindow(true), _itemData(item.isObject() ? item : Value::newObject())
{
    _poolid = bag().pool(runtime::listener(this, &GemstoneLevelUpPopWindow::faceLoadComplete));
}

// A missing table or a value below 1 gives DEFAULT_MERGE. The result is therefore usable as a
// divisor and as the step of the plus and minus buttons, provided that constant is at least 1.
int32_t GemstoneLevelUpPopWindow::mergeReqNum()
{
    Value info = lumo::common::dat::DatTool::getDatObj("Stone", Value("info"));
    const int32_t n = info.isObject() ? info["mergeReqNum"].toInt32() : 0;
    return n >= 1 ? n : DEFAULT_MERGE;
}

void GemstoneLevelUpPopWindow::initialize()
{
    addAtlas(ATLAS);
    VQPopupWindow::initialize();
}

void GemstoneLevelUpPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("升级宝石");
    const int32_t itemId = _itemData["itemid"].toInt32();
    _iteminfo = GemStoneDataManger::stoneRecord(itemId);
    // Leaves before any row is built; the number field and the preview background then stay
    // unbound.
    if (!_iteminfo.isObject())
        return;
    // Both numbers are set before the layout is built, and at this point all owned gems count as
    // left over.
    _shengyuNum = _itemData["quantity"].toInt32();
    _mergeReqNum = mergeReqNum();
    components::layout::build(*this, Layout::kRows, { .atlas = getAtlas(ATLAS) });
    const int32_t cur = GemStoneDataManger::levelOf(itemId);
    // Capped at the highest level: an id ending in 04 previews 4 → 5, while one ending in 10 would
    // reach 11 and is held at 10.
    const int32_t next = std::min(GemStoneDataManger::levelOf(itemId + 1), GemStoneDataManger::GEMSTONEMAXLEVEL);
    updateLevelSp(cur, next);
    Value levels = lumo::common::dat::DatTool::getDatObj("Stone", Value("level"));
    // The table is keyed by the level as text. The upper key is capped at 10 as well, so a gem of
    // level 10 shows the same need twice; without the table both sides show 30.
    if (levels.isObject())
        updateXuQiuSp(levels[std::to_string(cur)].toInt32(), levels[std::to_string(std::min(cur + 1, 10))].toInt32());
    else
        updateXuQiuSp(30, 30);
    updateNumSp(0, 0);
    updateAttrSp();
}

// One preview row: its label over "now → after", the attribute row with its icon before the
// values. The level and count rows stand on the left, the attribute and need rows on the right;
// the count and attribute rows at the foot.
struct GemstoneLevelUpPopWindow::PreviewLayout {
    static const Preview& shown(const Ctx& c) { return c.owner<GemstoneLevelUpPopWindow>()._previews[c.index]; }
    static double bgX(const Ctx& c) { return Layout::pop(c)._yulanBg->x(); }
    static double bgY(const Ctx& c) { return Layout::pop(c)._yulanBg->y(); }
    // One make function serves the label and both values; the member pointer picks the text. The
    // alignment is a template argument too, so each use yields a plain function for the constexpr
    // rows.
    template <auto Field, const char* Align>
    static LevelUpRef field(GemstoneLevelUpPopWindow& w, const Ctx& c)
    {
        const Preview& preview = w._previews[c.index];
        // A value wider than its 60 units ("强化等级 5") widens its field to hold its one line.
        const double width = Field == &Preview::label
            ? 120 * c.u
            : std::max(60 * c.u, lumo::common::VQUtil::getTextWidth(preview.*Field, fonts::FontSize::NORMAL()));
        // Kept at 35 units high for one line, which is why the width above follows the text of the
        // values.
        auto made = components::layout::text(width, 35 * c.u, preview.*Field, fonts::FontSize::NORMAL(), PREVIEW_TEXT);
        made->setHAlign(Align);
        return made;
    }
    // Named arrays, because a string literal can't be a template argument while a static array
    // can.
    static constexpr char kCenter[] = "center", kRight[] = "right", kLeft[] = "left";

    static constexpr Row<GemstoneLevelUpPopWindow> kRows[] = {
        { .name = "preview", .kind = Kind::Sprite,
            .x = [](const Ctx& c) {
                // Rows 2 and 3 are set from the background's right edge by their own width, which
                // comes from the texts inside; wider values thus grow to the left and keep the
                // margin of 40 units.
                const bool right = c.index == 2 || c.index == 3;
                return right ? bgX(c) + Layout::pop(c)._yulanBg->width() - c.it().width() - 40 * c.u : bgX(c) + 100 * c.u;
            },
            .y = [](const Ctx& c) {
                // Together with x this puts row 0 top left, 1 bottom left, 2 bottom right and 3
                // top right.
                const bool foot = c.index == 1 || c.index == 2;
                return foot ? bgY(c) + Layout::pop(c)._yulanBg->height() - c.it().height() - 20 * c.u : bgY(c) + 20 * c.u;
            },
            .late = true },
        { .name = "icon", .shared = &GameUI::atlas_icon, .regionOf = [](const Ctx& c) { return "icon_" + shown(c).icon; }, .y = 35,
            .parent = "preview", .when = [](const Ctx& c) { return !shown(c).icon.empty(); } },
        { .name = "label", .kind = Kind::Custom, .parent = "preview", .make = field<&Preview::label, kCenter> },
        { .name = "cur", .kind = Kind::Custom, .y = 35, .parent = "preview", .make = field<&Preview::cur, kRight> },
        { .name = "arrow", .region = "jiantou", .x = rightOf("cur"), .y = 40,
            .parent = "preview" },
        { .name = "next", .kind = Kind::Custom, .x = rightOf("cur", 30), .y = 35,
            .parent = "preview", .make = field<&Preview::next, kLeft> },
    };
};

// Replaces a preview row as a whole, since a longer value also moves the arrow and the value after
// it. The row must be 0 to 3, as it indexes both arrays unchecked.
void GemstoneLevelUpPopWindow::setPreview(int32_t row, const std::string& label, const std::string& cur, const std::string& next,
    const std::string& icon)
{
    // Stored before the build, because the row functions read their texts back from here by index.
    _previews[row] = { label, cur, next, icon };
    // The old sprite goes first; otherwise the new texts would be drawn over it.
    components::layout::drop(_sp[row]);
    if (!_yulanBg)
        return;
    // The index selects the texts and the corner, and the sprite is kept so that the next call can
    // drop it.
    _sp[row] = components::layout::build(*this, PreviewLayout::kRows, { .atlas = getAtlas(ATLAS), .index = row })["preview"];
}

void GemstoneLevelUpPopWindow::updateLevelSp(int32_t cur, int32_t next) { setPreview(0, "等级", std::to_string(cur), std::to_string(next), ""); }
void GemstoneLevelUpPopWindow::updateNumSp(int32_t cur, int32_t next) { setPreview(1, "数量", std::to_string(cur), std::to_string(next), ""); }
// The left value carries the words and the right one just the number, so needs of 5 and 10 read
// "强化等级 5" and "10".
void GemstoneLevelUpPopWindow::updateXuQiuSp(int32_t cur, int32_t next)
{
    setPreview(3, "镶嵌需求", "强化等级 " + std::to_string(cur), std::to_string(next), "");
}
// The one preview row with an icon; the others pass an empty name, which leaves the icon row out.
void GemstoneLevelUpPopWindow::updateAttrSp()
{
    setPreview(2, "属性", std::to_string(getCurAttrValue()), std::to_string(getNextAttrValue()),
        GemStoneDataManger::getAttrType(_itemData["itemid"].toInt32()));
}

// Gives the stored texts of a row, for example "3 → 4", and an empty string for a row outside 0 to
// 3.
std::string GemstoneLevelUpPopWindow::previewOf(int32_t row) const
{
    return row >= 0 && row < 4 ? _previews[row].cur + " → " + _previews[row].next : "";
}

int32_t GemstoneLevelUpPopWindow::getCurAttrValue() const
{
    return _iteminfo.isObject() ? _iteminfo["attrValue"].toInt32() : 0;
}

int32_t GemstoneLevelUpPopWindow::getNextAttrValue() const
{
    const int32_t itemId = _itemData["itemid"].toInt32();
    // Steps to the next id only if its level is higher and within the maximum. An id ending in 10
    // would reach level 11 and one ending in 99 would wrap to level 0; both keep their own id, and
    // the preview shows an unchanged value.
    const int32_t nextId = GemStoneDataManger::levelOf(itemId + 1) <= GemStoneDataManger::GEMSTONEMAXLEVEL
            && GemStoneDataManger::levelOf(itemId + 1) > GemStoneDataManger::levelOf(itemId)
        ? itemId + 1
        : itemId;
    Value next = GemStoneDataManger::stoneRecord(nextId);
    // When the next gem has no table row, the current value stands in for it.
    return next.isObject() ? next["attrValue"].toInt32() : getCurAttrValue();
}

std::string GemstoneLevelUpPopWindow::numText() const { return _numTf ? _numTf->text() : ""; }

void GemstoneLevelUpPopWindow::onJian()
{
    // The count starts at 0 and changes by whole merge steps, so any count of at least 1 is a full
    // step and the subtraction can't go below zero.
    if (_count < 1)
        return;
    _count -= _mergeReqNum;
    _shengyuNum += _mergeReqNum;
    if (_numTf)
        _numTf->setText(std::to_string(_count));
    // The left value is gems spent and the right one gems gained: at 5 a merge, 10 previews as 10
    // → 2.
    updateNumSp(_count, _count / _mergeReqNum);
}

void GemstoneLevelUpPopWindow::onJia()
{
    const int32_t owned = _itemData["quantity"].toInt32();
    // Stops when what is left no longer fills a merge. With 12 gems at 5 a merge, two presses give
    // 10 and leave 2, and the third does nothing.
    if (owned < _mergeReqNum || _shengyuNum < _mergeReqNum || owned < _count)
        return;
    _count += _mergeReqNum;
    _shengyuNum -= _mergeReqNum;
    if (_numTf)
        _numTf->setText(std::to_string(_count));
    updateNumSp(_count, _count / _mergeReqNum);
}

void GemstoneLevelUpPopWindow::onTrigger()
{
    // Takes the amount from the text shown in the field, not from _count, and counts 0 if the
    // field was not built.
    const int32_t n = _numTf ? runtime::ecma::toInt32(runtime::ecma::toNumber(_numTf->text())) : 0;
    const int32_t itemId = _itemData["itemid"].toInt32();
    if (n >= _mergeReqNum && itemId > GemStoneDataManger::GEM_ID_FLOOR) {
        // Sends the number of gems to spend, not the number of merges, so 10 gems at 5 a merge are
        // sent as 10. The lambda copies both values and does not depend on the window.
        data::support::send([itemId, n](net::client::VQClient& client) { client.modEquip()->requestMergeStone(itemId, n); });
        return;
    }
    if (auto& hub = game::handlers::GameHandle::getInstance())
        hub->addSystemNotice(TOO_FEW);
}

// Ends the merge; the argument is not read. The window holds a reference to itself until the
// return, since closing may release the last other one.
void GemstoneLevelUpPopWindow::updateView(const Value&)
{
    auto self = selfRef();
    _count = 0;
    if (_numTf)
        _numTf->setText("0");
    // Asked for anew because the quantities held from before the merge no longer apply.
    requestStoneBag();
    if (auto& hub = game::handlers::GameHandle::getInstance())
        hub->addSystemNotice(MERGED);
    closeWindow();
}

// Called through the listener that the constructor gave to the pool, so the window is flattened
// when the pool reports its load and not at a fixed point of the build.
void GemstoneLevelUpPopWindow::faceLoadComplete()
{
    flatten();
}

}

/*
 * Previews and requests the transfer of one crew member's experience to another. The target stands
 * on the left and the source on the right, both built by buildSide from shared row tables. With a
 * source chosen, initUI works out its contribution, builds the preview and lets setSelectJuanZhou
 * add the stone and the resulting level. The source and the stone are held by the crew and bag
 * managers, not by this page, and are read again when needed. onTransfer checks source, target and
 * stone count before it sends the request; the figures shown here are not part of it.
 */
#include "lumo/ui/displays/team/DiscipleTransPage.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/ItemIcon.h"
#include "lumo/ui/components/LightGround.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/TouchGate.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQCell.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/team/ChuanGongPopWindow.h"
#include "lumo/ui/displays/team/CrewRoles.h"
#include "lumo/ui/displays/team/SkinCaption.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "lumo/ui/displays/pop/DialogPlaces.h"

namespace lumo::ui::displays::team {

using namespace components::layout::vocabulary;
using components::kOnLightGround;
using data::support::fieldOf;
using data::support::textOf;
using fonts::FontSize;
using lumo::common::dat::DatTool;
using runtime::Value;

namespace {

// Gives null when either the center or its bag manager is absent, so callers test the result
// before use.
data::BagDataManager* transBag()
{
    auto& center = components::VQToolkitControl::center();
    return center && center->bagData ? center->bagData.get() : nullptr;
}

// Null stands both for no manager and for no source chosen; the page treats the two alike and
// shows the empty side.
Value transSource()
{
    auto* roles = crewRoles();
    return roles ? roles->roleTransFrom : Value::null();
}

int32_t chosenStone()
{
    auto* bag = transBag();
    // Without a bag manager there is no selection to read, so the second entry of the stone list
    // is used for the preview.
    return bag ? bag->selectJuanZhou : data::BagDataManager::chuanChengJuanZhous[1];
}

void logTransfer(const std::string& why)
{
    lumo::common::Debug::qeTrace("experience transfer: " + why);
}

// The row of a level index: the table keys index 0 (level 1) as "1".
Value expRow(const Value& table, int32_t index)
{
    return table.isObject() ? table[std::to_string(index + 1)] : Value();
}

// The accumulated experience of a level index; 0 (logged) when the row is missing.
double accumulated(int32_t index)
{
    // The index is the level less one: level 5 asks for index 4, and expRow turns that back into
    // the key "5".
    Value row = expRow(DatTool::getDatObj("Exp", Value("Exp")), index);
    Value acc = row.isObject() ? row["exp_acc"] : Value();
    if (!acc.isNumber()) {
        logTransfer("no \"Exp\" row " + std::to_string(index));
        return 0;
    }
    return acc.toNumber();
}

// A member's experience multiplier; 0 (logged) when its record is missing.
double multiplier(const Value& member)
{
    auto* roles = crewRoles();
    int32_t roleId = fieldOf(member, "role_id").toInt32();
    Value record = roles ? roles->roleRecord(roleId) : Value();
    // Two different values are called "exp": in the role record it is the factor on the shared
    // level table, on the member itself it is the points that contribution and previewLevel add on
    // top.
    Value k = record.isObject() ? record["exp"] : Value();
    if (!k.isNumber()) {
        logTransfer("no \"Role\" experience for " + std::to_string(roleId));
        return 0;
    }
    return k.toNumber();
}

double numberOf(const Value& member, const char* key)
{
    // A missing or non-numeric field becomes NaN and is turned into 0 here, as is an infinite
    // value, so the level casts and sums that follow work on finite numbers.
    double v = fieldOf(member, key).toNumber();
    return std::isfinite(v) ? v : 0;
}

Value stoneName(int32_t itemId)
{
    // The name sits one level down, under "info". A record without that object gives an empty
    // Value instead of a lookup on a non-object.
    Value record = DatTool::getDatObj("TeShu", Value(itemId));
    return record.isObject() && record["info"].isObject() ? record["info"]["name"] : Value();
}

runtime::Ref<engine::text::TextField> transText(const Ctx& c, double w, double h, const std::string& content, int32_t size,
    uint32_t color, const char* hAlign = "left")
{
    // Width and height are given in layout units, scaled by c.u and cut to whole numbers: 300 at a
    // scale of 0.75 becomes 225. The font size is passed on unscaled.
    auto field = components::layout::text(double(runtime::ecma::toInt32(w * c.u)), double(runtime::ecma::toInt32(h * c.u)), content, size, color);
    field->setHAlign(hAlign);
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

}

// Placement and binding helpers for the row tables. Those for the sides read the page's _side and
// _sideRole, so they give the right answer only while buildSide is running.
struct TransParts {
    static DiscipleTransPage& page(const Ctx& c) { return c.owner<DiscipleTransPage>(); }
    // Side 1 starts 80 units right of the middle and side 0 starts 180 left of it. With W 640 and
    // a scale of 1 that is x 400 for the source and x 140 for the target.
    static double cellX(const Ctx& c) { return c.W * 0.5 + (page(c)._side == 1 ? 80 : -180) * c.u; }
    static double textRight(const Ctx& c, const char* name)
    {
        // The measured text counts, not the field, which is always wider than a short name. A
        // field at x 100 holding text 84 wide gives 100 + 84 + 15 = 199 at a scale of 1.
        auto* field = dynamic_cast<engine::text::TextField*>(&c[name]);
        return c[name].x() + (field ? field->textBounds().width : 0) + 15 * c.u;
    }
    // Both sides use the same "cell" row, so the handle to fill is picked by _side at build time.
    // The result tells whether an element was there to bind.
    static bool bindCell(DiscipleTransPage& p, const runtime::Ref<engine::display::DisplayObject>& e)
    {
        (p._side == 1 ? p._cellRight : p._cellLeft) = e;
        return e != nullptr;
    }
    static runtime::Ref<engine::display::DisplayObject> levelText(const Ctx& c, const std::string& content)
    {
        auto field = transText(c, 100, 40, content, FontSize::NORMAL(), 0x842F2C);
        // The label font is optional; without one the field keeps the font it was made with and is
        // still set bold.
        if (auto font = fonts::FontManager::labelFont())
            field->setFontName(font->name());
        field->setBold(true);
        return field;
    }
};

// The fixed part of the page, the same with or without a source. The title takes its place from
// textSkin and the close button its height from the transfer button, so those two row names must
// stay in step with their users.
const DiscipleTransPage::Row DiscipleTransPage::kLayout[] = {
    { .name = "frame", .kind = Kind::Custom, .y = r(130),
        .make = [](DiscipleTransPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto panel = runtime::make<components::VQTitlePanel>("txt_discipletrans");
            // The frame is decoration only; with touch off it does not take taps meant for the
            // cells and buttons.
            panel->setTouchable(false);
            return panel;
        } },
    { .name = "textSkin", .region = "textSkin", .x = centred, .y = r(255) },
    { .name = "title", .kind = Kind::Custom, .x = alignLeft("textSkin"),
        .y = alignTop("textSkin"),
        .make = [](DiscipleTransPage&, const Ctx& c) { return skinCaption(c, "textSkin", "把船员的经验传给另一船员，使其升级"); } },
    { .name = "transfer", .kind = Kind::Button, .region = "btn_transform", .down = "btn_transform_down", .icon = "btn_txt_tranform",
        .x = pop::places::rightOfStageMiddle,
        .y = fromBottom(60), .tap = &DiscipleTransPage::onTransfer,
        .bind = to<&DiscipleTransPage::_transBtn> },
    { .name = "close", .kind = Kind::Button, .region = "btn_exit", .down = "btn_exit_down", .icon = "btn_txt_exit",
        .x = pop::places::leftOfStageMiddle,
        .y = alignTop("transfer"), .tap = &DiscipleTransPage::onClose,
        .bind = to<&DiscipleTransPage::_closeBtn> },
    { .name = "point", .region = "qe_ui_transform_jiantou", .x = centred,
        .y = share(0.5, 1, -130) },
};

// One side with a member: head, grade, level and name.
const DiscipleTransPage::Row DiscipleTransPage::kFilledSide[] = {
    { .name = "cell", .kind = Kind::Custom, .x = TransParts::cellX, .y = share(0.5, 1, -150), .bind = TransParts::bindCell,
        .make = [](DiscipleTransPage& p, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // The member is read from _sideRole, which buildSide fills just before the build and
            // clears right after it.
            return runtime::make<components::RoleHeadCell>(fieldOf(p._sideRole, "role_id").toInt32(), p._poolid, false);
        } },
    { .name = "grade", .kind = Kind::Custom, .x = alignLeft("cell", -10),
        .y = alignTop("cell", 140),
        .when = [](const Ctx& c) { return hasGradeMark(fieldOf(TransParts::page(c)._sideRole, "quality").toInt32()); },
        .make = [](DiscipleTransPage& p, const Ctx&) { return gradeMark(fieldOf(p._sideRole, "quality").toInt32()); } },
    { .name = "level", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return c.has("grade") ? c["grade"].x() + c["grade"].width() + 5 * c.u : c["cell"].x(); },
        .y = alignTop("cell", 145),
        .make = [](DiscipleTransPage& p, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // The label stands right of the grade mark when that row was built, and at the cell's
            // left edge for a quality that has no mark.
            auto label = runtime::make<components::VQIconLabel>(150, FontSize::NORMAL(), kOnLightGround);
            label->setIcon("icon_level", Value(std::static_pointer_cast<runtime::Object>(GameUI::atlas_icon)));
            label->setText(textOf(fieldOf(p._sideRole, "level")));
            label->setTouchable(false);
            return label;
        } },
    { .name = "name", .kind = Kind::Custom, .x = alignLeft("cell"),
        .y = alignTop("cell", 110),
        .make = [](DiscipleTransPage& p, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            return transText(c, 300, 40, textOf(fieldOf(p._sideRole, "name")), FontSize::NORMAL(), kOnLightGround);
        } },
};

// The source side before one is chosen.
const DiscipleTransPage::Row DiscipleTransPage::kEmptySide[] = {
    { .name = "cell", .kind = Kind::Custom, .x = TransParts::cellX, .y = share(0.5, 1, -150), .bind = TransParts::bindCell,
        .make = [](DiscipleTransPage& p, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto cell = runtime::make<components::VQCell>();
            // The empty cell gets a data object with nothing but a background picture, as there is
            // no member to describe.
            Value data = Value::newObject();
            data.set("bg", Value(std::static_pointer_cast<runtime::Object>(components::layout::image(p.getAtlas("ui_transform"), "cell_bg", true))));
            cell->setData(data);
            return cell;
        } },
    { .name = "tip1", .kind = Kind::Custom, .x = [](const Ctx& c) { return c["cell"].x() + (100 - c.it().width()) * 0.5; },
        .y = alignTop("cell", 120), .bind = to<&DiscipleTransPage::_rightDesc>,
        .make = [](DiscipleTransPage&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // The field is 300 units wide and centres its text, while its x is worked out from the
            // cell, so the line stays centred under the cell although it is wider.
            return transText(c, 300, 40, "请选择传承船员", FontSize::LITTLE_SMALL(), kOnLightGround, "center");
        } },
    { .name = "tip2", .kind = Kind::Custom, .x = alignLeft("tip1"),
        .y = alignTop("tip1", 30),
        .make = [](DiscipleTransPage&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            return transText(c, 300, 40, "船员被传承后会消失", FontSize::LITTLE_SMALL(), kOnLightGround, "center");
        } },
};

// The preview under the two sides, with a source chosen.
const DiscipleTransPage::Row DiscipleTransPage::kPreview[] = {
    { .name = "previewBg", .region = "preview_bg", .x = wholeCentred,
        .y = [](const Ctx& c) { return double(runtime::ecma::toInt32(c.H) >> 1) + 50 * c.u; }, .bind = to<&DiscipleTransPage::_previewBg> },
    { .name = "itemName", .kind = Kind::Custom, .x = alignLeft("previewBg", -20),
        .y = alignTop("previewBg", 145), .bind = to<&DiscipleTransPage::_itemName>,
        .make = [](DiscipleTransPage&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // Starts empty, because the name depends on the stone; setSelectJuanZhou fills it in.
            return transText(c, 200, 40, "", FontSize::NORMAL(), 0x522B1A, "center");
        } },
    { .name = "giver", .kind = Kind::Custom, .x = alignLeft("previewBg", 170),
        .y = alignTop("previewBg", 60),
        .make = [](DiscipleTransPage&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // The source is fetched again through transSource, since _sideRole is already null
            // when the preview is built.
            return transText(c, 200, 40, textOf(fieldOf(transSource(), "name")) + "贡献:", FontSize::NORMAL(), 0x000000);
        } },
    { .name = "exp", .kind = Kind::Custom, .x = [](const Ctx& c) { return TransParts::textRight(c, "giver"); },
        .y = alignTop("giver"), .bind = to<&DiscipleTransPage::_expLabel>,
        .make = [](DiscipleTransPage& p, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto font = fonts::FontManager::labelFont();
            auto label = runtime::make<components::VQIconLabel>(150, FontSize::NORMAL(), 0x842F2C, font ? font->name() : std::string());
            label->setIcon("exp", Value("ICON"));
            // _maxExp has to be set before the preview is built, which is why initUI computes it
            // first.
            label->setText(std::to_string(p._maxExp));
            label->setTouchable(false);
            return label;
        } },
    { .name = "taker", .kind = Kind::Custom, .x = alignLeft("giver"),
        .y = alignTop("previewBg", 120),
        .make = [](DiscipleTransPage&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // The target is read from the shared selection, for the same reason as the source
            // above: no side is being built at this point.
            return transText(c, 200, 40, textOf(fieldOf(selectedCrewMember(), "name")) + "等级:", FontSize::NORMAL(), 0x000000);
        } },
    { .name = "levelNow", .kind = Kind::Custom, .x = [](const Ctx& c) { return TransParts::textRight(c, "taker"); },
        .y = alignTop("taker", 5),
        .make = [](DiscipleTransPage&, const Ctx& c) { return TransParts::levelText(c, textOf(fieldOf(selectedCrewMember(), "level"))); } },
    { .name = "arrow", .region = "red_arrow", .scale = 0.5,
        .x = alignLeft("levelNow", 30), .y = alignTop("levelNow", 5) },
    { .name = "levelTo", .kind = Kind::Custom, .x = alignLeft("arrow", 30),
        .y = alignTop("levelNow"), .bind = to<&DiscipleTransPage::_levelTo>,
        .make = [](DiscipleTransPage&, const Ctx& c) { return TransParts::levelText(c, ""); } },
};

// The chosen stone's icon; made again when the stone changes.
const DiscipleTransPage::Row DiscipleTransPage::kStone[] = {
    { .name = "item", .kind = Kind::Custom, .x = alignLeft("previewBg", 30),
        .y = alignTop("previewBg", 40), .touch = &DiscipleTransPage::onStoneTouch,
        .bind = to<&DiscipleTransPage::_itemCell>,
        .make = [](DiscipleTransPage& p, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // Reads _stone, so setSelectJuanZhou has to store the new id before it builds this
            // row.
            return runtime::make<components::ItemIcon>(p._stone, p._poolid);
        } },
};

int32_t DiscipleTransPage::contribution(const Value& source)
{
    double level = numberOf(source, "level");
    // Adds up what the member has gained over all its levels: the table total for its level times
    // its own multiplier, plus the points in its current level. At level 3 with 40 points, a
    // multiplier of 1.5 and 200 in row "3", that is 200 * 1.5 + 40 = 340.
    double total = accumulated(int32_t(level) - 1) * multiplier(source) + numberOf(source, "exp");
    return runtime::ecma::toInt32(std::trunc(total));
}

int32_t DiscipleTransPage::previewLevel(const Value& target, int32_t maxExp, double ratio)
{
    double k = multiplier(target);
    double level = numberOf(target, "level");
    // The target's total is formed as in contribution, plus the part of the source's experience
    // that the stone lets through. The ratio is a percentage: 400 at 50 adds 200.
    double total = std::trunc(numberOf(target, "exp") + accumulated(int32_t(level) - 1) * k + maxExp * ratio / 100);
    Value table = DatTool::getDatObj("Exp", Value("Exp"));
    // Index i names the row of level i + 1, so the walk looks for the first next level whose
    // scaled threshold the total does not pass, and returns the level before it. With a multiplier
    // of 1, rows "2", "3", "4" at 100, 300, 600 and a total of 350, it passes 100 and 300, stops
    // at 600 and returns 3.
    int32_t i = 1;
    for (;; ++i) {
        Value row = expRow(table, i);
        // The end of the table also ends the walk. If row "4" is the last one and the total lies
        // above it, i is 4 when row "5" is found missing, and 4 is returned. A missing table gives
        // 1.
        if (!row.isObject() || !row["exp_acc"].isNumber())
            break;
        if (std::trunc(row["exp_acc"].toNumber() * k) >= total)
            break;
    }
    return i;
}

double DiscipleTransPage::stoneRatio(int32_t itemId)
{
    Value record = DatTool::getDatObj("TeShu", Value(itemId));
    // Each nested object is tested before the next key is read, so an item of another shape ends
    // in the logged 0. The preview then adds nothing from the source.
    Value ratio = record.isObject() && record["spec"].isObject() && record["spec"]["params"].isObject()
        ? record["spec"]["params"]["ratio"]
        : Value();
    if (!ratio.isNumber()) {
        logTransfer("no transfer share for stone " + std::to_string(itemId));
        return 0;
    }
    return ratio.toNumber();
}

DiscipleTransPage::DiscipleTransPage() : CrewMemberWindow({ "ui_transform" }) {}

void DiscipleTransPage::initUI()
{
    UIWindow::initUI();
    components::layout::Options options;
    options.atlas = getAtlas("ui_transform");
    auto built = components::layout::build(*this, kLayout, options);
    if (auto* frame = built["frame"].get())
        setChildIndex(frame, 0);
    Value target = selectedCrewMember();
    Value source = transSource();
    if (target.isNullish())
        logTransfer("no target selected");
    // The side number is more than a position: it selects the handle, the x of the cell and, for
    // 1, the touch listener.
    buildSide(target, 0);
    buildSide(source, 1);
    if (!source.isNullish()) {
        // The order matters here: the contribution first, because the preview's label reads it;
        // then the preview; the stone last, because it is placed against the preview and fills its
        // empty fields.
        _maxExp = contribution(source);
        _preview = components::layout::build(*this, kPreview, options);
        setSelectJuanZhou(chosenStone());
    }
}

void DiscipleTransPage::buildSide(const Value& role, int32_t side)
{
    // _side and _sideRole are the arguments of the row tables, which can only see the page. They
    // must be set before either build below.
    _side = side;
    _sideRole = role;
    // Each side gets a holder of its own as the root of its build, which keeps the pieces of one
    // side together and apart from the other, although both use the same row names.
    auto holder = runtime::make<engine::display::Sprite>();
    addChild(holder);
    components::layout::Options options;
    options.atlas = getAtlas("ui_transform");
    options.root = holder.get();
    if (role.isNullish())
        components::layout::build(*this, kEmptySide, options);
    else
        components::layout::build(*this, kFilledSide, options);
    // Ends the time in which the side rows may read the member, and keeps the page from holding on
    // to it.
    _sideRole = Value::null();
    // Only the source can be changed from this page. The listener goes on the filled and the empty
    // cell alike, so a source can be picked or replaced by the same tap.
    if (side == 1) {
        if (auto cell = _cellRight.get()) {
            cell->setTouchable(true);
            cell->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &DiscipleTransPage::onSourceTouch));
        }
    }
}

void DiscipleTransPage::setSelectJuanZhou(int32_t itemId)
{
    // There is no preview background without a source, and then nothing to place the stone
    // against. The call does nothing, not even store the id.
    if (!_previewBg)
        return;
    // The old icon has to leave before the build binds a new one to the same handle; after that it
    // could no longer be reached and would stay under the new icon.
    if (auto old = _itemCell.ref())
        old->removeFromParent(true);
    _stone = itemId;
    components::layout::Options options;
    options.atlas = getAtlas("ui_transform");
    // The stone row names "previewBg", which was made in the earlier build and is found through
    // _preview.
    options.earlier = &_preview;
    components::layout::build(*this, kStone, options);
    if (_itemName)
        _itemName->setText(textOf(stoneName(itemId)));
    if (_expLabel)
        _expLabel->setText(std::to_string(_maxExp));
    // The contribution does not depend on the stone, so only the share is looked up anew: with 340
    // to give, a ratio of 50 counts 170 towards the level and a ratio of 100 counts all 340.
    if (_levelTo)
        _levelTo->setText(std::to_string(previewLevel(selectedCrewMember(), _maxExp, stoneRatio(itemId))));
}

void DiscipleTransPage::onTransfer()
{
    Value source = transSource();
    // A missing source is something the player can put right, so it brings a notice; a missing
    // manager or target is only logged.
    if (source.isNullish()) {
        hub()->addSystemNotice("没有选择传承船员~");
        return;
    }
    auto* roles = crewRoles();
    auto* bag = transBag();
    Value target = selectedCrewMember();
    if (!roles || !bag || target.isNullish()) {
        logTransfer("no target to receive the experience");
        return;
    }
    auto item = bag->getItemInBag(bag->selectJuanZhou);
    // The stone may be absent from the bag or still listed with a count of 0; both end in the same
    // notice and no request is sent.
    if (!item || item->quantity <= 0) {
        hub()->addSystemNotice("传承所使用的传承石不足~");
        common::Loading::hideLoading();
        return;
    }
    common::Loading::showLoading(10, "");
    // The request names the bag manager's stone, not _stone. Code that changes that selection has
    // to call setSelectJuanZhou as well, or the preview shows a different stone from the one
    // spent.
    roles->requestRoleTransExp(fieldOf(source, "role_id").toInt32(), fieldOf(target, "role_id").toInt32(), bag->selectJuanZhou);
}

void DiscipleTransPage::onClose()
{
    auto* roles = crewRoles();
    std::string from = roles ? roles->roleOperiateFromPage : std::string();
    // The page that led here may have left its code with the crew manager. If so, closing swaps
    // back to it; an empty code, or no manager, falls back to the usual close.
    if (from.empty())
        CrewMemberWindow::onClose();
    else
        hub()->ui()->swapPage(from);
}

void DiscipleTransPage::onSourceTouch(engine::events::TouchEvent& event)
{
    // The touch listener hears every phase of a touch; the gate lets through only what it counts
    // as a tap, so the page is swapped once and not on each phase.
    if (components::TouchGate::tapped(event))
        hub()->ui()->swapPage("01010104");
}

void DiscipleTransPage::onStoneTouch(engine::events::TouchEvent& event)
{
    auto* roles = crewRoles();
    if (!components::TouchGate::tapped(event) || !roles)
        return;
    auto pop = runtime::make<ChuanGongPopWindow>();
    // The crew manager gets its reference before the pop-up is shown, so the window can already be
    // reached there when it opens.
    roles->chuangongPop = pop;
    common::VQPopUpManager::addPopUp(pop, true);
}

void DiscipleTransPage::imgFlatten()
{
    // The cast gives the list one common pointer type. Handles not yet bound are null, and
    // dynamic_cast turns null and anything that is not a sprite into null, so both are skipped.
    for (auto* cell : { _cellLeft.get(), _cellRight.get(), static_cast<engine::display::DisplayObject*>(_itemCell.get()) }) {
        if (auto* sprite = dynamic_cast<engine::display::Sprite*>(cell))
            sprite->flatten();
    }
}

void DiscipleTransPage::dispose()
{
    // The page's references to the member and to the preview's pieces are let go before the base
    // class disposes.
    _sideRole = Value::null();
    _preview = {};
    UIWindow::dispose();
}

}

/*
 * Lets the player pick crew members and souls to feed the chosen aura and previews the levels they
 * would bring. The aura comes from the manager's selectXinFa, the material lists from the role
 * bag, stored or requested. Each pick arrives through a PageHooks callback in setCellSelected,
 * which tallies it in _usedRoleOrSouls and advances _preview through addPower. The preview is only
 * for display: confirming sends the aura's attribute and the tallies. The layout table builds the
 * controls, so the code that fills them runs after the build and checks each for null.
 */
#include "lumo/ui/displays/xinfa/XinFaUpWindow.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/PageHooks.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/XinFaHeadListRender.h"
#include "lumo/ui/components/listRender/XinFaListRender.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/XinFaDataManager.h"
#include "lumo/ui/data/rows/CrewRow.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "toolkit/controls/ProgressBar.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/TiledRowsLayout.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::xinfa {

using namespace components::layout::vocabulary;
using data::support::textOf;
using fonts::FontSize;
using lumo::common::Constants;
using runtime::Value;

namespace {

// The aura's type number, -1 outside the four kinds.
int32_t auraKind(const Value& aura)
{
    // A type that is not a number, or lies outside 0 to 3, becomes -1, which hasKind uses to leave
    // out the kind's pictures.
    const Value& type = data::support::fieldOf(aura, "type");
    int32_t kind = type.isNumber() ? type.toInt32() : -1;
    return kind >= 0 && kind < 4 ? kind : -1;
}

// Looks up a cell of the table by level first and then by field name, so level 12 and "req_vig"
// follow the path [12, "req_vig"].
Value jueField(const Value& table, int32_t level, const char* field)
{
    return lumo::common::VQUtil::getFromObject(table, Value::newArray({ Value(level), Value(field) }));
}

// The power needed at a level to reach the one after it. Anything but a number gives 0, which
// addPower takes as the end of the table.
int32_t requirement(const Value& table, int32_t level)
{
    Value need = jueField(table, level, "req_vig");
    return need.isNumber() ? runtime::ecma::toInt32(need.toNumber()) : 0;
}

runtime::Ref<engine::text::TextField> valueField(double w, double h, double size, uint32_t color, bool bold)
{
    auto field = components::layout::text(w, h, "", size, color);
    field->setBold(bold);
    field->setHAlign("left");
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

}

// Measures and factories shared by the rows of kLayout. Positions start from the kind picture's
// corner (tx, ty), which scales with the screen ratios, while the offsets from it scale with the
// layout unit c.u.
struct XinFaUpParts {
    static XinFaUpWindow& win(const Ctx& c) { return c.owner<XinFaUpWindow>(); }
    static int32_t kind(const Ctx& c) { return auraKind(win(c).aura()); }
    static bool hasKind(const Ctx& c) { return kind(c) >= 0; }
    // The kind picture's corner and size; its place is kept when an unknown kind has none.
    static double tx(const Ctx&) { return 105 * Constants::RationScreenWidth; }
    static double ty(const Ctx&) { return 230 * Constants::RationScreenHeight; }
    // The list area starts 115 units below ty and ends 10 above the page's bottom. With u = 1, ty
    // = 230 and B = 800, listY is 345 and listH 445. The frame starts 10 lower and is 10 shorter,
    // from 355 to 790, so it ends level with the list backgrounds.
    static double listY(const Ctx& c) { return ty(c) + 110 * c.u + 5 * c.u; }
    static double listH(const Ctx& c) { return c.B - listY(c) - 10 * c.u; }
    static double frameH(const Ctx& c) { return listH(c) - 10 * c.u; }
    // Both templates take the same pair of offsets, so a row can repeat it for x and y; this one
    // uses DX and the other DY.
    template <int DX, int DY>
    static double atX(const Ctx& c) { return tx(c) + DX * c.u; }
    template <int DX, int DY>
    static double atY(const Ctx& c) { return ty(c) + DY * c.u; }
    static DisplayRef label(const Ctx& c, const char* text)
    {
        auto field = valueField(double(runtime::ecma::toInt32(160 * c.u)), double(runtime::ecma::toInt32(40 * c.u)), FontSize::LITTLE_SMALL(), 0x442E13, false);
        field->setText(text);
        return field;
    }
    static DisplayRef kindIcon(const Ctx& c)
    {
        // Taken from the shared icon atlas, unlike the large kind pictures, which come from the
        // window's own. The result may be null.
        auto image = components::layout::image(GameUI::atlas_icon, "icon_" + components::listRender::XinFaListRender::getTypeName(kind(c)) + "+");
        if (image)
            image->setScale(c.u);
        return image;
    }
    static DisplayRef bubbleText(const Ctx& c, const char* bubble)
    {
        // Sized from the bubble already built under that name, so the bubble's row must stand
        // before its text's row in kLayout.
        auto field = components::layout::text(double(runtime::ecma::toInt32(c[bubble].width())), double(runtime::ecma::toInt32(c[bubble].height())), "",
            FontSize::LITTLE_SMALL(), 0xFFFFFE);
        field->setHAlign("center");
        field->setVAlign("center");
        // A count such as "101/120" is wider than the bubble at this size: it shrinks to stay inside.
        field->setAutoScale(true);
        field->setTouchable(false);
        return field;
    }
    static runtime::Ref<components::VQList> headList(const Ctx& c)
    {
        auto list = runtime::make<components::VQList>();
        auto layout = std::make_shared<toolkit::layout::TiledRowsLayout>();
        layout->setHorizontalAlign(toolkit::layout::TiledRowsLayout::HORIZONTAL_ALIGN_CENTER);
        layout->setTileHorizontalAlign(toolkit::layout::TiledRowsLayout::TILE_HORIZONTAL_ALIGN_CENTER);
        // Tiles keep separate widths and heights instead of both taking the larger one.
        layout->setUseSquareTiles(false);
        list->setLayout(layout);
        list->scrollerProperties()->setProperty("horizontalScrollPolicy", Value("off"));
        list->setWidth(300 * c.u);
        // The list is 95 units shorter than its background, since it starts below the background's
        // top edge and must end before its bottom.
        list->setHeight(listH(c) - 95 * c.u);
        list->setItemRendererType(toolkit::controls::ItemRendererType::of<components::listRender::XinFaHeadListRender>());
        return list;
    }
};

using P = XinFaUpParts;

// Row order matters: a row that names another, as cancel does with ok or listRight with listLeft,
// stands after it, because its place or size is taken from the piece already built. Rows that
// depend on the aura's kind are guarded by hasKind.
const XinFaUpWindow::Row XinFaUpWindow::kLayout[] = {
    { .name = "ok", .kind = Kind::Button, .region = "btn_ok", .down = "btn_ok_down",
        .x = fromRight(50), .y = r(150), .tap = &XinFaUpWindow::onOK,
        .bind = to<&XinFaUpWindow::_btnOK> },
    { .name = "cancel", .kind = Kind::Button, .region = "btn_cancel", .down = "btn_cancel_down",
        .x = leftOf("ok", 20), .y = alignTop("ok"),
        .tap = &XinFaUpWindow::onCancel, .bind = to<&XinFaUpWindow::_btnCancel> },
    { .name = "type", .kind = Kind::Custom, .x = rw(105), .y = r(230), .when = P::hasKind,
        .make = [](XinFaUpWindow& w, const Ctx& c) -> DisplayRef {
            // Kind 2 takes the region "imagetype_2". The lookup can fail, so the scale is set only
            // on a picture that exists.
            auto image = components::layout::image(w._atlas, "imagetype_" + std::to_string(P::kind(c)));
            if (image)
                image->setScale(c.u);
            return image;
        } },
    { .name = "typeName", .kind = Kind::Custom, .x = P::atX<130, 15>, .y = P::atY<130, 15>, .when = P::hasKind,
        .make = [](XinFaUpWindow& w, const Ctx& c) -> DisplayRef {
            auto image = components::layout::image(w._atlas, "image_type_text_" + std::to_string(P::kind(c)));
            if (image)
                image->setScale(c.u);
            return image;
        } },
    { .name = "nowLabel", .kind = Kind::Custom, .x = P::atX<130, 80>, .y = P::atY<130, 80>,
        .make = [](XinFaUpWindow&, const Ctx& c) { return P::label(c, "当前:"); } },
    { .name = "nextLabel", .kind = Kind::Custom, .x = P::atX<270, 80>, .y = P::atY<270, 80>,
        .make = [](XinFaUpWindow&, const Ctx& c) { return P::label(c, "下一等级:"); } },
    { .name = "nowIcon", .kind = Kind::Custom, .x = P::atX<190, 83>, .y = P::atY<190, 83>, .when = P::hasKind,
        .make = [](XinFaUpWindow&, const Ctx& c) { return P::kindIcon(c); } },
    { .name = "nextIcon", .kind = Kind::Custom, .x = P::atX<370, 83>, .y = P::atY<370, 83>, .when = P::hasKind,
        .make = [](XinFaUpWindow&, const Ctx& c) { return P::kindIcon(c); } },
    { .name = "level", .kind = Kind::Custom, .x = P::atX<265, 30>, .y = P::atY<265, 30>, .bind = to<&XinFaUpWindow::_tfLevel>,
        .make = [](XinFaUpWindow&, const Ctx&) -> DisplayRef {
            auto label = runtime::make<components::VQIconLabel>(100, 6, 0);
            label->setIcon("icon_level", Value(std::static_pointer_cast<runtime::Object>(GameUI::atlas_icon)));
            label->setTouchable(false);
            return label;
        } },
    // The next level's caption starts 30 units after the bonus now: a wider bonus is made smaller
    // to stay on its one line there, on the captions' middle.
    { .name = "current", .kind = Kind::Custom, .x = P::atX<240, 80>, .y = P::atY<240, 80>, .bind = to<&XinFaUpWindow::_tfCurrent>,
        .make = [](XinFaUpWindow&, const Ctx& c) -> DisplayRef {
            auto field = valueField(double(runtime::ecma::toInt32(30 * c.u)), double(runtime::ecma::toInt32(40 * c.u)),
                FontSize::NORMAL(), 0x442E13, true);
            field->setAutoScale(true);
            field->setVAlign("center");
            return field;
        } },
    { .name = "next", .kind = Kind::Custom, .x = P::atX<420, 80>, .y = P::atY<420, 80>, .bind = to<&XinFaUpWindow::_tfNext>,
        .make = [](XinFaUpWindow&, const Ctx&) -> DisplayRef { return valueField(100, 100, FontSize::NORMAL(), 0x442E13, true); } },
    // The frame lies over both list backgrounds and the bar, made first so they can stand by it.
    { .name = "frame", .region = "progress_front", .scale = components::layout::px(1), .scaleX = 1,
        .height = P::frameH, .x = centred,
        .y = [](const Ctx& c) { return P::listY(c) + 10 * c.u; } },
    { .name = "listbgleft", .kind = Kind::Scale9, .region = "list_bg_left", .grid = { 35, 70, 225, 445 }, .width = 282,
        .height = P::listH, .x = alignLeft("frame", -262), .y = P::listY, .below = "frame" },
    { .name = "listbgRight", .kind = Kind::Scale9, .region = "list_bg_right", .grid = { 20, 70, 225, 445 }, .width = 282,
        .height = P::listH, .x = rightOf("frame", -13), .y = alignTop("listbgleft"),
        .below = "frame" },
    { .name = "bar", .kind = Kind::Custom, .y = [](const Ctx& c) { return P::listY(c) + c["frame"].height(); }, .below = "frame",
        .bind = to<&XinFaUpWindow::progressBar>, .make = [](XinFaUpWindow& w, const Ctx& c) -> DisplayRef {
            auto bar = runtime::make<toolkit::controls::ProgressBar>();
            auto bg = components::layout::image(w._atlas, "progressbar_bg");
            // Without a background picture the width counts as 0, and the bar's left edge then
            // lies on the page's middle.
            double bgWidth = bg ? bg->width() : 0;
            if (bg) {
                bg->setHeight(c["frame"].height());
                bar->setBackgroundSkin(bg);
            }
            if (auto fill = components::layout::image(w._atlas, "progressbar_bar")) {
                fill->setHeight(1);
                bar->setFillSkin(fill);
            }
            bar->setDirection(toolkit::controls::ProgressBar::DIRECTION_VERTICAL);
            // The flip makes the bar extend upwards from its y. With the frame 435 high, listY 345
            // and u = 1, y is 780 and the height 365, so the bar spans 780 up to 415.
            bar->setScaleY(-1);
            bar->setMinimum(0);
            bar->setMaximum(100);
            bar->setTouchable(false);
            bar->setX((c.W - bgWidth) * 0.5);
            bar->setHeight(c["frame"].height() - 70 * c.u);
            return bar;
        } },
    { .name = "upper", .region = "progressbar_upper", .x = wholeCentred, .y = alignTop("listbgleft", 15) },
    { .name = "upText", .kind = Kind::Custom, .x = alignLeft("upper"), .y = alignTop("upper"),
        .bind = to<&XinFaUpWindow::_upText>, .make = [](XinFaUpWindow&, const Ctx& c) { return P::bubbleText(c, "upper"); } },
    { .name = "listLeft", .kind = Kind::Custom, .x = alignLeft("listbgleft", 5),
        .y = alignTop("listbgleft", r(55)), .bind = to<&XinFaUpWindow::listLeft>,
        .make = [](XinFaUpWindow&, const Ctx& c) -> DisplayRef { return P::headList(c); } },
    { .name = "listRight", .kind = Kind::Custom, .x = alignLeft("listbgRight", -10),
        .y = alignTop("listLeft"), .bind = to<&XinFaUpWindow::listRight>,
        .make = [](XinFaUpWindow&, const Ctx& c) -> DisplayRef { return P::headList(c); } },
    { .name = "lower", .region = "progressbar_bottom", .x = wholeCentred,
        .y = [](const Ctx& c) { return P::listY(c) + P::listH(c) - c.it().height() / 2 - 35 * c.u; } },
    { .name = "downText", .kind = Kind::Custom, .x = alignLeft("lower"), .y = alignTop("lower"),
        .bind = to<&XinFaUpWindow::_downText>, .make = [](XinFaUpWindow&, const Ctx& c) { return P::bubbleText(c, "lower"); } },
};

// Adds power to the preview and carries what is left over into the following levels. At level 5
// with 80/100, a power of 150 makes 230: 100 are spent on the first level, and if level 6 needs
// 120 another level follows with 10 left. If level 7 needs 200, the result is addLevel 2 and
// 10/200. A negative power counts as 0.
XinFaUpWindow::Preview XinFaUpWindow::addPower(const Value& table, int32_t level, Preview now, int32_t power)
{
    int32_t p = std::max(power, 0);
    while (now.max > 0 && p + now.count >= now.max) {
        // The requirement of the level about to be reached, which becomes the new maximum. It is
        // looked up before anything is spent, so the preview is still whole if there is no further
        // level.
        int32_t next = requirement(table, level + now.addLevel + 1);
        // Past the last level the table asks for: the preview stays there, full.
        if (next <= 0) {
            // The surplus is dropped here, and later picks end at the same place, since a full
            // count always meets the loop's condition.
            now.count = now.max;
            return now;
        }
        // The old count is used up in this sum, so it must be zeroed next or it would be added
        // twice.
        p = p + now.count - now.max;
        now.count = 0;
        now.addLevel += 1;
        now.max = next;
    }
    // No maximum means no requirement to fill, so the power is not counted.
    if (now.max <= 0)
        return now;
    now.count += p;
    return now;
}

// 30 of 120 gives 25. The value is capped at 100, and a maximum of 0 or less counts as full, which
// also avoids a division by zero.
double XinFaUpWindow::percent(const Preview& preview)
{
    return preview.max > 0 ? std::min(100.0, preview.count * 100.0 / preview.max) : 100.0;
}

// The bag record is forwarded to onBag, so a reply to the request made in initUI ends up there.
// The picture pool reports to imgFlatten, and its id is handed to the list data in onBag.
XinFaUpWindow::XinFaUpWindow() : UIWindow(SPECIAL), _usedRoleOrSouls(Value::newObject())
{
    xinFaDat = lumo::common::dat::DatTool::getDatObj("Jue", Value("Jue"));
    _poolid = bag().pool(runtime::listener(this, &XinFaUpWindow::imgFlatten));
    forward(ClientDataType::ROLE_BAG_DATA, &XinFaUpWindow::onBag);
}

// Read from the manager on each call, not kept by the window. Null when the manager is not there.
Value XinFaUpWindow::aura() const
{
    auto& center = VQToolkitControl::center();
    return center && center->xinFaData ? center->xinFaData->selectXinFa : Value::null();
}

// The aura's attr names the table column that holds its bonus. The text is empty when attr is not
// a string.
std::string XinFaUpWindow::bonusAt(int32_t level) const
{
    Value attr = data::support::fieldOf(aura(), "attr");
    return attr.isString() ? textOf(jueField(xinFaDat, level, attr.toString().c_str())) : std::string();
}

void XinFaUpWindow::initialize()
{
    UIWindow::initialize();
    addAtlas("ui_xinfa");
    loadAtlas();
}

void XinFaUpWindow::initUI()
{
    UIWindow::initUI();
    // Fetched before the build, because several rows of kLayout take their pictures from _atlas as
    // they are made.
    _atlas = getAtlas("ui_xinfa");
    auto title = runtime::make<components::VQTitlePanel>("txt_xinfa");
    title->setMy(130);
    // Index 0 puts the title panel behind the window's other children.
    addChildAt(title, 0);
    _bg = title;
    Value selected = aura();
    if (!selected.isObject())
        lumo::common::Debug::qeTrace("aura upgrade window: no aura chosen");
    components::layout::Options options;
    options.atlas = _atlas;
    components::layout::build(*this, kLayout, options);
    int32_t level = data::support::fieldOf(selected, "level").toInt32();
    if (_tfLevel)
        _tfLevel->setCount(level);
    if (_tfCurrent)
        _tfCurrent->setText(textOf(data::support::fieldOf(selected, "value")));
    if (_tfNext)
        _tfNext->setText(bonusAt(level + 1));
    // The preview starts from the aura's real progress; picks are added on top of it.
    _preview.count = data::support::fieldOf(selected, "soul").toInt32();
    _preview.max = data::support::fieldOf(selected, "soulMax").toInt32();
    // The upper bubble shows the level being worked towards, the lower one the progress to it.
    if (_upText)
        _upText->setText(std::to_string(level + 1));
    if (_downText)
        _downText->setText(textOf(data::support::fieldOf(selected, "soul")) + "/" + textOf(data::support::fieldOf(selected, "soulMax")));
    if (progressBar)
        progressBar->setValue(percent(_preview));
    // Handed over before onBag below can fill the lists.
    for (auto* list : { listLeft.get(), listRight.get() }) {
        if (list)
            list->atlas = _atlas;
    }
    // Items picked outside this class reach the window through this static hook, which leads to
    // setCellSelected.
    components::PageHooks::addAuraMaterial = runtime::bind(this, [this](const Value& item) { setCellSelected(item); });
    // Shown before the bag is looked at, because onBag hides it again and may run at once on a
    // stored record. Otherwise the bag is requested and the lists wait for the forwarded record.
    common::Loading::showLoading();
    Value stored = storedValue(ClientDataType::ROLE_BAG_DATA);
    if (!stored.isNullish())
        onBag(stored);
    else if (auto& center = this->center(); center && center->roleData)
        center->roleData->requestOpenBag();
}

void XinFaUpWindow::onBag(const Value& data)
{
    if (!data.toBoolean())
        return;
    // The left list gets crew members outside the team, the right one souls. Both are drawn from
    // the same bag record, and a new record replaces both providers.
    _data = data;
    auto& center = this->center();
    if (!center || !center->roleData)
        return;
    Value atlas(std::static_pointer_cast<runtime::Object>(_atlas));
    if (listLeft)
        listLeft->setDataProvider(center->roleData->getRoleNotInTeamData(data, atlas, _poolid, true, true, 0, false, false));
    if (listRight)
        listRight->setDataProvider(center->roleData->getSoulListData(data, atlas, _poolid, true));
    common::Loading::hideLoading();
}

void XinFaUpWindow::setCellSelected(const Value& item)
{
    // An item that is not a CrewRow is ignored.
    auto row = item.as<data::rows::CrewRow>();
    if (!row)
        return;
    bool soul = row->isSoul;
    int32_t quality = row->quality.toInt32();
    int32_t power = 0;
    if (soul) {
        std::string id = std::to_string(row->soul_id);
        // Souls stack, so each pick raises the tally of the id: soul 7 picked twice is stored as
        // "7": 2. A crew member is a single piece and is always stored as 1.
        Value held = _usedRoleOrSouls[id];
        _usedRoleOrSouls.set(id, held.isNumber() ? held.toNumber() + 1 : 1);
        power = data::XinFaDataManager::vigourOf(data::XinFaDataManager::SoulToVigArr, quality);
    } else {
        power = data::XinFaDataManager::vigourOf(data::XinFaDataManager::RoleToVigArr, quality);
        _usedRoleOrSouls.set(std::to_string(row->role_id), 1);
    }
    // One pick of quality below 3 is enough to make onOK ask for confirmation; later picks do not
    // undo it.
    if (quality < 3)
        _hasSA = true;
    int32_t level = data::support::fieldOf(aura(), "level").toInt32();
    // The level stays that of the aura itself, while _preview keeps the levels gained by earlier
    // picks, so addLevel must not be added to the level passed in.
    _preview = addPower(xinFaDat, level, _preview, power);
    if (_upText)
        _upText->setText(std::to_string(level + _preview.addLevel + 1));
    if (_downText)
        _downText->setText(std::to_string(_preview.count) + "/" + std::to_string(_preview.max));
    if (progressBar)
        progressBar->setValue(percent(_preview));
    // Until a level is gained, the texts set in initUI still hold. At level 5 with addLevel 2 they
    // become level 7, the bonus at 7 and the bonus at 8.
    if (_preview.addLevel >= 1) {
        if (_tfLevel)
            _tfLevel->setCount(level + _preview.addLevel);
        if (_tfNext)
            _tfNext->setText(bonusAt(level + _preview.addLevel + 1));
        if (_tfCurrent)
            _tfCurrent->setText(bonusAt(level + _preview.addLevel));
    }
    imgFlatten();
}

// After a pick of low quality the request waits in the notice's callback, so it is sent only once
// that is called. Without a hub there is nothing to ask with, and it is sent directly.
void XinFaUpWindow::onOK()
{
    const auto& hub = game::handlers::GameHandle::getInstance();
    if (_hasSA && hub) {
        hub->addPopNoticeWindow(ASK_TITLE, ASK, runtime::bind(this, [this] { sendUpdate(); }), 0);
        return;
    }
    sendUpdate();
}

// Sends the attribute and the tallies, not the previewed level or count. Without an aura attribute
// or a manager it leaves a trace and sends nothing.
void XinFaUpWindow::sendUpdate()
{
    auto& center = this->center();
    Value attr = data::support::fieldOf(aura(), "attr");
    if (!center || !center->xinFaData || attr.isNullish()) {
        lumo::common::Debug::qeTrace("aura upgrade window: no aura to upgrade");
        return;
    }
    center->xinFaData->requestUpgradeJue(attr.toString(), _usedRoleOrSouls);
}

void XinFaUpWindow::onCancel()
{
    hub()->ui()->swapPage("0104");
}

// Runs when the pool reports and after each pick. The pool is set up in the constructor, before
// the lists exist, hence the null checks.
void XinFaUpWindow::imgFlatten()
{
    if (listLeft)
        listLeft->childrenFlatten();
    if (listRight)
        listRight->childrenFlatten();
}

// The window's own references are dropped first, then the base class tears down the rest.
void XinFaUpWindow::dispose()
{
    _data = Value::null();
    _usedRoleOrSouls = Value::null();
    xinFaDat = Value::null();
    _atlas = nullptr;
    UIWindow::dispose();
}

}

/*
 * Builds the parts that equipment information windows have in common and carries out what their
 * buttons do. configUI works in a fixed order: the frame rows make the scroll container, the
 * picture block goes into it, the derived class adds its content, and the mode buttons come last
 * because they are placed against elements made before them. The small layout functions read the
 * window back through the layout context, so the mode, the piece and the bound handles are the
 * state they share. A tap stores a selection record in the equipment manager, may swap the page,
 * and closes the window.
 */
#include "lumo/ui/displays/equip/EquipInfoBase.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/EquipBodyCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/bottom/BottomView.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Singletons.h"
#include "runtime/utils/Timing.h"
#include "toolkit/controls/ScrollContainer.h"

namespace lumo::ui::displays::equip {

using namespace components::layout::vocabulary;
using components::layout::px;
using data::EquipDataManager;
using lumo::common::Constants;
using runtime::Value;

namespace {

constexpr const char* PANEL_ATLAS = "ui_infopanel";
constexpr double NEXT_GUIDE_DELAY_MS = 200;

// Decides both where the left button stands and whether the strengthen button and the spacer
// exist. A mode outside 0 to 3 counts as having both buttons.
bool sideButtons(const Ctx& c)
{
    int32_t mode = c.owner<EquipInfoBase>().mode();
    return mode != 2 && mode != 3;
}

// Modes 2 and 3 centre their single button; the others keep it left of the strengthen button.
double changeX(const Ctx& c)
{
    // The shift halves and rounds down to a whole number: a container 601 wide and a button 200
    // wide give 401 >> 1 = 200.
    if (!sideButtons(c))
        return double(runtime::ecma::toInt32(c.owner<EquipInfoBase>().scroll()->width() - c.it().width()) >> 1);
    return 80 * c.u;
}

// Measured from the height of the container, not of its content, so the button's place does not
// depend on how much text a piece has.
double changeY(const Ctx& c)
{
    return c.owner<EquipInfoBase>().scroll()->height() - c.it().height() - 30 * c.u;
}

// Mirrors the left button by using its x as the right margin. With a container 600 wide, a button
// 180 wide and the left button at 80, x is 600 - 180 - 80 = 340.
double transformX(const Ctx& c)
{
    auto& w = c.owner<EquipInfoBase>();
    return w.scroll()->width() - c.it().width() - (w.changeButton() ? w.changeButton()->x() : 0);
}

// Puts both buttons on one line. It reads the left button's handle, so the change row has to be
// built before the transform row; without that button the result is 0.
double transformY(const Ctx& c)
{
    auto& w = c.owner<EquipInfoBase>();
    return w.changeButton() ? w.changeButton()->y() : 0;
}

// This test and transformClosed exclude each other, so of the two rows named "transform" at most
// one is built, and none in modes 2 and 3.
bool transformOpen(const Ctx& c)
{
    return sideButtons(c) && EquipInfoBase::strengthenOpen(c.owner<EquipInfoBase>().equip()->strength);
}

bool transformClosed(const Ctx& c)
{
    return sideButtons(c) && !EquipInfoBase::strengthenOpen(c.owner<EquipInfoBase>().equip()->strength);
}

bool modeIs0(const Ctx& c) { return c.owner<EquipInfoBase>().mode() == 0; }
bool modeIs1or3(const Ctx& c) { return c.owner<EquipInfoBase>().mode() == 1 || c.owner<EquipInfoBase>().mode() == 3; }
bool modeIs2(const Ctx& c) { return c.owner<EquipInfoBase>().mode() == 2; }
// Catches the modes the other three tests leave over. Their button has no icon but still takes
// taps through onChange.
bool modeOther(const Ctx& c)
{
    int32_t mode = c.owner<EquipInfoBase>().mode();
    return mode < 0 || mode > 3;
}

// The tutorial's hand-over outlives the window that starts it (the window closes first):
// it belongs to the tutorial and goes with a reset of it.
uint32_t gNextGuide = 0;

void handOverGuide()
{
    // A local static is initialised once, so the reset callback is registered a single time
    // however often the guide finishes. The comma expression only gives the static a value to
    // hold.
    static const bool registered = (runtime::registerSingletonReset([] {
        runtime::utils::clearTimeout(gNextGuide);
        gNextGuide = 0;
    }),
        true);
    (void)registered;
    // A second call within the delay cancels the first, so the tutorial goes on once, 200 ms after
    // the latest call.
    runtime::utils::clearTimeout(gNextGuide);
    gNextGuide = runtime::utils::setTimeout([] {
        // Cleared before nextGuide runs: a timer set from inside that call would otherwise have
        // its id wiped afterwards.
        gNextGuide = 0;
        EquipInfoBase::nextGuide();
    }, NEXT_GUIDE_DELAY_MS);
}

}

// The container is inset from the content area by 20 u on the left, right and bottom and by 23 u
// on top; the 43 in the height is 23 + 20. An area 640 wide at u = 1 leaves 600.
const components::layout::Row<EquipInfoBase> EquipInfoBase::kFrame[] = {
    { .name = "scroll", .kind = Kind::Custom,
        .width = [](const Ctx& c) { return c.owner<EquipInfoBase>().contentArea().width - 40 * c.u; },
        .height = [](const Ctx& c) { return c.owner<EquipInfoBase>().contentArea().height - 43 * c.u; },
        .x = [](const Ctx& c) { return c.owner<EquipInfoBase>().contentArea().x + 20 * c.u; },
        .y = [](const Ctx& c) { return c.owner<EquipInfoBase>().contentArea().y + 23 * c.u; },
        .bind = to<&EquipInfoBase::_scroll>,
        .make = [](EquipInfoBase&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto scroll = runtime::make<toolkit::controls::ScrollContainer>();
            Value policies = Value::newObject();
            policies.set("horizontalScrollPolicy", "off");
            policies.set("verticalScrollPolicy", "on");
            scroll->setScrollerProperties(policies);
            return scroll;
        } },
};

// In the scrolled container: the picture block both windows open with.
const components::layout::Row<EquipInfoBase> EquipInfoBase::kBlock[] = {
    { .name = "info_bg", .atlas = PANEL_ATLAS, .region = "info_bg", .x = components::layout::rw(15),
        .y = components::layout::r(17), .bind = to<&EquipInfoBase::_infoBg> },
    { .name = "equipImg", .kind = Kind::Custom, .x = alignLeft("info_bg", 19),
        .y = alignTop("info_bg", 18), .bind = to<&EquipInfoBase::_equipImg>,
        .make = [](EquipInfoBase& w, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // The cell is made from the item id alone. Its own record later takes precedence in
            // aptitude(), so this row also affects the refine bonus.
            return runtime::make<components::EquipBodyCell>(w._equip->itemid);
        } },
};

// Modes 0 to 3: the left button by mode, the strengthen button (disabled at the level cap,
// taking no taps) and a spacer so that the scrolled content ends below them.
const components::layout::Row<EquipInfoBase> EquipInfoBase::kModeButtons[] = {
    { .name = "change", .kind = Kind::Button, .atlas = PANEL_ATLAS, .region = "btn_upSkin1", .down = "btn_upSkin1_down",
        .icon = "txt_changeequip", .x = changeX, .y = changeY, .when = modeIs0, .tap = &EquipInfoBase::onChange,
        .bind = to<&EquipInfoBase::_changeBtn> },
    { .name = "change", .kind = Kind::Button, .atlas = PANEL_ATLAS, .region = "btn_upSkin1", .down = "btn_upSkin1_down",
        .icon = "txt_close", .x = changeX, .y = changeY, .when = modeIs1or3, .tap = &EquipInfoBase::onChange,
        .bind = to<&EquipInfoBase::_changeBtn> },
    { .name = "change", .kind = Kind::Button, .atlas = PANEL_ATLAS, .region = "btn_upSkin1", .down = "btn_upSkin1_down",
        .icon = "text_accept", .x = changeX, .y = changeY, .when = modeIs2, .tap = &EquipInfoBase::onChange,
        .bind = to<&EquipInfoBase::_changeBtn> },
    { .name = "change", .kind = Kind::Button, .atlas = PANEL_ATLAS, .region = "btn_upSkin1", .down = "btn_upSkin1_down",
        .x = changeX, .y = changeY, .when = modeOther, .tap = &EquipInfoBase::onChange, .bind = to<&EquipInfoBase::_changeBtn> },
    { .name = "transform", .kind = Kind::Button, .atlas = PANEL_ATLAS, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "txt_strengthen", .x = transformX, .y = transformY, .when = transformOpen,
        .tap = &EquipInfoBase::onTransform, .bind = to<&EquipInfoBase::_transformBtn> },
    { .name = "transform", .kind = Kind::Button, .atlas = PANEL_ATLAS, .region = "btn_disabled", .icon = "txt_strengthen",
        .x = transformX, .y = transformY, .when = transformClosed, .bind = to<&EquipInfoBase::_transformBtn>, .noTap = true },
    { .name = "spacer", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .hAlign = "left", .vAlign = "top",
        .width = [](const Ctx& c) {
            // The spacer follows the background's width when there is one. toInt32 drops the
            // fraction, so 599.7 becomes 599.
            auto& w = c.owner<EquipInfoBase>();
            return double(runtime::ecma::toInt32(w.background() ? w.background()->width() : w.contentArea().width));
        },
        .height = components::layout::px(100), .x = [](const Ctx& c) { return c.owner<EquipInfoBase>().infoBgX(); },
        .y = below("transform", components::layout::px(10)), .when = sideButtons },
};

// A null piece is replaced by a fresh EquipData, which is why the code here and in the layout
// functions reads _equip without a check. The record lookup needs the item id and therefore comes
// after that replacement.
EquipInfoBase::EquipInfoBase(runtime::Ref<net::data::player::EquipData> equip, int32_t mode, std::string title)
    : VQPopupWindow(true), _equip(equip ? std::move(equip) : runtime::make<net::data::player::EquipData>()), _type(mode),
      _titleStr(std::move(title))
{
    _record = lumo::common::dat::DatTool::getDatObj("ZhuangBei", Value(_equip->itemid));
}

// Computed at each call and not kept, so the answer depends on the moment: it changes from the
// whole window to the patterned image as soon as _huaWen is set.
runtime::geom::Rectangle EquipInfoBase::contentArea() const
{
    if (_huaWen)
        return { _huaWen->x(), _huaWen->y(), _huaWen->width(), _huaWen->height() };
    return { 0, 0, _width, _height };
}

// Gives 0 until the picture block is built. The spacer takes its x from here, so the button rows
// have to follow kBlock.
double EquipInfoBase::infoBgX() const
{
    return _infoBg ? _infoBg->x() : 0;
}

// The comparison is strict. At player level 20 the cap is 60: strength 59 may still be raised, 60
// may not.
bool EquipInfoBase::strengthenOpen(int32_t strength)
{
    return strength < data::support::playerLevel() * 3;
}

void EquipInfoBase::initialize()
{
    addAtlas(PANEL_ATLAS);
    VQPopupWindow::initialize();
}

void EquipInfoBase::configUI()
{
    // The base class goes first because the frame rows measure contentArea(), which looks at what
    // the base class has set up.
    VQPopupWindow::configUI();
    setTitle(_titleStr.empty() ? DEFAULT_TITLE : _titleStr);
    components::layout::build(*this, kFrame);
    // Without the container the content has no parent, so the window keeps its title and gets
    // neither content nor buttons nor guide.
    if (!_scroll)
        return;
    auto block = components::layout::build(*this, kBlock, { .root = _scroll.get() });
    // Each build hands its elements to the next one, so rows can name elements from an earlier
    // table: the content refers to the block, and the buttons get the content.
    auto content = buildContent(block);
    buildButtons(content);
    // Last, because the guide needs the change button in its final place.
    showGuideView();
}

// For any mode exactly one of the four change rows applies. They stand ahead of the transform rows
// in the table, since those read the position of the left button. A derived class can replace the
// whole set by overriding this.
void EquipInfoBase::buildButtons(const components::layout::Built& content)
{
    components::layout::build(*this, kModeButtons, { .root = _scroll.get(), .earlier = &content });
}

// Before the picture block exists, or when the cell has no record, the window's own record
// decides; with neither the grade is 0.
int32_t EquipInfoBase::aptitude() const
{
    if (_equipImg && _equipImg->equipDat().isObject())
        return _equipImg->equipDat()["aptitude"].toInt32();
    return _record.isObject() ? _record["aptitude"].toInt32() : 0;
}

double EquipInfoBase::baseShare() const
{
    return EquipDataManager::attrBaseShare(_record, _equip->strength);
}

// Unlike baseShare, this depends on the grade and so on whether the picture cell has been built
// yet.
double EquipInfoBase::refineShare() const
{
    return EquipDataManager::attrRefineShare(*_equip, aptitude());
}

// Makes a new object at each call, so the stored selection does not change with the window. A
// missing type name or uid is written as null and a missing record leaves name and grade as
// default values, so those keys are present in either case.
Value EquipInfoBase::commonSelection(double attr, bool withRefine) const
{
    const char* typeName = EquipDataManager::getEquipTypeName(_equip->itemid);
    Value row = Value::newObject();
    row.set("name", _record.isObject() ? _record["name"] : Value());
    row.set("level", _equip->strength);
    row.set("price", _equip->shenjia);
    row.set("apt", _record.isObject() ? _record["aptitude"] : Value());
    row.set("attr", attr);
    // The key is left out altogether when not asked for. Setting it here and not at the end keeps
    // it ahead of attrType.
    if (withRefine)
        row.set("jingLianLevel", _equip->jingLianLevel);
    row.set("attrType", typeName ? Value(typeName) : Value::null());
    row.set("uid", _equip->uid ? Value(*_equip->uid) : Value::null());
    row.set("teamMember", _equip->teamMember);
    row.set("memberPos", _equip->memberPos);
    row.set("teamMemberName", data::support::memberName(_equip->teamMember));
    return row;
}

void EquipInfoBase::leaveFor(const char* page)
{
    // Holds a reference to the window until the method ends, since closing it may drop the last
    // other one.
    auto self = selfRef();
    // Stored before the swap, because the page being opened looks for its piece in selectEquip.
    if (auto center = data::support::center(); center && center->equipData)
        center->equipData->selectEquip = selectionRecord();
    if (auto hub = data::support::hub(); page && hub && hub->ui())
        hub->ui()->swapPage(page);
    closeWindow();
}

// Only mode 0 opens a page. In the other modes the button just closes the window, though the
// selection record is stored all the same.
void EquipInfoBase::onChange()
{
    leaveFor(_type == 0 ? "0207" : nullptr);
}

void EquipInfoBase::onTransform()
{
    leaveFor("02010201");
}

void EquipInfoBase::showGuideView()
{
    auto& guide = guide::GuideManager::getInstance();
    if (!guide.isNeedGuide(GUIDE_STEP) || !_changeBtn)
        return;
    double u = Constants::uiScale();
    // localToGlobal expects a point in the button's own coordinates, so a button 200 by 60 passes
    // (100, 30) to point the guide at its middle.
    auto centre = _changeBtn->localToGlobal({ _changeBtn->width() / 2, _changeBtn->height() / 2 });
    guide.showGuide(GUIDE_STEP, centre.x, centre.y, runtime::bind(this, &EquipInfoBase::onFinishGuide), 0.8, 2, 100 * u, 20 * u);
}

void EquipInfoBase::onFinishGuide()
{
    // The window closes itself here, and this reference keeps it alive for the call that follows.
    auto self = selfRef();
    closeWindow();
    handOverGuide();
}

// Static, so the timer can call it when no information window is left. It looks the menu up in the
// cache and does not create it.
void EquipInfoBase::nextGuide()
{
    auto hub = data::support::hub();
    if (!hub)
        return;
    if (auto menu = hub->getUiFromCache<bottom::BottomView>())
        menu->showGuideView();
}

// The size is scaled here, 300 by 60 at u = 1.5, but x and y are used as given, so the caller has
// to scale them. With no scroll container the field has no parent and lives only as long as the
// caller holds it.
runtime::Ref<engine::text::TextField> EquipInfoBase::addTextField(const std::string& text, double x, double y)
{
    double u = Constants::uiScale();
    auto field = components::layout::text(runtime::ecma::toInt32(200 * u), runtime::ecma::toInt32(40 * u), text,
        fonts::FontSize::NORMAL(), 0x160700);
    field->setHAlign("left");
    field->setVAlign("top");
    field->setX(x);
    field->setY(y);
    if (_scroll)
        _scroll->addChild(field);
    return field;
}

void EquipInfoBase::dispose()
{
    // The display tree owns every element; the piece stays for a late reader.
    VQPopupWindow::dispose();
}

}

/*
 * Shows the outcome of a training roll for the selected crew member and lets the player accept or
 * refuse it. A roll reaches onRoll() through the subscription made in the constructor, or from the
 * stored value at the end of initUI(), and stays in _data until it is replaced or the view is
 * disposed. The fixed layout is built once, while the member's head and grade mark are rebuilt by
 * drawMember(), also when the page returns from the cache. The member is not kept but looked up
 * again at each use. Accepting sends the confirmation, and both buttons lead back to page
 * "01010101".
 */
#include "lumo/ui/displays/team/FosterResultView.h"

#include "engine/display/Image.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/RoleAttr.h"
#include "lumo/net/data/player/RoleTrainRes.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/AttrIconLabelList.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/team/CrewRoles.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"
#include "lumo/ui/displays/pop/DialogPlaces.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::team {

using namespace components::layout::vocabulary;
using components::layout::px;
using data::support::fieldOf;
using data::support::textOf;
using fonts::FontSize;
using runtime::Value;

// Helpers for the layout rows. attrList() makes the list for both panels from the member's present
// totals; the two differ only once onRoll() hands the right one its changes.
struct FosterResultParts {
    static double under(const Ctx& c, const char* name) { return c[name].y() + c[name].height(); }
    static runtime::Ref<engine::display::DisplayObject> attrList(FosterResultView&, const Ctx&)
    {
        return runtime::make<components::AttrIconLabelList>(FosterResultView::attrObject(fieldOf(selectedCrewMember(), "total_attr")));
    }
};

// Rows are placed relative to rows above them, so their order matters: "accept" comes early
// because "items" needs its y at the end. Whatever depends on which member is shown, apart from
// texts and attributes, belongs in kMember.
const FosterResultView::Row FosterResultView::kLayout[] = {
    { .name = "frame", .kind = Kind::Custom, .y = r(130),
        .make = [](FosterResultView&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto panel = runtime::make<components::VQTitlePanel>("txt_disciplefoster");
            // The frame is decoration only and must not take touches.
            panel->setTouchable(false);
            return panel;
        } },
    { .name = "accept", .kind = Kind::Button, .region = "btn_right", .down = "btn_right_down", .icon = "btn_accept",
        .downIcon = "btn_accept_down", .x = pop::places::rightOfStageMiddle,
        .y = fromBottom(65), .tap = &FosterResultView::onAccept,
        .bind = to<&FosterResultView::_acceptBtn> },
    { .name = "cancel", .kind = Kind::Button, .region = "btn_left", .down = "btn_left_down", .icon = "btn_cancel",
        .downIcon = "btn_cancel_down", .x = pop::places::leftOfStageMiddle,
        .y = alignTop("accept"), .tap = &FosterResultView::onCancel,
        .bind = to<&FosterResultView::_closeBtn> },
    // One line of the name's size is 45 pixels high, the quality caption 45 units below.
    { .name = "name", .kind = Kind::Text, .size = FontSize::H2, .color = 0x442E13, .bold = true, .hAlign = "left", .vAlign = "top",
        .width = px(250), .height = px(45), .x = share(1, 2, 10), .y = r(255),
        .bind = to<&FosterResultView::_nameTxt> },
    { .name = "qualityCaption", .kind = Kind::Text, .text = "品质：", .size = FontSize::NORMAL, .color = 0x704711, .width = 90,
        .height = 40, .x = alignLeft("name"), .y = alignTop("name", 45),
        .bind = to<&FosterResultView::_qualityLabel> },
    { .name = "level", .kind = Kind::Custom, .x = alignLeft("name"),
        .y = alignTop("qualityCaption", 38), .bind = to<&FosterResultView::_levelLabel>,
        .make = [](FosterResultView&, const Ctx&) { return levelLabel(0x442E13); } },
    { .name = "leftPanel", .region = "result_bg", .x = leftOfShare(1, 2, 35),
        .y = alignTop("level", 80) },
    { .name = "rightPanel", .region = "result_bg", .x = share(1, 2, 35),
        .y = alignTop("leftPanel") },
    { .name = "badge", .region = "new_icon", .x = alignLeft("rightPanel", -20),
        .y = alignTop("rightPanel", -20) },
    { .name = "leftHeader", .region = "titleSkin", .x = centreX("leftPanel"),
        .y = alignTop("leftPanel", 35) },
    { .name = "leftHeaderLine", .region = "titleskin0", .x = centreX("leftPanel"),
        .y = below("leftHeader") },
    { .name = "rightHeader", .region = "titleSkin", .x = centreX("rightPanel"),
        .y = alignTop("rightPanel", 35) },
    { .name = "rightHeaderLine", .region = "titleskin0", .x = centreX("rightPanel"),
        .y = below("rightHeader") },
    { .name = "attrLeft", .kind = Kind::Custom, .x = alignLeft("leftPanel", 60),
        .y = below("leftHeaderLine", 15),
        .bind = to<&FosterResultView::_attrLeft>, .make = FosterResultParts::attrList },
    { .name = "attrRight", .kind = Kind::Custom, .x = alignLeft("rightPanel", 50),
        .y = below("rightHeaderLine", 20),
        .bind = to<&FosterResultView::_attrRight>, .make = FosterResultParts::attrList },
    { .name = "pointer", .region = "point", .x = centred,
        .y = centreY("leftPanel") },
    { .name = "potential", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0x704711, .hAlign = "center",
        .width = fill, .height = 80, .x = px(0),
        .y = alignTop("pointer", -80), .bind = to<&FosterResultView::_qianliTxt> },
    { .name = "items", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x704711, .hAlign = "center",
        .width = fill, .height = px(50), .x = px(0),
        .y = [](const Ctx& c) {
            double bottom = FosterResultParts::under(c, "leftPanel");
            // Centres a line of 40 units in the gap between the left panel and the accept button,
            // then lifts it by 15. With the panel ending at 600, the button at 800 and a unit of
            // 1, y is 600 + 160 / 2 − 15 = 665.
            return bottom + (c["accept"].y() - bottom - 40 * c.u) / 2 - 15 * c.u;
        },
        .bind = to<&FosterResultView::_danCountTxt> },
};

// The member's head and grade mark, made again for each member shown.
const FosterResultView::Row FosterResultView::kMember[] = {
    { .name = "cell", .kind = Kind::Custom, .x = share(1, 2, -110), .y = r(255),
        .bind = to<&FosterResultView::_cell>,
        .make = [](FosterResultView& v, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<components::RoleHeadCell>(fieldOf(selectedCrewMember(), "role_id").toInt32(), v._poolid, false);
        } },
    { .name = "grade", .kind = Kind::Custom,
        .x = rightOf("qualityCaption"), .y = alignTop("qualityCaption", 4),
        .when = [](const Ctx&) { return hasGradeMark(fieldOf(selectedCrewMember(), "quality").toInt32()); },
        .bind = to<&FosterResultView::_qualityIcon>,
        .make = [](FosterResultView&, const Ctx&) { return gradeMark(fieldOf(selectedCrewMember(), "quality").toInt32()); } },
};

// Reduces an attribute record to the four keys the lists show, in a new object. Absent values
// become 0 and other keys are dropped: hp 120 and atk 30 alone give hp 120, atk 30, def 0, mp 0.
Value FosterResultView::attrObject(const Value& attrs)
{
    Value plain = Value::newObject();
    for (const char* key : { "hp", "atk", "def", "mp" }) {
        Value v = fieldOf(attrs, key);
        plain.set(key, v.isNullish() ? Value(0) : v);
    }
    return plain;
}

FosterResultView::FosterResultView() : CrewMemberWindow({ "ui_foster" })
{
    // A roll can arrive before the window is drawn; onRoll() allows for that by storing it first.
    forward(ClientDataType::ROLE_TRAN_RESULT_DATA, &FosterResultView::onRoll);
}

void FosterResultView::initUI()
{
    UIWindow::initUI();
    components::layout::Options options;
    options.atlas = getAtlas("ui_foster");
    _built = components::layout::build(*this, kLayout, options);
    // Needs _built from the line above, because the grade mark is placed by "qualityCaption".
    drawMember();
    // Shows a roll that was stored before this window was built. It comes last because onRoll()
    // fills fields the layout has just bound; with nothing stored it returns at once.
    onRoll(storedValue(ClientDataType::ROLE_TRAN_RESULT_DATA));
}

void FosterResultView::drawMember()
{
    Value member = selectedCrewMember();
    // A missing member is only logged, and drawing goes on with empty fields.
    if (member.isNullish())
        lumo::common::Debug::qeTrace("training result: no crew member selected");
    // The old head and mark are taken off first, or each redraw would stack another pair on top.
    // Either may be null: on the first draw, or when the last member's quality had no grade mark.
    for (auto* old : std::initializer_list<engine::display::DisplayObject*> { _cell.get(), _qualityIcon.get() }) {
        if (old)
            old->removeFromParent(true);
    }
    // Passing the first build as `earlier` lets these rows refer to names from kLayout.
    components::layout::build(*this, kMember, { .earlier = &_built });
    showNameLevel(member);
}

void FosterResultView::onRoll(const Value& data)
{
    // An empty update keeps the roll already held.
    if (data.isNullish())
        return;
    // Stored before the stage check, so that onAccept() has the newest roll even if it could not
    // be drawn.
    _data = data;
    if (!atlasLoadComplete() || !inStage)
        return;
    // This is the member's present potential, not the rolled one, which replaces it only on
    // acceptance. The \r puts the number on a second line.
    if (_qianliTxt)
        _qianliTxt->setText("潜力：\r" + textOf(fieldOf(selectedCrewMember(), "qianli")));
    if (_danCountTxt)
        _danCountTxt->setText("拥有秘制朱玉球：" + textOf(fieldOf(data, "item_count")));
    // The right list keeps the totals as its base and receives only the changes of this roll.
    if (_attrRight)
        _attrRight->setData(fieldOf(data, "train_delta").as<net::data::player::RoleAttr>());
}

void FosterResultView::onAccept()
{
    auto* roles = crewRoles();
    Value member = selectedCrewMember();
    Value roleId = fieldOf(member, "role_id");
    // Without the role service, a member id or a roll there is nothing to confirm, so the page is
    // left and no request is sent.
    if (!roles || roleId.isNullish() || _data.isNullish()) {
        lumo::common::Debug::qeTrace("training result: no roll or no member to confirm");
        hub()->ui()->swapPage("01010101");
        return;
    }
    common::Loading::showLoading(10, "");
    // The rolled potential is set on the member before the request goes out, without waiting for
    // the reply.
    if (member.isObject())
        member.set("qianli", fieldOf(_data, "potential"));
    roles->requestRoleTrainConfirm(roleId.toInt32());
    hub()->ui()->swapPage("01010101");
}

// Refusing sends nothing and leaves the member's potential as it was.
void FosterResultView::onCancel()
{
    hub()->ui()->swapPage("01010101");
}

// The selection may have changed while the page was cached, so both lists get the current member's
// totals as their base and the head, mark, name and level are drawn again before the base class
// brings the page back.
void FosterResultView::createFromCache()
{
    Value base = attrObject(fieldOf(selectedCrewMember(), "total_attr"));
    for (auto* list : { _attrLeft.get(), _attrRight.get() }) {
        if (list)
            list->refreshBasData(base);
    }
    drawMember();
    UIWindow::createFromCache();
}

void FosterResultView::dispose()
{
    // The roll and the record of built elements are let go before the base class disposes the
    // window.
    _data = Value::null();
    _built = {};
    UIWindow::dispose();
}

}

/*
 * Fills a crew member's row on the realm tab and routes its buttons. buildFixedParts() lays out
 * the parts from kFixed, and setData() writes the member's texts into them and decides which of
 * two buttons is visible. The button handlers go through selectMember() first, because the pages
 * they lead to work on the role selected in the shared role data.
 */
#include "lumo/ui/components/listRender/RealmListRender.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Debug.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/PageHooks.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/CrewRowLayout.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::components::listRender {

using fonts::FontSize;
using namespace layout::vocabulary;
using runtime::Value;

using RealmRow = CrewRowLayout<RealmListRender>;

// Order matters where a row is placed by another's name: "state" follows "name", "realm" follows
// "level", "tupo" follows "realmBtn" and "fly" follows "tupo". "fly" takes the same place as
// "tupo" and starts hidden.
const RealmListRender::Row RealmListRender::kFixed[] = {
    RealmRow::divider,
    RealmRow::raisedGround,
    { .name = "name", .kind = Kind::Text, .size = FontSize::NORMAL, .bold = true, .hAlign = "left", .vAlign = "top", .width = 250,
        .height = 40, .x = layout::rw(130), .y = 0, .bind = to<&RealmListRender::_nameTxt> },
    { .name = "state", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .hAlign = "right", .width = 100, .height = 30,
        .x = alignRightGapFirst("name", -10), .y = 5,
        .bind = to<&RealmListRender::_stateTxt> },
    RealmRow::qualityCaption,
    { .name = "labelLevel", .region = "label_level", .x = layout::rw(156), .y = layout::r(70) },
    { .name = "labelRealm", .region = "label_realm", .x = layout::rw(156), .y = layout::r(95) },
    { .name = "level", .kind = Kind::Text, .size = FontSize::NORMAL, .width = 150, .height = 40,
        .x = alignLeft("qualityCaption"),
        .y = alignTop("qualityCaption", 45), .bind = to<&RealmListRender::_levelTxt> },
    { .name = "realm", .kind = Kind::Text, .size = FontSize::NORMAL, .width = 150, .height = 40,
        .x = alignLeft("level", 160), .y = alignTop("level"),
        .bind = to<&RealmListRender::_realmTxt> },
    { .name = "realmBtn", .kind = Kind::Button, .region = "btn_realm", .down = "btn_realm1", .disabled = "btn_realm1",
        .x = fromRight(10, "bg"), .y = 40, .tap = &RealmListRender::onRealm,
        .bind = to<&RealmListRender::_realmBtn> },
    { .name = "tupo", .kind = Kind::Button, .region = "btn_tupo", .down = "btn_tupo1",
        .x = leftOf("realmBtn", 5), .y = 40, .tap = &RealmListRender::onTupo,
        .bind = to<&RealmListRender::_tupoBtn> },
    { .name = "fly", .kind = Kind::Button, .region = "btn_fly", .down = "btn_fly1", .disabled = "btn_fly1",
        .x = alignLeft("tupo"), .y = 40, .hidden = true, .tap = &RealmListRender::onFly,
        .bind = to<&RealmListRender::_flyBtn> },
};

layout::Built RealmListRender::buildFixedParts(const layout::Options& options)
{
    return layout::build(*this, kFixed, options);
}

void RealmListRender::setData(const Value& data)
{
    // A refused item ends here, so the texts and buttons stay untouched and endItem() is not
    // called.
    if (!beginItem(data))
        return;
    if (_nameTxt)
        _nameTxt->setText(field("name"));
    // An isRealm of 3 reads "觉醒：3重".
    if (_realmTxt)
        _realmTxt->setText("觉醒：" + std::to_string(data["isRealm"].toInt32()) + "重");
    if (_levelTxt)
        _levelTxt->setText("等级：" + field("level"));
    if (_stateTxt)
        _stateTxt->setText(data["inTeam"].toInt32() == 1 ? "已出战" : "");
    // Exactly one of the two overlapping buttons is shown. Layer 20 with status 1 gives the
    // ascension button; layer 25, layer 0 or any other status keeps the break-through button. Both
    // must be set each time, since the row may have shown another member before.
    bool ascend = offersAscension(data["cengci"].toInt32(), data["isRealmBtnStatus"].toInt32());
    if (_tupoBtn)
        _tupoBtn->setVisible(!ascend);
    if (_flyBtn)
        _flyBtn->setVisible(ascend);
    endItem();
}

void RealmListRender::onTouch(engine::events::TouchEvent&)
{
    showMemberInfo();
}

bool RealmListRender::selectMember()
{
    // Everything dereferenced below is checked here, so after a true result callers may use
    // center() and its roleData without testing them again.
    const auto& center = VQToolkitControl::center();
    if (!center || !center->roleData || !_data.isObject() || _data["role"].isNullish()) {
        lumo::common::Debug::qeTrace("realm row: no member to select");
        return false;
    }
    // Only an entry that exists is blanked, so an item without an atlas does not gain the key.
    if (_data.has("atlas"))
        _data.set("atlas", Value::null());
    center->roleData->selectRole = _data["role"];
    return true;
}

// The role and the realm page number are both stored before swapPage(), so the new page finds them
// in place. Page number 0 goes with the soul break-through and 1 with the realm break-through.
// Without a hub or its UI the selection remains but no page opens.
void RealmListRender::open(int32_t realmPage, const char* page)
{
    if (!selectMember())
        return;
    VQToolkitControl::center()->roleData->realmPage(realmPage);
    if (const auto& hub = VQToolkitControl::hub(); hub && hub->ui())
        hub->ui()->swapPage(page);
}

void RealmListRender::onTupo()
{
    open(0, "01010106");
}

void RealmListRender::onRealm()
{
    open(1, "01010107");
}

// Unlike the other two buttons this one changes no page: it hands the item's content to the
// ascension hook, and does nothing further if no hook is set.
void RealmListRender::onFly()
{
    if (!selectMember())
        return;
    stopListScrolling();
    if (PageHooks::showAscension)
        PageHooks::showAscension(_data["content"]);
    // Repeated after the hook to cover scrolling that starts while it runs.
    stopListScrolling();
}

}

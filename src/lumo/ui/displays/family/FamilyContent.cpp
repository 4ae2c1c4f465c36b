/*
 * Builds the guild's main page from an info object: name, level, members, experience, notice,
 * recent events and the buttons that lead to the guild's other pages. create is the way in, since
 * it sets the atlas and the data before initUI reads them. initUI builds the layout table, which
 * fills the handles, then copies the player's rank and the guild's id into the shared game data
 * and writes the texts. After that the taps open pages or show a notice, and updateNotice rewrites
 * the notice from the shared data.
 */
#include "lumo/ui/displays/family/FamilyContent.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyShared.h"

#include "engine/display/Image.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/banghui/BangEvent.h"
#include "lumo/net/data/banghui/BanghuiOpenInfo.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/data/MessageDataManager.h"
#include "lumo/ui/displays/family/FamilyCurLevelInfo.h"
#include "lumo/ui/displays/family/FamilyDataManager.h"
#include "lumo/ui/displays/family/FamilyModifyNoticePopWindow.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::family {

namespace {

using namespace components::layout::vocabulary;
using fonts::FontSize;

using game::handlers::GameHandle;

// False while no settings are loaded. It decides whether the chuangguan button gets a row at all;
// onZhanLiPin tests the same switch, but at the tap.
bool btdz(const Ctx&) { return game::GlobalVars::setting && game::GlobalVars::setting->openBTDZ; }



}

// Rows in the order they are added; pieces measured before they are drawn beneath others go
// `below` them: the info band under everything, the events frame under the chat button, the
// event columns under their title.
const components::layout::Row<FamilyContent> FamilyContent::kLayout[] = {
    { .name = "nameBg", .region = "family_name_bg", .x = wholeCentred, .y = 100, .bind = to<&FamilyContent::_familyNameBg> },
    { .name = "levelBg", .region = "family_level_bg",
        .x = leftOf("nameBg", -10),
        .y = centreY("nameBg"),
        .bind = to<&FamilyContent::_familyLevelBg> },
    { .name = "level", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0xFFFF66, .bold = true,
        .width = widthOf("levelBg"), .height = heightOf("levelBg"),
        .x = alignLeft("levelBg"), .y = alignTop("levelBg"),
        .bind = to<&FamilyContent::_familyLevelTf> },
    { .name = "name", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0xFFFFFE,
        .width = widthOf("nameBg"), .height = heightOf("nameBg"),
        .x = alignLeft("nameBg"), .y = alignTop("nameBg", -5),
        .bind = to<&FamilyContent::_familyNameTf> },
    { .name = "infoBg", .region = "family_info_bg", .x = wholeCentred,
        .y = below("nameBg", -20), .below = "nameBg",
        .bind = to<&FamilyContent::_familyInfoBg> },
    { .name = "leftCloud", .region = "left_up_yun", .x = alignLeft("infoBg"),
        .y = alignTop("infoBg") },
    { .name = "rightCloud", .region = "right_up_yun",
        .x = alignRight("infoBg"),
        .y = alignTop("infoBg") },
    { .name = "noticeBg", .region = "family_notice_bg", .scaleY = [](const Ctx& c) { return 1.1 * c.u; }, .x = wholeCentred,
        .y = alignBottom("infoBg", -10),
        .touchable = true, .bind = to<&FamilyContent::_familyNoticeBg> },
    { .name = "members", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "left", .vAlign = "bottom",
        .width = [](const Ctx& c) { return c["noticeBg"].width() * 0.5 - 30 * c.u; }, .height = 45,
        .x = alignLeft("noticeBg", 30), .y = alignTop("noticeBg", -45),
        .bind = to<&FamilyContent::_familyRenShuTf> },
    { .name = "exp", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "left", .vAlign = "bottom",
        .width = [](const Ctx& c) { return c["noticeBg"].width() * 0.5 + 50 * c.u; }, .height = 45,
        .x = rightOf("members"), .y = alignTop("members"),
        .bind = to<&FamilyContent::_familyExpTf> },
    { .name = "notice", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x000000, .hAlign = "left", .vAlign = "top",
        .width = widthOf("noticeBg"), .height = heightOf("noticeBg"),
        .x = alignLeft("noticeBg"), .y = alignTop("noticeBg"),
        .bind = to<&FamilyContent::_familyNoticeTf> },
    { .name = "jianshe", .kind = Kind::Button, .region = "btn_jianshe_click", .down = "btn_jianshe_clicked", .x = wholeCentred,
        .y = components::layout::wholeHalves(centredBy(-85)),
        .tap = &FamilyContent::onJianShe, .bind = to<&FamilyContent::_jiansheBtn> },
    { .name = "zhanzheng", .kind = Kind::Button, .region = "btn_zhanzheng_click", .down = "btn_zhanzheng_clicked", .x = 20,
        .y = alignTop("jianshe", 20), .tap = &FamilyContent::onZhanZheng,
        .bind = to<&FamilyContent::_zhanzhengBtn> },
    { .name = "caiquan", .kind = Kind::Button, .region = "btn_caiquan_click", .down = "btn_caiquan_clicked",
        .x = rightOf("jianshe", 10),
        .y = alignTop("jianshe", 30), .tap = &FamilyContent::onCaiQuan,
        .bind = to<&FamilyContent::_caiquanBtn> },
    // Beside the contest rather than 20 into the construction's top, where it also covered the
    // notice's foot.
    { .name = "chuangguan", .kind = Kind::Button, .region = "btn_chuangguan_click", .down = "btn_chuangguan_clicked",
        .x = rightOf("caiquan", 10), .y = alignTop("jianshe"), .when = btdz,
        .tap = &FamilyContent::onChuangGuan, .bind = to<&FamilyContent::_chuangGuanBtn> },
    { .name = "guanliBg", .region = "family_guanli_bg", .x = wholeCentred, .y = alignTop("jianshe", 215),
        .bind = to<&FamilyContent::_guanLiBg> },
    { .name = "liaotian", .kind = Kind::Button, .region = "btn_liaotian_click", .down = "btn_liaotian_clicked", .x = wholeCentred,
        .y = alignTop("guanliBg", 5), .tap = &FamilyContent::onLiaoTian,
        .bind = to<&FamilyContent::_liaotianBtn> },
    { .name = "dynamicBg", .region = "family_dynamic_info_bg1", .width = widthOf("guanliBg"),
        .x = wholeCentred, .y = below("liaotian"), .below = "liaotian",
        .bind = to<&FamilyContent::_familyDynamicBg> },
    { .name = "chengyuan", .kind = Kind::Button, .region = "btn_chengyuan_click", .down = "btn_chengyuan_clicked",
        .x = leftOf("liaotian", 20),
        .y = alignTop("liaotian"), .tap = &FamilyContent::onChengYuan,
        .bind = to<&FamilyContent::_chengyuanBtn> },
    { .name = "guanli", .kind = Kind::Button, .region = "btn_guanli_click", .down = "btn_guanli_clicked",
        .x = leftOf("chengyuan", 20),
        .y = alignTop("liaotian"), .tap = &FamilyContent::onGuanLi,
        .bind = to<&FamilyContent::_guanliBtn> },
    { .name = "paihang", .kind = Kind::Button, .region = "btn_paihang_click", .down = "btn_paihang_clicked",
        .x = rightOf("liaotian", 20),
        .y = alignTop("liaotian"), .tap = &FamilyContent::onPaiHang,
        .bind = to<&FamilyContent::_paihangBtn> },
    { .name = "zhanlipin", .kind = Kind::Button, .region = "btn_zhanlipin_click", .down = "btn_zhanlipin_clicked",
        .x = rightOf("paihang", 20),
        .y = alignTop("liaotian"), .tap = &FamilyContent::onZhanLiPin,
        .bind = to<&FamilyContent::_zhanlipinBtn> },
    { .name = "dynamicTitle", .region = "family_dynamic_info_title", .x = wholeCentred,
        .y = alignTop("dynamicBg", 20), .bind = to<&FamilyContent::_familyDynamicTitle> },
    { .name = "dynamicBg1", .region = "family_dynamic_info_bg", .x = wholeCentred,
        .y = below("dynamicTitle", -10), .below = "dynamicTitle",
        .bind = to<&FamilyContent::_familyDynamicBg1> },
    { .name = "events", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0x000000, .hAlign = "left", .vAlign = "top",
        .width = widthOf("dynamicBg1", -140),
        .height = heightOf("dynamicBg1", -20),
        .x = alignLeft("dynamicBg1", 10), .y = alignTop("dynamicBg1", 10),
        .below = "dynamicTitle", .bind = to<&FamilyContent::_familyDynamicInfo> },
    { .name = "ages", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0x000000, .hAlign = "left", .vAlign = "top",
        .width = 120, .height = heightOf("dynamicBg1", -20),
        .x = rightOf("events", 10),
        .y = alignTop("dynamicBg1", 10), .below = "dynamicTitle",
        .bind = to<&FamilyContent::_timeColumn> },
};

// Returns a page that is already built, so the caller only has to add it to its parent.
runtime::Ref<FamilyContent> FamilyContent::create(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
    const runtime::Ref<net::data::banghui::BanghuiOpenInfo>& data)
{
    auto content = runtime::make<FamilyContent>();
    content->_atlas = atlas;
    // Null data becomes a default object, so the other methods can read _data without a check.
    content->_data = data ? data : runtime::make<net::data::banghui::BanghuiOpenInfo>();
    content->initUI();
    return content;
}

// The handles are tested before use because a row that was not built leaves its handle empty.
// Missing game data does not stop the page: the texts that come from _data are written anyway.
void FamilyContent::initUI()
{
    // Has to come first, as the steps after it work on the handles this call binds.
    components::layout::build(*this, kLayout, { .atlas = _atlas });
    auto& hub = GameHandle::getInstance();
    // Null when the hub, its data or the family manager is absent; the uses below allow for that.
    auto* manager = hub && hub->data() ? hub->data()->familyData.get() : nullptr;
    // Only rank 1 gets the listener, so for other members a tap on the notice does not open the
    // edit window.
    if (_data->myrank == 1 && _familyNoticeBg)
        _familyNoticeBg->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &FamilyContent::onClickNoticeHandler));
    if (manager)
        manager->myRank = _data->myrank;
    // Shared with code outside this page, and overwritten each time a guild page is built.
    if (hub && hub->data())
        hub->data()->familyId = _data->banghui_id;
    // The level's limits come from the manager. Without one, a default object stands in, so the
    // two texts below still have a maximum to print.
    auto level = manager ? manager->getCurLevelFamilyInfoByCurFamilyLevel(_data->level) : runtime::make<FamilyCurLevelInfo>();

    if (_familyLevelTf)
        _familyLevelTf->setText(std::to_string(_data->level));
    if (_familyNameTf)
        _familyNameTf->setText(_data->name.value_or(""));
    // With 12 members and a limit of 30 this reads "人数：12/30"; the experience line is built in the
    // same way.
    if (_familyRenShuTf)
        _familyRenShuTf->setText("人数：" + std::to_string(_data->memberCount) + "/" + std::to_string(level->maxMemmber));
    if (_familyExpTf)
        _familyExpTf->setText("经验：" + std::to_string(_data->exp) + "/" + std::to_string(level->exp));
    if (_familyNoticeTf) {
        const std::string notice = _data->notice.value_or("");
        // The prefix goes only before a notice that has text. Null and empty both show the
        // default, which is set as it is.
        _familyNoticeTf->setText(notice.empty() ? std::string(DEFAULT_NOTICE) : "联盟公告：" + notice);
    }
    showEvents();
}

// Writes the newest state of both columns from _data->events, taken in the order they are stored.
// The text of an event needs the manager, and the two fields only make sense together, so if one
// of the three is missing neither column is touched.
void FamilyContent::showEvents()
{
    auto& hub = GameHandle::getInstance();
    auto* manager = hub && hub->data() ? hub->data()->familyData.get() : nullptr;
    if (!manager || !_familyDynamicInfo || !_timeColumn)
        return;
    // Both strings grow by one line end per event, which keeps an age level with its description.
    // A description that takes up more than one line would push the later ages out of step.
    std::string descriptions, ages;
    size_t shown = 0;
    for (const auto& event : _data->events) {
        // Counts the events shown, not those visited. With a limit of 3, the list A, null, B, C, D
        // would show A, B and C, because the null is passed over before the count goes up.
        if (shown == MAX_EVENTS)
            break;
        if (!event)
            continue;
        ++shown;
        // The manager returns one string for the whole event; splitEvent parts it into the text
        // and the age for the two columns.
        auto [description, age] = FamilyDataManager::splitEvent(manager->getFamilyEventStr(*event));
        descriptions += description + "\n";
        ages += age + "\n";
    }
    // Replaces the old text, so a repeated call does not add lines twice, and an empty event list
    // clears both columns.
    _familyDynamicInfo->setText(descriptions);
    _timeColumn->setText(ages);
}

// Takes the notice from the shared manager's curNotice, not from _data, which still holds the
// notice the page was created with.
void FamilyContent::updateNotice()
{
    auto& hub = GameHandle::getInstance();
    if (!_familyNoticeTf || !hub || !hub->data())
        return;
    _familyNoticeTf->setText("联盟公告：" + hub->data()->familyData->curNotice.value_or(""));
}

// Finds a button by the name its layout row has. A known name can still give an empty handle, as
// "chuangguan" does when its row was left out.
const components::layout::Handle<components::VQButton>& FamilyContent::button(const std::string& name) const
{
    // Static, because the function returns a reference and an unknown name needs an empty handle
    // that lives on after the call.
    static const components::layout::Handle<components::VQButton> none;
    // Holds pointers to the member handles, so the caller gets the page's own handle and not a
    // copy. A new button needs an entry here as well as a layout row, or it cannot be found by
    // name.
    const std::pair<const char*, const Handle<components::VQButton>*> buttons[] = {
        { "jianshe", &_jiansheBtn }, { "chuangguan", &_chuangGuanBtn }, { "zhanzheng", &_zhanzhengBtn },
        { "caiquan", &_caiquanBtn }, { "guanli", &_guanliBtn }, { "chengyuan", &_chengyuanBtn },
        { "liaotian", &_liaotianBtn }, { "paihang", &_paihangBtn }, { "zhanlipin", &_zhanlipinBtn },
    };
    for (auto& [key, handle] : buttons)
        if (name == key)
            return *handle;
    return none;
}

void FamilyContent::onChuangGuan() { openPage("0513"); }
void FamilyContent::onJianShe() { openPage("0511"); }
// Opens no page; the tap is answered with a notice that the feature is not open yet.
void FamilyContent::onZhanZheng() { systemNotice("暂未开放敬请期待"); }

void FamilyContent::onCaiQuan()
{
    // The button is there at every level and the limit is applied at the tap: level 1 gets the
    // notice, level 2 opens the page. The level is the one the page was created with.
    if (_data->level >= 2)
        openPage("0512");
    else
        systemNotice("2级联盟开启");
}

void FamilyContent::onGuanLi() { openPage("0508"); }
void FamilyContent::onChengYuan() { openPage("0510"); }

void FamilyContent::onLiaoTian()
{
    auto& hub = GameHandle::getInstance();
    // Set before the page opens, so that the chat page can find the chosen index when it is built.
    // Without message data the page opens all the same and the index stays untouched.
    if (hub && hub->data() && hub->data()->msgData)
        hub->data()->msgData->chatIndex = 1;
    openPage("0110");
}

void FamilyContent::onPaiHang() { openPage("0509"); }

void FamilyContent::onZhanLiPin()
{
    // This button has no condition in the layout, so it also shows while the switch is off; the
    // tap then gets the notice. Missing settings count as off.
    if (game::GlobalVars::setting && game::GlobalVars::setting->openBTDZ)
        openPage("0516");
    else
        systemNotice("暂未开放敬请期待");
}

// Runs for every phase of a touch on the notice's background, though it acts on just one of them.
void FamilyContent::onClickNoticeHandler(engine::events::TouchEvent& event)
{
    auto* touch = _familyNoticeBg ? event.getTouch(_familyNoticeBg.get()) : nullptr;
    // Waiting for the end of the touch gives one window per tap; the begin and move phases would
    // otherwise open more. A null touch means that the event holds none for this image.
    if (!touch || touch->phase() != engine::events::TouchPhase::ENDED)
        return;
    // A new window is made for each tap, and the popup manager takes it from here; this page keeps
    // no handle to it.
    common::VQPopUpManager::addPopUp(runtime::make<FamilyModifyNoticePopWindow>(), true);
}

void FamilyContent::dispose()
{
    // The tree owns every part; the handles read as null once it lets them go.
    engine::display::Sprite::dispose();
}

}

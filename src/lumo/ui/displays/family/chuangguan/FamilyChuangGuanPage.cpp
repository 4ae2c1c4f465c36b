/*
 * Runs the guild challenge page, which changes its view with the phase the server reports.
 * `initUI` builds the fixed parts and asks for the war's state; each answer then picks a view: the
 * sign-up group (also used for watching and claiming), the preparation panel or the over view.
 * Views are groups built on demand from their own tables and placed against the fixed parts
 * through `_fixed`, so `kLayout` must be built before them. Button taps mostly just send a
 * request, and the matching handler shows the result. Events that come with the state answers
 * gather in one log.
 */
#include "lumo/ui/displays/family/chuangguan/FamilyChuangGuanPage.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/data/banghui/BangEvent.h"
#include "lumo/net/data/banghui/BangWarJoinStatus.h"
#include "lumo/net/data/banghui/BangWarLingStatus.h"
#include "lumo/net/data/banghui/BangWarPrize.h"
#include "lumo/net/data/banghui/BangWarPrizeStatus.h"
#include "lumo/net/data/banghui/BangWarRankList.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyDataManager.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/displays/family/chuangguan/ChallengeShared.h"
#include "lumo/ui/displays/family/chuangguan/FamilyGuanZhanAndLingJiangPopWindow.h"
#include "lumo/ui/displays/family/chuangguan/FamilyZhanKuangPopWindow.h"
#include "lumo/ui/displays/family/familyFight/FFFightPage.h"
#include "lumo/ui/displays/family/familyFight/FFFightReport.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toplevel/Lang.h"

namespace lumo::ui::displays::family::chuangguan {

using game::dataCenter::ClientDataType;
using net::data::banghui::BangWarLingStatus;

namespace {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using Page = FamilyChuangGuanPage;


// The sign-up button's skins by view type; other types keep the skins they have.
struct SignUpLook {
    int32_t type;
    const char* up;
    const char* down;
};
// Searched by `updateBtn`; a new view type that needs its own button look gets a line here.
constexpr SignUpLook SIGN_UP_LOOKS[] = {
    { Page::TYPE_BAOMING, "btn_baoming_click", "btn_baoming_clicked" },
    { Page::TYPE_GUANZHAN, "btn_guanzhan_click", "btn_guanzhan_clicked" },
    { Page::TYPE_LINGJIAG, "btn_lingjiang_click", "btn_lingjiang_clicked" },
};

// Removes a view's group with all its children and clears the handle, so calling it again, or
// before the group was built, does nothing.
void removeGroup(components::layout::Handle<engine::display::Sprite>& holder)
{
    if (holder)
        holder->removeFromParent(true);
    holder = nullptr;
}

}

// Rows are placed from rows above them, so their order matters. The two log columns share the
// width of "info1": for a width of 500 the events take 10 to 390 and the ages 400 to 500, measured
// from its left edge. "leftYun" is mirrored by its negative scale, so it is moved right by its own
// width to stay on the stage.
const components::layout::Row<Page> Page::kLayout[] = {
    { .name = "bg", .region = "bg", .width = fill, .height = fillPage(130),
        .x = 0, .y = 60, .bind = to<&Page::_chuangGuanBG> },
    { .name = "title", .region = "chuangguan", .x = wholeCentred, .y = alignTop("bg", 55),
        .bind = to<&Page::_chuangGuan> },
    { .name = "desc", .kind = Kind::Text, .text = "联盟闯关，联盟实力一较高下", .size = FontSize::NORMAL, .color = 0x000000,
        .width = 400, .height = 45, .x = wholeCentred,
        .y = below("title", -25), .bind = to<&Page::_descTf> },
    { .name = "info", .region = "info_bg", .x = wholeCentred, .y = fromBottom(50),
        .bind = to<&Page::_cgInfoBG> },
    // The two anchors of the over view: placed, never shown.
    { .name = "leftYun", .region = "right_yun", .scaleX = [](const Ctx& c) { return -c.u; }, .x = [](const Ctx& c) { return c.it().width(); },
        .y = above("info", 100), .hidden = true, .bind = to<&Page::_left_huaWen> },
    { .name = "rightYun", .region = "right_yun", .x = fromRight(0),
        .y = above("info", 100), .hidden = true, .bind = to<&Page::_right_huaWen> },
    { .name = "info1", .region = "info_bg1", .x = 20, .y = alignTop("info", 10),
        .bind = to<&Page::_cgInfoBG1> },
    { .name = "zhankuang", .kind = Kind::Button, .region = "btn_zhankuang_click", .down = "btn_zhankuang_clicked",
        .x = fromRight(30), .y = alignTop("info", 30),
        .tap = &Page::onZhanKuang, .bind = to<&Page::_zhankuangBtn> },
    { .name = "events", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0x000000, .hAlign = "left", .vAlign = "top",
        .width = widthOf("info1", -120), .height = heightOf("info1"),
        .x = alignLeft("info1", 10), .y = alignTop("info1", 10),
        .bind = to<&Page::_zhankuangTf> },
    { .name = "ages", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0x000000, .hAlign = "left", .vAlign = "top",
        .width = 100, .height = heightOf("events"),
        .x = rightOf("events", 10), .y = alignTop("events"),
        .bind = to<&Page::_zhankuangTiemTf> },
    { .name = "back", .kind = Kind::Button, .region = "btn_backfamily_click", .down = "btn_backfamily_clicked",
        .x = fromRight(20), .y = alignTop("bg", 85),
        .tap = &Page::onBack, .bind = to<&Page::_backBtn> },
};

// The sign-up group of the sign-up, watch and claim views; `updateBtn` skins and places it.
const components::layout::Row<Page> Page::kBaoMing[] = {
    { .name = "group", .kind = Kind::Sprite, .bind = to<&Page::_baoMingGroup> },
    { .name = "line", .kind = Kind::Text, .text = "18:30前报名", .size = FontSize::NORMAL, .color = 0xFFD700, .width = 400, .height = 45,
        .x = wholeCentred, .y = above("info"), .parent = "group", .bind = to<&Page::_baoMingTf> },
    { .name = "button", .kind = Kind::Button, .region = "btn_baoming_click", .down = "btn_baoming_clicked", .x = wholeCentred,
        .y = above("line", 100), .parent = "group", .tap = &Page::onBaoMing,
        .bind = to<&Page::_baoMingBtn> },
};

// The names "leftYun", "rightYun" and "info" belong to `kLayout`; they are found through the
// `earlier` set given to the build.
const components::layout::Row<Page> Page::kOver[] = {
    { .name = "group", .kind = Kind::Sprite, .bind = to<&Page::_overGroup> },
    { .name = "line", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0xFFFFFE, .width = 500, .height = 45, .x = wholeCentred,
        .y = above("leftYun"), .parent = "group",
        .bind = to<&Page::_chuangGuanNumTf> },
    { .name = "tomorrow", .kind = Kind::Text, .text = "明日可再报名参战", .size = FontSize::NORMAL, .color = 0xFFD700, .width = 400,
        .height = 45, .x = wholeCentred, .y = above("info"), .parent = "group",
        .bind = to<&Page::_overDescTf> },
    { .name = "replay", .kind = Kind::Button, .region = "btn_chongbo_click", .down = "btn_chongbo_clicked", .x = 20,
        .y = alignTop("leftYun", 20), .parent = "group",
        .tap = &Page::onChongBo, .bind = to<&Page::_chongBoBtn> },
    { .name = "today", .kind = Kind::Button, .region = "btn_jinri_click", .down = "btn_jinri_clicked",
        .x = fromRight(20),
        .y = alignTop("rightYun", 20), .parent = "group",
        .tap = &Page::onJinriZhanK, .bind = to<&Page::_jinriZhanKBtn> },
};

// The over view's background, put behind everything in place of the first.
namespace {
// A log's text is lines each ended by a line break, newest first; false when one line is left.
bool dropOldestLine(std::string& log)
{
    // The search starts before the final line break, which ends the oldest line itself. For
    // "b\na\n", of size 4, it starts at index 2 and finds the break at index 1.
    const size_t end = log.empty() ? std::string::npos : log.rfind('\n', log.size() - 2);
    // The size is tested here as well because for one character `size() - 2` wraps round to a huge
    // number and the search would find a lone line break.
    if (log.size() < 2 || end == std::string::npos)
        return false;
    // Keeps the break that ends the line before: with `end` at 1, "b\na\n" becomes "b\n".
    log.resize(end + 1);
    return true;
}
// `below` puts this picture under "bg", so "bg" must still be on the page when this is built.
const components::layout::Row<Page> kOverBg[] = {
    { .name = "overBg", .region = "jieshu_bg", .width = fill,
        .height = fillPage(130), .x = 0, .y = 60, .below = "bg" },
};
}

FamilyChuangGuanPage::FamilyChuangGuanPage() : family::GuildPage(-1, ATLAS)
{
    // All handlers are registered at construction, before `initUI` sends the first request, so no
    // answer can come before its handler.
    on(ClientDataType::FAMILY_CHUANGGUAN_OPEN, &Page::onJoinStatus);
    on(ClientDataType::FAMILY_ADDBUFF_VIEW, &Page::onLingStatus);
    on(ClientDataType::FAMILY_GUANZHAN_LINGJIANG_VIEW, &Page::onPrizeStatus);
    on(ClientDataType::FAMILY_GUANZHAN_RES, &Page::onReplay);
    on(ClientDataType::FAMILY_GUANZHAN_AND_LINGJIANG, &Page::onPrize);
    on(ClientDataType::FAMILY_ZHANKONG_RES, &Page::onRankList);
    // Presses before any battle-buff record start from empty allocations.
    _buffInfoNow = runtime::make<BangWarLingStatus>();
    _buffInfo = runtime::make<BangWarLingStatus>();
    _curBuffInfo = runtime::make<BangWarLingStatus>();
}

void FamilyChuangGuanPage::initUI()
{
    // The result is kept because the tables built later place themselves by the names in it.
    _fixed = buildOnAtlas(kLayout);
    ask(&net::client::handlers::BanghuiProcessor::requestOpenWar);
}

// Takes the sign-up group and the preparation panel down while the window is still whole, then
// lets the base dispose of the rest.
void FamilyChuangGuanPage::dispose()
{
    hideBaoMingView();
    hideAddShuXingView();
    UIWindow::dispose();
}

// Turns the war's state into a view. Status 0 shows the sign-up group, 1 to 3 show the preparation
// panel in three forms, and 4 shows the sign-up group as the watch view.
void FamilyChuangGuanPage::onJoinStatus(const runtime::Ref<net::data::banghui::BangWarJoinStatus>& status)
{
    if (!status)
        return;
    // Stored before a view is shown, since `updateBtn` may read the minutes from it.
    _joinData = status;
    // Missing bonuses (no list, a short one) count as 0.
    const auto& attrs = *status->attrs;
    // The list is read by position: hp, atk, def, mp. With only two entries, def and mp become 0.
    auto bonus = [&](size_t i) { return i < attrs.size() ? attrs[i].toInt32() : 0; };
    auto now = runtime::make<BangWarLingStatus>();
    now->hp = bonus(0);
    now->atk = bonus(1);
    now->def = bonus(2);
    now->mp = bonus(3);
    now->events = status->events;
    // Replaced as a whole and before the switch, so the view shown next finds the new bonuses.
    _buffInfoNow = now;
    switch (status->status) {
    case 0:
        showBaoMingView(TYPE_BAOMING);
        break;
    case 1:
        showAddShuXingView(TYPE_ADDBUFF_VIEW);
        break;
    case 2:
        showAddShuXingView(TYPE_BUZHEN_VIEW);
        break;
    case 3:
        showAddShuXingView(TYPE_ZHUNBEIFIGHT_VIEW);
        break;
    case 4:
        showBaoMingView(TYPE_GUANZHAN);
        break;
    // An unknown status leaves the current view as it is, though its events are still logged
    // below.
    default:
        break;
    }
    setEventInfo(status->events);
}

void FamilyChuangGuanPage::onLingStatus(const runtime::Ref<BangWarLingStatus>& ling)
{
    if (!ling)
        return;
    // A separate copy, so changing the token counts of one allocation leaves the other as it was.
    _buffInfo = copyAllocation(*ling);
    _curBuffInfo = ling;
    showAddShuXingView(TYPE_ADDBUFF_VIEW);
    updateAddBuffView(*ling);
    setEventInfo(ling->events);
}

void FamilyChuangGuanPage::onPrizeStatus(const runtime::Ref<net::data::banghui::BangWarPrizeStatus>& status)
{
    if (!status)
        return;
    // Stored first, because both views below read the number of rounds from it.
    _gzData = status;
    // Only a value of 1 counts as already claimed and leads to the over view; any other value
    // offers the claim.
    if (status->prizeGained == 1)
        showOverView();
    else
        showBaoMingView(TYPE_LINGJIAG);
    setEventInfo(status->events);
}

void FamilyChuangGuanPage::onReplay(const runtime::Ref<familyFight::FFFightReport>& report)
{
    // A report without rounds opens nothing: the indicator goes and the player is told.
    if (!report || report->rounds.empty()) {
        // Ends the indicator that `onChongBo` started; the path with a report hides it in
        // `createFamilyFightView`.
        common::Loading::hideLoading();
        systemNotice("暂无战斗回放");
        return;
    }
    createFamilyFightView(report);
}

void FamilyChuangGuanPage::onPrize(const runtime::Ref<net::data::banghui::BangWarPrize>& prize)
{
    if (!prize)
        return;
    common::VQPopUpManager::addPopUp(runtime::make<FamilyGuanZhanAndLingJiangPopWindow>(prize), true);
    // Asks for the war's state again, with the same request as `initUI`, so that the answer can
    // move the page on from the claim view.
    if (auto* guild = banghui())
        guild->requestOpenWar();
}

void FamilyChuangGuanPage::onRankList(const runtime::Ref<net::data::banghui::BangWarRankList>& ranks)
{
    if (!ranks)
        return;
    // The window gets the type of the last rank button pressed, not one read from the answer;
    // pressing the other button before an answer arrives changes the type it is shown with.
    common::VQPopUpManager::addPopUp(runtime::make<FamilyZhanKuangPopWindow>(_zhankType, ranks), true);
}

// The preparation panel serves the phases before the battle: a view of sign-up, battle or
// prize follows its phase, so the panel goes with its countdown (kept, its texts lay under
// the watch button and its clock went on counting to a battle already begun).
void FamilyChuangGuanPage::showBaoMingView(int32_t type)
{
    // The old group is removed first, so each call starts from a fresh table; `updateBtn` relies
    // on that, as it moves the line and would otherwise measure from the moved place.
    hideBaoMingView();
    hideAddShuXingView();
    components::layout::build(*this, kBaoMing, { .atlas = pageAtlas(), .earlier = &_fixed });
    updateBtn(type);
}

void FamilyChuangGuanPage::hideBaoMingView()
{
    removeGroup(_baoMingGroup);
    // The text and the button went with their group, so their handles are cleared too and
    // `updateBtn` then stops at its check.
    _baoMingTf = nullptr;
    _baoMingBtn = nullptr;
}

// Fits the sign-up group to a view type: skins first, then the button's place, then the line's
// text and place. The order counts, because the button is centred by the width of its new skin,
// and the line is then moved to the button.
void FamilyChuangGuanPage::updateBtn(int32_t type)
{
    // Set before the check below, since `onBaoMing` decides by this value what a tap does.
    _baomingType = type;
    if (!_baoMingBtn || !_baoMingTf)
        return;
    const double u = ::lumo::common::Constants::uiScale();
    auto atlas = pageAtlas();
    for (const auto& look : SIGN_UP_LOOKS) {
        if (look.type != type)
            continue;
        _baoMingBtn->setDefaultSkin(components::layout::image(atlas, look.up));
        _baoMingBtn->setDownSkin(components::layout::image(atlas, look.down));
    }
    const double stageWidth = ::lumo::common::Constants::StageWidth();
    // Halves as an integer, which keeps the button on a whole pixel: 1081 - 300 = 781 gives 390.
    _baoMingBtn->setX(double(runtime::ecma::toInt32(stageWidth - _baoMingBtn->width()) >> 1));
    // Measured from the line's place in the table. With the line at 800, a button 200 high and a
    // scale of 1, the button goes to 500.
    _baoMingBtn->setY(_baoMingTf->y() - _baoMingBtn->height() - 100 * u);
    // The sign-up view ends here and keeps the table's text, its gold colour and its place under
    // the button.
    if (type != TYPE_LINGJIAG && type != TYPE_GUANZHAN)
        return;
    if (type == TYPE_LINGJIAG) {
        // With 7 rounds passed the line reads "本联盟今日闯过7关"; without a prize status it shows 0.
        _baoMingTf->setText(Lang::substitute("本联盟今日闯过{0}关", { runtime::Value(_gzData ? _gzData->round : 0) }));
    } else {
        // Before any prize status the join status's own minutes stand in.
        const int32_t minutes = _gzData ? _gzData->time : (_joinData ? _joinData->time : 0);
        _baoMingTf->setText(Lang::substitute("已开战{0}分钟", { runtime::Value(minutes) }));
    }
    _baoMingTf->setColor(0x000000);
    _baoMingTf->setY(_baoMingBtn->y() - _baoMingTf->height() + 15 * u);
    // The line reaches 15 units into the button it names: it is drawn in front, whole.
    if (_baoMingGroup)
        _baoMingGroup->setChildIndex(_baoMingTf.get(), _baoMingGroup->numChildren() - 1);
}

// Shows the day's result once the prize has been claimed. The group is rebuilt on each call so
// that the round count is current, while the background is exchanged only the first time.
void FamilyChuangGuanPage::showOverView()
{
    hideBaoMingView();
    hideAddShuXingView();
    removeGroup(_overGroup);
    // A second exchange would add another background and look for a "bg" that is already gone.
    if (!_overShown) {
        _overShown = true;
        // Built before the old background is removed, because its place in the drawing order is
        // given relative to that one.
        components::layout::build(*this, kOverBg, { .atlas = pageAtlas(), .earlier = &_fixed });
        if (_chuangGuanBG)
            _chuangGuanBG->removeFromParent(true);
        _chuangGuanBG = nullptr;
    }
    // The description belongs to the fixed parts and was black on the first background, so it is
    // recoloured for the new one.
    if (_descTf)
        _descTf->setColor(0xFFFFFE);
    components::layout::build(*this, kOver, { .atlas = pageAtlas(), .earlier = &_fixed });
    if (_chuangGuanNumTf)
        _chuangGuanNumTf->setText(Lang::substitute("本联盟今日闯过{0}关", { runtime::Value(_gzData ? _gzData->round : 0) }));
}

// Adds events to the two-column log, texts on the left and ages on the right. Each event puts one
// entry into both columns, and that pairing is what keeps an age beside its event.
void FamilyChuangGuanPage::setEventInfo(const net::data::RecordList<net::data::banghui::BangEvent>& events)
{
    auto* family = familyData();
    // Without the family data or either column nothing is logged, so one column can't grow without
    // the other.
    if (!family || !_zhankuangTf || !_zhankuangTiemTf)
        return;
    for (const auto& event : events) {
        if (!event)
            continue;
        auto [text, age] = FamilyDataManager::splitEvent(family->getFamilyEventStr(*event));
        // Each event goes on top, so the last of the list ends up first: e1 and e2 added to
        // "old\n" give "e2\ne1\nold\n".
        _zhankuangTf->setText(text + "\n" + _zhankuangTf->text());
        _zhankuangTiemTf->setText(age + "\n" + _zhankuangTiemTf->text());
    }
    // The log is never cleared and cannot scroll: lines below its frame would only run past
    // it, so the oldest go from both columns alike until the rest fit (the newest stays).
    const double frameHeight = _zhankuangTf->getBounds(_zhankuangTf.get()).height;
    // The text is measured again after each removal, as the height of a line isn't assumed.
    while (_zhankuangTf->textBounds().bottom() > frameHeight) {
        std::string events = _zhankuangTf->text();
        // Stops at the last line even if that alone is taller than the frame; without this the
        // loop would never end.
        if (!dropOldestLine(events))
            break;
        _zhankuangTf->setText(events);
        std::string ages = _zhankuangTiemTf->text();
        // The ages lose their last line in the same pass, so the columns stay level.
        dropOldestLine(ages);
        _zhankuangTiemTf->setText(ages);
    }
}

std::string FamilyChuangGuanPage::eventText() const { return _zhankuangTf ? _zhankuangTf->text() : ""; }
std::string FamilyChuangGuanPage::eventAges() const { return _zhankuangTiemTf ? _zhankuangTiemTf->text() : ""; }

// Opens the fight page and hands it the report; the caller has already made sure that the report
// has rounds.
void FamilyChuangGuanPage::createFamilyFightView(const runtime::Ref<familyFight::FFFightReport>& report)
{
    common::Loading::hideLoading();
    // The page must be opened before it is looked up on the stage. If there is no hub or the page
    // isn't found there, the report is dropped.
    openPage("0515");
    if (auto fight = hub() ? hub()->getUiFromStage<familyFight::FFFightPage>() : nullptr)
        fight->setData("", runtime::Value(report));
}

void FamilyChuangGuanPage::onZhanKuang()
{
    // Remembered for `onRankList`, which passes it to the window; it must match the number sent in
    // the request.
    _zhankType = 1;
    if (auto* guild = banghui())
        guild->requestViewWarRank(1);
}

void FamilyChuangGuanPage::onJinriZhanK()
{
    // The same request as in `onZhanKuang`, with type 0 in place of 1.
    _zhankType = 0;
    if (auto* guild = banghui())
        guild->requestViewWarRank(0);
}

void FamilyChuangGuanPage::onChongBo()
{
    // Shown before the request and taken away when `onReplay` handles the answer, with or without
    // a report to play.
    common::Loading::showLoading(10, "");
    if (auto* guild = banghui())
        guild->requestWatchWarReplay();
}

// One button serves three views, so the tap follows the type `updateBtn` last stored.
void FamilyChuangGuanPage::onBaoMing()
{
    auto* guild = banghui();
    switch (_baomingType) {
    case TYPE_BAOMING:
        if (guild)
            guild->requestJoinWar();
        // Signing up moves on to the preparation panel at once; the other two cases leave the view
        // alone until an answer comes.
        showAddShuXingView(TYPE_ADDBUFF_VIEW);
        break;
    case TYPE_GUANZHAN:
        // Watching the battle uses the same path as the replay button of the over view, loading
        // indicator included.
        onChongBo();
        break;
    case TYPE_LINGJIAG:
        // The answer arrives in `onPrize`, which shows the prize and refreshes the state.
        if (guild)
            guild->requestGainWarPrize();
        break;
    default:
        break;
    }
}

}

// The challenge page's preparation panel: the battle buffs bought with challenge tokens, the
// leader's member order and the countdown of the ready phase.
#include "lumo/ui/displays/family/chuangguan/FamilyChuangGuanPage.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/data/banghui/BangWarJoinStatus.h"
#include "lumo/net/data/banghui/BangWarLingStatus.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/displays/family/FamilyDataManager.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/displays/family/chuangguan/ChallengeShared.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::family::chuangguan {

using net::data::banghui::BangWarLingStatus;

namespace {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using Page = FamilyChuangGuanPage;

// These numbers select a member in field() and match the button order of attributeButton, so a
// change here has to be made in both places.
constexpr int32_t HP = 0, ATK = 1, DEF = 2, MP = 3;

// Reads the phase through the public accessor, since a free function has no access to _panelType.
int32_t type(const Ctx& c) { return c.owner<Page>().panelType(); }
// Gives 0 while the token row's background is not bound. kPanel lists descsp, whose make builds
// that background, ahead of the phase and fightTime rows that measure it.
double lingHeight(const Ctx& c) { return c.owner<Page>().tokenRowBg() ? c.owner<Page>().tokenRowBg()->height() : 0; }

// Returns a reference so that addBuff can raise the member in place. Any attribute other than HP,
// ATK or DEF lands on mp.
int32_t& field(BangWarLingStatus& info, int32_t attribute)
{
    switch (attribute) {
    case HP:
        return info.hp;
    case ATK:
        return info.atk;
    case DEF:
        return info.def;
    default:
        return info.mp;
    }
}

// A missing data center or bag counts as 0 tokens, which makes addBuff refuse the press with its
// "used up" notice.
int32_t heldTokens()
{
    const auto& data = components::VQToolkitControl::center();
    return data && data->bagData ? data->bagData->getItemCount(tokenItemId()) : 0;
}

// The text starts as a bare "0"; the percent sign comes with the first updateAddBuffView, which
// the buff phase does not get from showAddShuXingView itself.
runtime::Ref<engine::display::DisplayObject> label(const char* icon) { return bonusLabel(icon, "0"); }

}

// The panel's common part; the rows of the phase follow in a table of their own.
const components::layout::Row<Page> Page::kPanel[] = {
    { .name = "group", .kind = Kind::Sprite, .bind = to<&Page::_panel> },
    { .name = "timeBg", .region = "timebg", .x = wholeCentred,
        .y = below("desc", 100),
        .parent = "group", .bind = to<&Page::_startFightTimeBg> },
    { .name = "time19", .region = "time19", .x = wholeCentred, .y = alignTop("timeBg", 5), .parent = "group",
        .when = [](const Ctx& c) { return type(c) == Page::TYPE_BUZHEN_VIEW; }, .bind = to<&Page::_startFightTime> },
    { .name = "time20", .region = "time20", .x = wholeCentred, .y = alignTop("timeBg", 5), .parent = "group",
        .when = [](const Ctx& c) { return type(c) != Page::TYPE_BUZHEN_VIEW; }, .bind = to<&Page::_startFightTime> },
    { .name = "descsp", .kind = Kind::Custom, .x = wholeCentred, .y = alignTop("timeBg", 70), .parent = "group",
        .bind = to<&Page::_descsp>, .make = [](Page& p, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> { return p.getLingDesc(); } },
    { .name = "phase", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0xFF0000, .width = 450, .height = lingHeight,
        .x = wholeCentred, .y = below("descsp", 20), .parent = "group", .bind = to<&Page::_buzhenDescTf> },
    // Four buttons 30u apart, centred as a group of equal widths.
    { .name = "xue", .kind = Kind::Button, .region = "btn_xue_click", .down = "btn_xue_clicked",
        .x = [](const Ctx& c) { return double(runtime::ecma::toInt32(c.W - (90 * c.u + 4 * c.it().width())) >> 1); },
        .y = below("descsp", 30), .parent = "group", .hidden = true, .tap = &Page::onXue,
        .bind = to<&Page::_xueBtn> },
    { .name = "gong", .kind = Kind::Button, .region = "btn_gong_click", .down = "btn_gong_clicked",
        .x = rightOf("xue", 30), .y = alignTop("xue"), .parent = "group",
        .hidden = true, .tap = &Page::onGong, .bind = to<&Page::_gongBtn> },
    { .name = "fang", .kind = Kind::Button, .region = "btn_fang_click", .down = "btn_fang_clicked",
        .x = rightOf("gong", 30), .y = alignTop("xue"), .parent = "group",
        .hidden = true, .tap = &Page::onFang, .bind = to<&Page::_fangBtn> },
    { .name = "cha", .kind = Kind::Button, .region = "btn_cha_click", .down = "btn_cha_clicked",
        .x = rightOf("fang", 30), .y = alignTop("xue"), .parent = "group",
        .hidden = true, .tap = &Page::onCha, .bind = to<&Page::_chaBtn> },
    { .name = "xueLabel", .kind = Kind::Custom, .x = alignLeft("xue", 20),
        .y = below("xue"), .parent = "group", .bind = to<&Page::_xueLabel>,
        .make = [](Page&, const Ctx&) { return label("hp+"); } },
    { .name = "gongLabel", .kind = Kind::Custom, .x = alignLeft("gong", 20),
        .y = below("gong"), .parent = "group", .bind = to<&Page::_gongLabel>,
        .make = [](Page&, const Ctx&) { return label("attack+"); } },
    { .name = "fangLabel", .kind = Kind::Custom, .x = alignLeft("fang", 20),
        .y = below("fang"), .parent = "group", .bind = to<&Page::_fangLabel>,
        .make = [](Page&, const Ctx&) { return label("define+"); } },
    { .name = "chaLabel", .kind = Kind::Custom, .x = alignLeft("cha", 20),
        .y = below("cha"), .parent = "group", .bind = to<&Page::_chaLabel>,
        .make = [](Page&, const Ctx&) { return label("mp+"); } },
    // The ready phase's countdown.
    { .name = "fightTime", .kind = Kind::Text, .size = FontSize::H1, .color = 0xFFFFFE, .width = 450,
        .height = [](const Ctx& c) { return lingHeight(c) + 20; }, .x = wholeCentred,
        .y = above("info", 20), .parent = "group",
        .when = [](const Ctx& c) { return type(c) == Page::TYPE_ZHUNBEIFIGHT_VIEW; }, .bind = to<&Page::_zbFightTimeTf> },
    // The member order phase's button, offered to everyone; the press checks the post.
    { .name = "buzhen", .kind = Kind::Button, .region = "btn_buzhen_click", .down = "btn_buzhen_clicked", .x = wholeCentred,
        .y = above("info", 10), .parent = "group",
        .when = [](const Ctx& c) { return type(c) == Page::TYPE_BUZHEN_VIEW; }, .tap = &Page::onBuZhen, .bind = to<&Page::_buzhenBtn> },
    // The buff phase's cancel and confirm, hidden until the first accepted press.
    { .name = "cacel", .kind = Kind::Button, .region = "btn_fangqi_click1", .down = "btn_fangqi_click2", .icon = "btn_fangqi_click",
        .downIcon = "btn_fangqi_clicked", .x = leftOfShare(0.5, 1, 50),
        .y = above("info", 10), .parent = "group",
        .when = [](const Ctx& c) { return type(c) == Page::TYPE_ADDBUFF_VIEW; }, .hidden = true, .tap = &Page::onCacel,
        .bind = to<&Page::_cacelBtn> },
    { .name = "sure", .kind = Kind::Button, .region = "btn_queding_click1", .down = "btn_queding_click2", .icon = "btn_queding_click",
        .downIcon = "btn_queding_clicked", .x = share(0.5, 1, 50),
        .y = alignTop("cacel"), .parent = "group",
        .when = [](const Ctx& c) { return type(c) == Page::TYPE_ADDBUFF_VIEW; }, .hidden = true, .tap = &Page::onSure,
        .bind = to<&Page::_sureBtn> },
};

// The token row: icon, count and description; the background is measured, never shown.
const components::layout::Row<Page> Page::kLing[] = {
    { .name = "ling", .region = "ling", .x = 0, .y = 0, .bind = to<&Page::_lingIcon> },
    { .name = "lingBg", .region = "lingbg", .x = -5,
        .y = [](const Ctx& c) { return double(runtime::ecma::toInt32(c["ling"].y() + c["ling"].height() - c.it().height()) >> 1); },
        .hidden = true, .bind = to<&Page::_lingIconBg> },
    { .name = "count", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0xFFD700, .hAlign = "left", .vAlign = "bottom", .width = 60,
        .height = heightOf("lingBg"), .x = rightOf("ling"),
        .y = alignTop("lingBg"), .bind = to<&Page::_lingNumTf> },
    { .name = "desc", .kind = Kind::Text, .text = "使用参战令（冒险可得）加成属性", .size = FontSize::LITTLE_SMALL, .color = 0x000000,
        .hAlign = "left", .vAlign = "bottom", .width = 450, .height = heightOf("lingBg"),
        .x = rightOf("count"), .y = alignTop("count"),
        .bind = to<&Page::_lingDescTf> },
};

runtime::Ref<engine::display::Sprite> FamilyChuangGuanPage::getLingDesc()
{
    auto row = runtime::make<engine::display::Sprite>();
    // The row is the root, so positions are relative to it. With an icon 60 high and a background
    // 40 high, the background's y is (0 + 60 - 40) >> 1 = 10, and the count and description take
    // their y and height from it.
    components::layout::build(*this, kLing, { .atlas = getAtlas(ATLAS), .root = row.get() });
    // Comes after the build because the count's text field is bound only then; earlier, the number
    // would be stored but not shown on this row.
    showTokens(heldTokens());
    return row;
}

void FamilyChuangGuanPage::showTokens(int32_t count)
{
    // Stored even when there is no text field, because addBuff works from this number and not from
    // the text.
    _lingCount = count;
    if (_lingNumTf)
        _lingNumTf->setText(std::to_string(count));
}

// Replaces whatever view is up with the panel for the given phase. The order and ready phases read
// _buffInfoNow without a test, so it must be set before either is requested.
void FamilyChuangGuanPage::showAddShuXingView(int32_t type)
{
    hideBaoMingView();
    hideAddShuXingView();
    // Has to follow hideAddShuXingView, which resets the phase to 0, and come before the build,
    // whose row conditions read it.
    _panelType = type;
    // The four attribute buttons are centred as a block: with W = 720, u = 1 and buttons 100 wide,
    // the first x is (720 - (90 + 400)) >> 1 = 115, the others follow at 245, 375 and 505, and 115
    // is left on the right.
    components::layout::build(*this, kPanel, { .atlas = getAtlas(ATLAS), .earlier = &_fixed });
    auto* family = familyData();
    // Affects only the wording in this method; the right to open the order page is tested in
    // onBuZhen. Without family data the player counts as an ordinary member.
    const bool leader = family && family->myRank == family->MEMBER_POST_ZUZHANG;
    switch (type) {
    case TYPE_ZHUNBEIFIGHT_VIEW:
        if (_buzhenDescTf)
            _buzhenDescTf->setText("布阵结束，准备战斗");
        // Writes the starting time in the getFormatTimeCn2 form; later updates from the countdown
        // use getFormatTime. Without join data it shows the text for 0.
        if (_zbFightTimeTf)
            _zbFightTimeTf->setText(::lumo::common::VQUtil::getFormatTimeCn2(_joinData ? _joinData->time : 0));
        startCountdown();
        updateAddBuffView(*_buffInfoNow);
        break;
    case TYPE_BUZHEN_VIEW:
        if (_buzhenDescTf)
            _buzhenDescTf->setText(leader ? "你可以对报名的队伍进行布阵" : "盟主正在布阵，请等待参战");
        updateAddBuffView(*_buffInfoNow);
        break;
    // The attribute buttons are built hidden in all phases and revealed here alone, so the order
    // and ready phases show the percentages without a way to change them. Confirm and cancel stay
    // hidden until addBuff accepts a press.
    default:
        for (auto* button : { _xueBtn.get(), _gongBtn.get(), _fangBtn.get(), _chaBtn.get() })
            if (button)
                button->setVisible(true);
        break;
    }
}

void FamilyChuangGuanPage::hideAddShuXingView()
{
    // Stopped first so that no tick of the old phase runs on while its text field is taken down or
    // a new panel is built.
    _countdown.stop();
    if (_panel)
        _panel->removeFromParent(true);
    // Clearing the handle makes a second call skip the removal.
    _panel = nullptr;
    _panelType = 0;
}

// Shows the given values without storing them, so callers may pass the current buffs, the working
// copy or the baseline. An hp of 3 appears as "3%"; labels that are not bound are skipped.
void FamilyChuangGuanPage::updateAddBuffView(const BangWarLingStatus& info)
{
    const std::pair<components::VQIconLabel*, int32_t> labels[] = {
        { _xueLabel.get(), info.hp }, { _gongLabel.get(), info.atk }, { _fangLabel.get(), info.def }, { _chaLabel.get(), info.mp } };
    for (auto [shown, value] : labels)
        if (shown)
            shown->setText(std::to_string(value) + "%");
}

void FamilyChuangGuanPage::startCountdown()
{
    // The settings and both callbacks are put in place before start, so the countdown never begins
    // with those of an earlier run missing.
    _countdown.carry = true;
    _countdown.show = [this](int32_t seconds) {
        if (_zbFightTimeTf)
            _zbFightTimeTf->setText(::lumo::common::VQUtil::getFormatTime(seconds));
    };
    _countdown.done = [this] {
        if (_zbFightTimeTf)
            _zbFightTimeTf->setText("已开战");
    };
    // Missing join data or a time below 1 starts from 0: a time of 90 starts at 90, a time of -5
    // at 0.
    _countdown.start(_joinData && _joinData->time >= 1 ? _joinData->time : 0);
}

// The count is tested before the cap; the shown count is a running figure until the panel is
// built again from the bag.
void FamilyChuangGuanPage::addBuff(int32_t attribute)
{
    const int32_t count = _lingCount;
    // A reference into the working copy, so the increment below changes what onSure sends.
    // _curBuffInfo must be set before any attribute button can be pressed.
    auto& pending = *_curBuffInfo;
    // The cap applies to the four attributes together, not to each one.
    const int32_t sum = pending.hp + pending.mp + pending.atk + pending.def;
    if (count <= 0) {
        systemNotice("参战令用完了，去冒险获得吧");
        return;
    }
    // Since a press adds exactly 1, the sum can reach the cap but not pass it. With a cap of 5 and
    // hp 3, atk 1, one more press is accepted and gives 5; the next is refused and costs no token.
    if (sum >= tokenCap()) {
        systemNotice("已达上限，不能在使用参战令了!");
        return;
    }
    // Reached only by an accepted press, so confirm and cancel appear once there is something to
    // send or undo. Showing them again on later presses changes nothing.
    for (auto* button : { _sureBtn.get(), _cacelBtn.get() })
        if (button)
            button->setVisible(true);
    field(pending, attribute) += 1;
    // Lowers the shown figure only; the bag keeps its count, which is why cancel can restore the
    // number from there.
    showTokens(count - 1);
    updateAddBuffView(pending);
}

void FamilyChuangGuanPage::onXue() { addBuff(HP); }
void FamilyChuangGuanPage::onGong() { addBuff(ATK); }
void FamilyChuangGuanPage::onFang() { addBuff(DEF); }
void FamilyChuangGuanPage::onCha() { addBuff(MP); }

// The button is visible to every member, so the post is tested at the press: the leader goes on to
// page "0514", others get a notice.
void FamilyChuangGuanPage::onBuZhen()
{
    auto* family = familyData();
    if (family && family->myRank == family->MEMBER_POST_ZUZHANG)
        openPage("0514");
    else
        systemNotice("你没有权限");
}

void FamilyChuangGuanPage::onSure()
{
    // Hidden before the request goes out, so the same choice cannot be confirmed twice; the next
    // accepted press brings both buttons back.
    for (auto* button : { _sureBtn.get(), _cacelBtn.get() })
        if (button)
            button->setVisible(false);
    // Sends the working copy's full values, not the difference from the baseline. The order is
    // atk, def, hp, mp, unlike the buttons' order, and as all four are int32_t a swap would
    // compile unnoticed.
    if (auto* guild = banghui())
        guild->requestUseLing(_curBuffInfo->atk, _curBuffInfo->def, _curBuffInfo->hp, _curBuffInfo->mp);
}

void FamilyChuangGuanPage::onCacel()
{
    // Takes a fresh copy instead of sharing the baseline, so that presses after a cancel leave
    // _buffInfo as it is.
    _curBuffInfo = copyAllocation(*_buffInfo);
    // Undoes the running figure: with 8 tokens in the bag and three presses the row shows 5, and
    // cancelling brings it back to 8.
    showTokens(heldTokens());
    for (auto* button : { _sureBtn.get(), _cacelBtn.get() })
        if (button)
            button->setVisible(false);
    updateAddBuffView(*_buffInfo);
}

const components::layout::Handle<components::VQButton>& FamilyChuangGuanPage::attributeButton(int32_t i) const
{
    // The array holds pointers to the members, so the returned reference stays valid after the
    // local array is gone.
    const components::layout::Handle<components::VQButton>* buttons[] = { &_xueBtn, &_gongBtn, &_fangBtn, &_chaBtn };
    return *buttons[i < 0 || i > 3 ? 0 : i];
}

const components::layout::Handle<components::VQIconLabel>& FamilyChuangGuanPage::attributeLabel(int32_t i) const
{
    const components::layout::Handle<components::VQIconLabel>* labels[] = { &_xueLabel, &_gongLabel, &_fangLabel, &_chaLabel };
    // An index such as -1 or 4 falls back to 0, the xue label, so the array is not read out of
    // bounds.
    return *labels[i < 0 || i > 3 ? 0 : i];
}

}

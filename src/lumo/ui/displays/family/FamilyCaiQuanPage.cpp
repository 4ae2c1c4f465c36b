/*
 * Runs the guild's rock-paper-scissors page, where one player holds the stage and others
 * challenge. The constructor subscribes four reply handlers; initUI builds the panels and texts,
 * wires the countdown and then asks for the current duel. The status reply is kept in
 * _caiquanStatus and redraws names, badges, timer, button and event lines. A tap on the throw
 * button uses that status to choose between opening a new duel and challenging the holder, and a
 * finished duel shows its result and asks for the status again. Both level badges come from one
 * row table, steered by the _badge fields that setBadge fills just before building.
 */
#include "lumo/ui/displays/family/FamilyCaiQuanPage.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/data/banghui/BangCaiquanMember.h"
#include "lumo/net/data/banghui/BangCaiquanResult.h"
#include "lumo/net/data/banghui/BangCaiquanStatus.h"
#include "lumo/net/data/banghui/BangEvent.h"
#include "lumo/net/data/banghui/BangEvents.h"
#include "lumo/net/data/banghui/BangRes.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyCaiQuanPopWindow.h"
#include "lumo/ui/displays/family/FamilyCaiQuanResultPopWindow.h"
#include "lumo/ui/displays/family/FamilyCaiQuanZhanJiPopWindow.h"
#include "lumo/ui/displays/family/FamilyDataManager.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/displays/family/FamilyText.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::family {

using ::lumo::common::Constants;
using game::dataCenter::ClientDataType;

namespace {

using namespace components::layout::vocabulary;
using fonts::FontSize;

// Indexed by the server's throw code minus one; throwName does the range check and the shift.
constexpr const char* THROWS[] = { "石头", "剪刀", "布" };


// The result may not be an object when the entry is absent; initUI checks this before reading the
// allowance.
runtime::Value duelConfig() { return ::lumo::common::dat::DatTool::getDatObj("Banghui", runtime::Value("caiquan")); }

void popUp(const runtime::Ref<engine::display::DisplayObject>& window) { common::VQPopUpManager::addPopUp(window, true); }

// The event line's parts by the duel's value: a tie, a win, or nothing.
struct DuelLine {
    // The sign is compared with the event value reduced to -1, 0 or 1. There is no row for -1, so
    // such events produce no text.
    int32_t sign;
    // Length passed to cutName for both names in the line.
    int32_t cut;
    const char* between;
    const char* after;
};
constexpr DuelLine DUEL_LINES[] = {
    { 0, 4, " 和 ", " 平局 \n" },
    { 1, 5, " 赢了 ", " 获得奖励 \n" },
};

}

// The named panels also serve as anchors for kTexts, and the bound handles are tested before use
// because a row may not have produced its object. Renaming "caiquan", "shouBg", "gongBg" or "info"
// means changing kTexts too.
const components::layout::Row<FamilyCaiQuanPage> FamilyCaiQuanPage::kLayout[] = {
    { .name = "bg", .region = "bg", .width = fill, .height = fillPage(), .x = 0, .y = 0 },
    { .name = "title", .region = "title_info_bg", .x = 0, .y = 40 },
    { .name = "tuolian", .region = "tuolian", .x = -30, .y = below("title", 70) },
    { .name = "talkBg", .region = "talk_bg", .x = fromRight(10),
        .y = alignTop("tuolian", -35) },
    { .name = "talk", .kind = Kind::Text, .text = "来玩个游戏，我来当裁判赢了就有奖励哦！", .size = FontSize::NORMAL, .color = 0x43281C,
        .bold = true, .width = widthOf("talkBg", -40),
        .height = heightOf("talkBg"), .x = alignLeft("talkBg", 20),
        .y = alignTop("talkBg") },
    { .name = "timeBg", .region = "timebg", .x = wholeCentred, .y = share(0.5, 1, -50) },
    { .name = "time", .kind = Kind::Text, .text = "00:00:00", .size = FontSize::H1, .color = 0xFFFFFE, .bold = true,
        .width = widthOf("timeBg"), .height = heightOf("timeBg"),
        .x = alignLeft("timeBg"), .y = alignTop("timeBg"),
        .bind = to<&FamilyCaiQuanPage::_timeTf> },
    { .name = "caiquan", .kind = Kind::Button, .region = "btn_caiquan_click", .down = "btn_caiquan_clicked",
        .disabled = "btn_caiquan_disable", .x = wholeCentred, .y = below("timeBg", 5),
        .tap = &FamilyCaiQuanPage::onCaiquan, .bind = to<&FamilyCaiQuanPage::_caiquanBtn> },
    { .name = "shouBg", .region = "namebg_shou", .x = leftOf("caiquan", -15),
        .y = alignTop("caiquan", 45), .bind = to<&FamilyCaiQuanPage::_shoubgImg> },
    { .name = "gongBg", .region = "namebg_gong", .x = rightOf("caiquan", -15),
        .y = alignTop("caiquan", 45), .bind = to<&FamilyCaiQuanPage::_gongbgimg> },
    { .name = "shou", .region = "shou", .x = alignRight("shouBg", -15),
        .y = alignTop("shouBg", 5) },
    { .name = "gong", .region = "gong", .x = alignLeft("gongBg", 15),
        .y = alignTop("gongBg", 5) },
    { .name = "infoFrame", .region = "infobg1", .width = [](const Ctx& c) { return c.unscaledWidth() * c.u - 60 * c.u; },
        .x = wholeCentred, .y = alignBottom("bg", -20) },
    { .name = "info", .region = "infobg", .x = alignLeft("infoFrame", 5),
        .y = alignTop("infoFrame", 5), .bind = to<&FamilyCaiQuanPage::_infobg> },
    { .name = "zhanji", .kind = Kind::Button, .region = "btn_zhanji_click", .down = "btn_zhanji_clicked",
        .x = fromRight(25), .y = alignTop("info", 35),
        .tap = &FamilyCaiQuanPage::onZhanji, .bind = to<&FamilyCaiQuanPage::_zhanjiBtn> },
    { .name = "back", .kind = Kind::Button, .region = "btn_backfamily_click", .down = "btn_backfamily_clicked",
        .x = fromRight(20), .y = below("title", 3),
        .tap = &FamilyCaiQuanPage::onBack, .bind = to<&FamilyCaiQuanPage::_backBtn> },
};

// Built after the panels were emptied and the allowance read.
const components::layout::Row<FamilyCaiQuanPage> FamilyCaiQuanPage::kTexts[] = {
    { .name = "count", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0xFFFFFE,
        .width = widthOf("caiquan"), .height = 45, .x = alignLeft("caiquan"), .y = below("caiquan"),
        .bind = to<&FamilyCaiQuanPage::_caiquanTf> },
    { .name = "shouName", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0xFFFFFE,
        .width = widthOf("shouBg"), .height = heightOf("shouBg"), .x = alignLeft("shouBg"), .y = alignTop("shouBg"),
        .bind = to<&FamilyCaiQuanPage::_shouNameTf> },
    // Pivot at its right edge, placed at the plate's x: the box ends at the plate's left edge.
    { .name = "gongName", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0xFFFFFE,
        .width = widthOf("gongBg"), .height = heightOf("gongBg"), .x = leftOf("gongBg"), .y = alignTop("gongBg"),
        .bind = to<&FamilyCaiQuanPage::_gongNameTf> },
    { .name = "first", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0x442E13, .hAlign = "left", .vAlign = "center",
        .width = widthOf("info"), .height = 60, .x = alignLeft("info", 10), .y = alignTop("info", 5),
        .bind = to<&FamilyCaiQuanPage::_firstInfoTf> },
    { .name = "second", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0x442E13, .hAlign = "left", .vAlign = "center",
        .width = widthOf("info"), .height = 60, .x = alignLeft("first"), .y = below("first", 5),
        .bind = to<&FamilyCaiQuanPage::_secondInfoTf> },
};

// Handlers are attached here, ahead of the request at the end of initUI, so the first status reply
// already has a receiver.
FamilyCaiQuanPage::FamilyCaiQuanPage() : GuildPage(-1, "ui2_family_caiquan_page", "ui_title")
{
    on(ClientDataType::FAMILY_CAIQUAN_ZHANJI, &FamilyCaiQuanPage::onRecords);
    on(ClientDataType::FAMILY_CAIQUAN_PRIZE, &FamilyCaiQuanPage::onResult);
    on(ClientDataType::FAMILY_CAIQUAN_OPEN, &FamilyCaiQuanPage::onStatus);
    on(ClientDataType::FAMILY_START_CAIQUAN, &FamilyCaiQuanPage::onStart);
}

void FamilyCaiQuanPage::initUI()
{
    const auto built = buildOnAtlas(kLayout);
    setgongInfo(0, 0);
    setshouInfo(0, 0);
    const runtime::Value config = duelConfig();
    if (config.isObject())
        _caiquan_count = config["info"]["caiquanCount"].toInt32();
    // The text rows measure themselves against these four objects, so they are built only when all
    // four exist. Passing the first build as earlier lets them refer to its rows by name. If one
    // is missing, the text handles stay empty and later writes are skipped.
    if (_caiquanBtn && _shoubgImg && _gongbgimg && _infobg)
        components::layout::build(*this, kTexts, { .earlier = &built });
    // Shows a used count of 0 until the status reply brings the real one, for example "0/5" and
    // then "2/5".
    if (_caiquanTf)
        _caiquanTf->setText("0/" + std::to_string(_caiquan_count));
    // Both callbacks capture this, so the countdown must be stopped before the page goes away;
    // dispose does that.
    _countdown.show = [this](int32_t seconds) {
        if (_timeTf)
            _timeTf->setText(::lumo::common::VQUtil::getFormatTime(seconds));
    };
    _countdown.done = [this] { timeUp(); };
    // Sent last, because the reply handler writes to the fields and starts the countdown prepared
    // above.
    ask(&net::client::handlers::BanghuiProcessor::requestOpenCaiquan);
}

// Runs when the countdown reaches its end. Stopping the countdown for a used-up allowance in
// onStatus keeps this from switching the button back on.
void FamilyCaiQuanPage::timeUp()
{
    if (_timeTf)
        _timeTf->setText("");
    if (_caiquanBtn)
        _caiquanBtn->setIsEnabled(true);
}

// Codes run from 1 to 3, so 2 gives THROWS[1], "剪刀". Codes such as 0 or 4 give no value, which is
// passed on to the result popup as it is.
std::optional<std::string> FamilyCaiQuanPage::throwName(int32_t code)
{
    if (code < 1 || code > int32_t(std::size(THROWS)))
        return std::nullopt;
    return std::string(THROWS[code - 1]);
}

// The first name is the member's and the second the opponent's; a missing name becomes empty text.
// The age follows the line break inside the matched row's ending.
std::string FamilyCaiQuanPage::getTextInfo(const net::data::banghui::BangEvent& event)
{
    const std::string age = FamilyDataManager::ageText(event.seconds);
    // Any positive value counts as a win, so 7 is treated like 1. A negative one matches no row
    // and yields an empty string.
    const int32_t sign = event.value > 0 ? 1 : event.value == 0 ? 0 : -1;
    for (const auto& line : DUEL_LINES) {
        if (line.sign == sign)
            return cutName(event.memberName.value_or(""), line.cut) + line.between + cutName(event.otherName.value_or(""), line.cut)
                + line.after + age;
    }
    return "";
}

// Applies a status in layers: first the running or idle duel, then the attempt count, then the
// event lines. The used-up check must come after the duel part because it overrides the button
// state and timer text set there.
void FamilyCaiQuanPage::onStatus(const runtime::Ref<net::data::banghui::BangCaiquanStatus>& status)
{
    if (!status)
        return;
    // Kept for onCaiquan, which decides from the defender's name what a tap does.
    _caiquanStatus = status;
    auto& defender = *status->defender;
    auto& attacker = *status->attacker;
    // A delay of at least one second means a duel is running; otherwise the names, badges and
    // timer are cleared and the stage is open.
    if (status->delay >= 1) {
        _countdown.start(status->delay);
        if (_shouNameTf)
            _shouNameTf->setText(defender.name.value_or(""));
        if (_gongNameTf)
            _gongNameTf->setText(attacker.name.value_or(""));
        setshouInfo(defender.vip, defender.level);
        setgongInfo(attacker.vip, attacker.level);
        // Falls back to 0 without a data center, which cannot equal a defender id that has passed
        // the > 0 test.
        const int32_t own = center() ? center()->playerId : 0;
        // A player cannot challenge their own stage: with own id 42 the button is on for defender
        // 17 and off for defender 42 or 0.
        if (_caiquanBtn)
            _caiquanBtn->setIsEnabled(defender.player_id > 0 && defender.player_id != own);
    } else {
        _countdown.stop();
        for (auto* field : { _timeTf.get(), _shouNameTf.get(), _gongNameTf.get() })
            if (field)
                field->setText("");
        if (_caiquanBtn)
            _caiquanBtn->setIsEnabled(true);
        setgongInfo(0, 0);
        setshouInfo(0, 0);
    }
    if (_caiquanTf)
        _caiquanTf->setText(std::to_string(status->caiquan_count) + "/" + std::to_string(_caiquan_count));
    // Reaching the limit counts as used up, so 5 of 5 disables the button. The timer is stopped
    // first, or its next tick would overwrite the notice.
    if (status->caiquan_count >= _caiquan_count) {
        if (_caiquanBtn)
            _caiquanBtn->setIsEnabled(false);
        _countdown.stop();
        if (_timeTf)
            _timeTf->setText("次数已用完");
    }
    // Lines are only written, never cleared.
    const auto& events = status->events;
    // The first two events fill the two lines; a null entry leaves its line as it was.
    if (!events.empty() && events[0] && _firstInfoTf)
        _firstInfoTf->setText(getTextInfo(*events[0]));
    if (events.size() >= 2 && events[1] && _secondInfoTf)
        _secondInfoTf->setText(getTextInfo(*events[1]));
}

// Answer to the start request sent by onCaiquan. A value of 1 opens the throw popup with both
// flags false, as used for a newly opened duel; other values show a refusal notice.
void FamilyCaiQuanPage::onStart(const runtime::Ref<net::data::banghui::BangRes>& res)
{
    if (!res)
        return;
    if (res->value == 1)
        popUp(runtime::make<FamilyCaiQuanPopWindow>(false, false));
    else
        systemNotice("你不能够出拳");
}

void FamilyCaiQuanPage::onResult(const runtime::Ref<net::data::banghui::BangCaiquanResult>& result)
{
    if (!result)
        return;
    const auto mine = throwName(result->my_chuquan), theirs = throwName(result->other_chuquan);
    // A tie opens the throw popup again, with the second flag true only in this case. It returns
    // without asking for a status and keeps _caiquanStatus, since the duel is not settled.
    if (result->win == 0) {
        popUp(runtime::make<FamilyCaiQuanPopWindow>(true, true));
        return;
    }
    if (result->win == 1) {
        // The duel is over, so the stored defender is dropped at once. Until the next status
        // arrives, a tap asks to start a new duel.
        _caiquanStatus = nullptr;
        const runtime::Value config = duelConfig();
        const int32_t prizeItem = config["info"]["prizeItemId"].toInt32();
        // Keeps the prize key within "0" to "4": a type of 7 reads row "4" and -1 reads row "0".
        // The result object itself is changed, so other holders of it see the clamped type.
        result->prizeType = std::clamp(result->prizeType, 0, 4);
        const runtime::Value prize = config["prize"][std::to_string(result->prizeType)];
        auto item = runtime::make<net::data::player::ItemData>();
        item->itemid = prizeItem;
        item->quantity = prize["itemCount"].toInt32();
        // The coins travel as a second ItemData, so the popup receives item and coins together in
        // one Prizes value.
        auto silver = runtime::make<net::data::player::ItemData>();
        silver->itemid = -2;
        silver->quantity = prize["yinbi"].toInt32();
        popUp(runtime::make<FamilyCaiQuanResultPopWindow>(1, FamilyCaiQuanResultPopWindow::Prizes { item, silver }, mine, theirs,
            result->attacker));
    } else {
        // Any other outcome carries no prizes, and the two throws are passed in the opposite order
        // from the win branch.
        popUp(runtime::make<FamilyCaiQuanResultPopWindow>(result->win, FamilyCaiQuanResultPopWindow::Prizes {}, theirs, mine,
            result->attacker));
    }
    // Reached after a win or a loss, so the page picks up the new stage holder and attempt count.
    ask(&net::client::handlers::BanghuiProcessor::requestOpenCaiquan);
}

void FamilyCaiQuanPage::onRecords(const runtime::Ref<net::data::banghui::BangEvents>& events)
{
    if (events)
        popUp(runtime::make<FamilyCaiQuanZhanJiPopWindow>(events));
}

void FamilyCaiQuanPage::onCaiquan()
{
    // The test is for the presence of a name, not its length. Without a status or a name the tap
    // requests a new duel, and the popup waits for onStart; with one, the challenge popup opens
    // directly.
    if (!_caiquanStatus || !_caiquanStatus->defender->name) {
        if (auto* guild = banghui())
            guild->requestStartCaiquan();
        return;
    }
    popUp(runtime::make<FamilyCaiQuanPopWindow>(true, false));
}

// Only sends the request. The records window is opened by onRecords when the data arrives.
void FamilyCaiQuanPage::onZhanji()
{
    if (auto* guild = banghui())
        guild->requestBanghuiEvents(7);
}

void FamilyCaiQuanPage::setshouInfo(int32_t vip, int32_t level) { setBadge(true, vip, level); }
void FamilyCaiQuanPage::setgongInfo(int32_t vip, int32_t level) { setBadge(false, vip, level); }

// A side's level badge below its plate, the VIP mark at the badge's right and the level on it.
const components::layout::Row<FamilyCaiQuanPage> FamilyCaiQuanPage::kBadge[] = {
    { .name = "level", .atlas = "ui2_family_caiquan_page", .region = "family_level_bg",
        .x = [](const Ctx& c) {
            auto& page = c.owner<FamilyCaiQuanPage>();
            auto& plate = *page.plateOf(page._badgeDefender);
            // The attacker's badge is measured from one plate width left of the plate's x. With a
            // unit of 1, x 400 and width 160 it lands at 270, while a defender's plate at x 100
            // puts its badge at 130.
            return page._badgeDefender ? plate.x() + 30 * c.u : plate.x() - plate.width() + 30 * c.u;
        },
        .y = [](const Ctx& c) {
            auto& page = c.owner<FamilyCaiQuanPage>();
            auto& plate = *page.plateOf(page._badgeDefender);
            return plate.y() + plate.height();
        },
        .bind = [](FamilyCaiQuanPage& page, const runtime::Ref<engine::display::DisplayObject>& made) {
            // Stores the image under the side being built. The cast leaves the handle empty and
            // reports false when the object is of another type.
            auto& held = page._badgeDefender ? page._shoulevelimg : page._gonglevelimg;
            held = std::dynamic_pointer_cast<engine::display::Image>(made);
            return bool(held);
        } },
    { .name = "vip", .atlas = "ui_title",
        .regionOf = [](const Ctx& c) { return "icon_vip" + std::to_string(c.owner<FamilyCaiQuanPage>()._badgeVip); },
        .x = rightOf("level"),
        .y = middleOf("level"),
        .when = [](const Ctx& c) { return c.has("level"); },
        .bind = [](FamilyCaiQuanPage& page, const runtime::Ref<engine::display::DisplayObject>& made) {
            auto& held = page._badgeDefender ? page._shouvipimg : page._gongvipimg;
            held = std::dynamic_pointer_cast<engine::display::Image>(made);
            return bool(held);
        } },
    { .name = "levelText", .kind = Kind::Custom, .x = alignLeft("level"),
        .y = alignTop("level", -5), .when = [](const Ctx& c) { return c.has("level"); },
        .bind = [](FamilyCaiQuanPage& page, const runtime::Ref<engine::display::DisplayObject>& made) {
            auto& held = page._badgeDefender ? page._shouLevelTf : page._gongLevelTf;
            held = std::dynamic_pointer_cast<engine::text::TextField>(made);
            return bool(held);
        },
        .make = [](FamilyCaiQuanPage& page, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            auto text = components::layout::text(c["level"].width(), c["level"].height(), std::to_string(page._badgeLevel),
                FontSize::NORMAL(), 0xFFFFFE);
            text->setHAlign("center");
            // The level number sits at mid height for the defender and at the bottom for the
            // attacker.
            text->setVAlign(page._badgeDefender ? "center" : "bottom");
            text->setTouchable(false);
            return text;
        } },
};

// The handle may be empty. setBadge checks it before building, because the position functions in
// kBadge dereference it unchecked.
const components::layout::Handle<engine::display::Image>& FamilyCaiQuanPage::plateOf(bool defender) const
{
    return defender ? _shoubgImg : _gongbgimg;
}

// Redraws one side's badge from scratch. The old parts are dropped before any check, so a call
// with zeros simply clears the side. A badge needs both a VIP rank and a level: VIP 0 with level
// 30 shows nothing.
void FamilyCaiQuanPage::setBadge(bool defender, int32_t vip, int32_t level)
{
    // A reference to the member, not a copy, so after the build it refers to the image that the
    // vip row has just bound.
    auto& vipImg = defender ? _shouvipimg : _gongvipimg;
    components::layout::drop(defender ? _shoulevelimg : _gonglevelimg);
    components::layout::drop(vipImg);
    components::layout::drop(defender ? _shouLevelTf : _gongLevelTf);
    if (vip < 1 || level == 0 || !plateOf(defender))
        return;
    // The row functions read these three fields while build runs, so they must be set first. Both
    // sides share them, and they keep the values of the last badge built.
    _badgeDefender = defender;
    _badgeVip = vip;
    _badgeLevel = level;
    components::layout::build(*this, kBadge);
    // The mark turns about its middle.
    if (vipImg)
        vipImg->setPivotY(vipImg->height() / Constants::uiScale() * 0.5);
}

// These readers return what is on screen, or an empty string when the field was not built.
std::string FamilyCaiQuanPage::timeText() const { return _timeTf ? _timeTf->text() : ""; }
std::string FamilyCaiQuanPage::countText() const { return _caiquanTf ? _caiquanTf->text() : ""; }
std::string FamilyCaiQuanPage::defenderName() const { return _shouNameTf ? _shouNameTf->text() : ""; }
std::string FamilyCaiQuanPage::attackerName() const { return _gongNameTf ? _gongNameTf->text() : ""; }
std::string FamilyCaiQuanPage::firstInfo() const { return _firstInfoTf ? _firstInfoTf->text() : ""; }
std::string FamilyCaiQuanPage::secondInfo() const { return _secondInfoTf ? _secondInfoTf->text() : ""; }

void FamilyCaiQuanPage::dispose()
{
    // Stopped before the base class tears down the page, so no tick or timeUp call reaches fields
    // that are being disposed.
    _countdown.stop();
    UIWindow::dispose();
}

}

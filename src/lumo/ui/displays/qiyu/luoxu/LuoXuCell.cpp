/*
 * Shows the boss fight's entry page and keeps it in step with the open info it receives. drawData
 * passes that info to updateView, which chooses between a countdown to the start and a fight
 * already running with its join button. During a countdown updateTime runs on each tick and
 * switches the page over itself when the time is up. The auto-battle boxes form a second table
 * that depends on a setting; touching one leads through onBox to a notice or a confirmation, and a
 * request goes out only after the player agrees.
 */
#include "lumo/ui/displays/qiyu/luoxu/LuoXuCell.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/WorldBossProcessor.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/worldboss/WorldBossOpenInfo.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/LeafCheckBox.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/pop/CangMingWindow.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"

namespace lumo::ui::displays::qiyu::luoxu {

using namespace components::layout::vocabulary;
using game::dataCenter::ClientDataType;
using net::data::worldboss::WorldBossOpenInfo;

namespace luoxu_cell {

constexpr const char* NOTICE_TITLE = "提示";
constexpr const char* CANCEL_ASK = "确认取消自动托管呢？";
// Named once because bossBox draws this picture and bossBoxWidth measures it; the two must agree
// or the second box is misplaced.
constexpr const char* BOX_SKIN = "auto_2";

double bossPageHeight() { return ActivityCell::pageHeight(); }
// Missing settings count as not allowed. The context is unused, which lets initUI and updateView
// call this with an empty one, while the kAuto rows use it as their condition.
bool bossAutoBattle(const Ctx&) { return game::GlobalVars::setting && game::GlobalVars::setting->openAutoBoss; }

// The box picture's width: the box control reports none of its own, and before it reaches the
// stage it has not drawn its picture yet.
double bossBoxWidth(const Ctx& c)
{
    // Without the atlas or the picture the width is 0 and only the fixed 260 units separate the
    // two boxes.
    auto atlas = c.owner<LuoXuCell>().getAtlas(LuoXuCell::ATLAS);
    auto texture = atlas ? atlas->getTexture(BOX_SKIN) : nullptr;
    return texture ? texture->width() * c.u : 0;
}

runtime::Ref<engine::display::DisplayObject> bossBox(LuoXuCell& cell)
{
    return runtime::make<components::LeafCheckBox>(cell.getAtlas(LuoXuCell::ATLAS), BOX_SKIN, "auto_1");
}

}

using namespace luoxu_cell;

// Pieces that belong to one state of the fight start hidden, and updateView reveals those that
// apply. Hidden rows still serve as anchors: "desc" hangs from "time", "join" from "desc" and
// "lastBattle" from "join", so the page does not shift when they appear.
const components::layout::Row<LuoXuCell> LuoXuCell::kLayout[] = {
    // The background covers the page whatever its proportions.
    { .name = "bg", .region = "canzhan_bg",
        .scale = ActivityCell::coverPage,
        .x = centred, .y = centredOnPage(0, bossPageHeight) },
    { .name = "bg2", .region = "canzhan_bg2", .scale = [](const Ctx& c) { return c["bg"].scaleX(); },
        .x = alignLeft("bg"), .y = alignTop("bg") },
    { .name = "bigTitle", .region = "big_title", .x = centred, .y = 20 },
    { .name = "title", .region = "title", .x = centredBy(-40),
        .y = below("bigTitle", 10) },
    { .name = "ji", .region = "ji", .x = rightOf("title", 10),
        .y = alignTop("title", 5) },
    { .name = "level", .kind = Kind::Custom, .x = rightOf("ji", 10),
        .y = alignTop("ji", -13), .bind = to<&LuoXuCell::_lvTf>,
        .make = [](LuoXuCell&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // The number uses the fight font when there is one and falls back to Verdana. The
            // field's size is cut to whole units, and its "0" stays until updateView writes the
            // level.
            auto font = fonts::FontManager::fightBloodFont();
            auto field = runtime::make<engine::text::TextField>(static_cast<int32_t>(120 * c.u), static_cast<int32_t>(60 * c.u), "0",
                font ? font->name() : "Verdana", fonts::FontSize::NORMAL());
            field->setHAlign("left");
            field->setVAlign("top");
            return field;
        } },
    { .name = "time", .region = "time", .x = leftOfShare(1, 2, 10),
        .y = [](const Ctx&) { return bossPageHeight() * 0.45; }, .hidden = true },
    { .name = "timeText", .kind = Kind::Text, .text = "00:00:00", .size = fonts::FontSize::H1, .color = 0xFFFFFE, .hAlign = "center",
        .vAlign = "center", .width = 200, .height = [](const Ctx& c) { return std::max(c["time"].height(), 40 * c.u); },
        .x = rightOf("time"), .y = alignTop("time"), .hidden = true,
        .bind = to<&LuoXuCell::_timeTf> },
    { .name = "fightTime", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "center", .vAlign = "center",
        .width = fill, .height = 40, .x = 0, .y = alignTop("time"), .hidden = true,
        .bind = to<&LuoXuCell::_fightTime> },
    { .name = "desc", .region = "desc", .x = centred, .y = below("time", 20) },
    { .name = "join", .kind = Kind::Button, .region = "btn_canzhan", .down = "btn_canzhan_clicked", .disabled = "btn_canzhan_disable",
        .x = centred, .y = below("desc", 20), .hidden = true, .tap = &LuoXuCell::onJoin,
        .bind = to<&LuoXuCell::_canZhanBtn> },
    // The summary stands in the description's frame, the last battle's button under the join
    // button: 130 from the page's foot the summary ran over the join button.
    { .name = "summary", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "center", .vAlign = "top",
        .width = 450, .height = 91, .x = centred, .y = [](const Ctx& c) { return c["desc"].y() + (c["desc"].height() - 91 * c.u) / 2; },
        .bind = to<&LuoXuCell::_zhanKuangInfo> },
    { .name = "lastBattle", .kind = Kind::Button, .region = "btn_sczk", .down = "btn_sczk_clicked", .disabled = "btn_sczk_disable",
        .x = centred, .y = below("join", 10), .tap = &LuoXuCell::onLastBattle,
        .bind = to<&LuoXuCell::_zhanKuangBtn> },
};

// Only where the server allows the auto-battle.
const components::layout::Row<LuoXuCell> LuoXuCell::kAuto[] = {
    { .name = "check", .kind = Kind::Custom, .x = 60, .y = below("title", 10), .when = bossAutoBattle,
        .touch = &LuoXuCell::touchEventHandle, .bind = to<&LuoXuCell::_check>,
        .make = [](LuoXuCell& cell, const Ctx&) { return bossBox(cell); } },
    { .name = "checkGold", .kind = Kind::Custom, .x = [](const Ctx& c) { return c["check"].x() + bossBoxWidth(c) + 260 * c.u; },
        .y = alignTop("check"), .when = bossAutoBattle, .touch = &LuoXuCell::touchEventHandle,
        .bind = to<&LuoXuCell::_checkYuanbao>, .make = [](LuoXuCell& cell, const Ctx&) { return bossBox(cell); } },
    { .name = "goldCost", .kind = Kind::Custom, .x = alignLeft("checkGold"),
        .y = below("checkGold", 20), .when = bossAutoBattle,
        .make = [](LuoXuCell&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            auto label = runtime::make<components::VQIconLabel>(120 * c.u);
            label->setIcon("gold", runtime::Value("ICON"));
            label->setText("8");
            return label;
        } },
};

LuoXuCell::LuoXuCell() : ActivityCell(ATLAS) {}

// An empty result means there is no finished fight to tell of: no top three, or a length of 0.
// Otherwise the length is given in minutes, 600 seconds reading as 10, and the ending depends on
// whether someone is named for the last hit; without a name the text reports failure.
std::string LuoXuCell::summaryText(const WorldBossOpenInfo& info)
{
    std::string top3 = info.top3Name.value_or("");
    if (top3.empty() || info.totalSec == 0)
        return {};
    std::string text = "前三名是：" + top3 + "。\r开战" + std::to_string(info.totalSec / 60);
    std::string last = info.lastHitName.value_or("");
    return text + (last.empty() ? std::string("分钟后，拯救霁川失败.") : "分钟后被" + last + "击杀");
}

// The seconds arrive as zero or negative once the fight is on, so the sign is dropped: -754 gives
// 754 and, after whole division, 12 minutes. Widening to 64 bits first matters because the lowest
// 32-bit value has no positive counterpart.
std::string LuoXuCell::runningText(int32_t sec)
{
    return "已开战：" + std::to_string(std::abs(static_cast<int64_t>(sec)) / 60) + "分钟";
}

// The main table is built first, since the auto-battle rows are placed below its "title".
void LuoXuCell::initUI()
{
    buildTable(*this, kLayout);
    // The last fight's summary scales its text down to its box rather than run below it.
    if (_zhanKuangInfo)
        _zhanKuangInfo->setAutoScale(true);
    if (bossAutoBattle({})) {
        // The VIP level needed for auto-battle comes from the WorldBoss data; without that entry
        // _vipLv keeps the value it had.
        runtime::Value record = lumo::common::dat::DatTool::getDatObj("WorldBoss", runtime::Value("tuoguan"));
        if (record.isObject() && !record["vipLevel"].isNullish())
            _vipLv = static_cast<int32_t>(data::support::tableNumber(record, "vipLevel"));
    }
    // Passing the main table as the earlier one lets these rows refer to "title". ownTable() is
    // dereferenced here, so this line cannot move above buildTable. The result is kept in _auto,
    // which piece() also searches.
    _auto = components::layout::build(*this, kAuto, { .atlas = getAtlas(ATLAS), .earlier = &*ownTable() });
}

// Gives callers one lookup by name across the main table and the auto-battle table.
runtime::Ref<engine::display::DisplayObject> LuoXuCell::piece(std::string_view name) const
{
    return ActivityCell::piece(name, _auto);
}

void LuoXuCell::releaseDisplay()
{
    // The tick stops before the pieces go, so updateTime does not run against a page being taken
    // down.
    stopTick();
    _auto.reset();
    _check = nullptr;
    _checkYuanbao = nullptr;
    _canZhanBtn = nullptr;
    _zhanKuangBtn = nullptr;
}

void LuoXuCell::requestOpen()
{
    // The request waits OPEN_DELAY_MS before it is sent, and the timer is held by the cell's bag.
    bag().timeout([this] { requestOpenwd(); }, OPEN_DELAY_MS);
}

void LuoXuCell::requestOpenwd()
{
    data::support::send([](net::client::VQClient& client) { client.modWorldBoss()->requestOpen(); });
}

void LuoXuCell::drawData(const std::string& key, const runtime::Value& data)
{
    // Data under other keys is ignored here.
    if (key == ClientDataType::LUOXULAIXI_OPEN.name)
        updateView(data.as<WorldBossOpenInfo>());
}

void LuoXuCell::updateView(const runtime::Ref<WorldBossOpenInfo>& info)
{
    // Info may arrive while the page is not built, and there is then nothing to update.
    if (!info || !ownTable())
        return;
    // The boxes mirror the state received: tuoguan 1 ticks the plain box, 2 the gold one, and
    // other values neither. Both are written each time, so the two can never stay ticked together
    // after an update.
    if (bossAutoBattle({}) && _check && _checkYuanbao) {
        _checkYuanbao->setSelected(info->tuoguan == 2);
        _check->setSelected(info->tuoguan == 1);
    }
    // An empty summary leaves the text already shown in place.
    if (std::string summary = summaryText(*info); !summary.empty() && _zhanKuangInfo)
        _zhanKuangInfo->setText(summary);
    // Level 0 is shown as blank, not as a number.
    if (_lvTf)
        _lvTf->setText(info->bossLevel == 0 ? std::string() : std::to_string(info->bossLevel));
    // Names that are not built are passed over, so the calls below need no checks of their own.
    auto show = [this](std::string_view name, bool visible) {
        if (auto element = piece(name))
            element->setVisible(visible);
    };
    // Both states are cleared and the old tick is stopped before one is chosen, so a repeated
    // update neither mixes their pieces nor leaves an earlier countdown running.
    show("time", false);
    show("timeText", false);
    show("fightTime", false);
    stopTick();
    // A positive value is the time left until the start; zero or less means the fight has begun.
    // So 90 starts a countdown of a minute and a half, while -300 shows the join button and
    // "已开战：5分钟".
    if (info->sec > 0) {
        show("join", false);
        show("bg2", true);
        show("time", true);
        show("timeText", true);
        if (_timeTf)
            _timeTf->setText("00:00:00");
        // Set before the tick starts, because updateTime steps this countdown on every call.
        _countdown.start(info->sec);
        startTick(runtime::Listener::fn(this, [this] { updateTime(); }));
    } else {
        show("join", true);
        show("fightTime", true);
        show("bg2", false);
        if (_fightTime)
            _fightTime->setText(runningText(info->sec));
    }
}

// Advances the countdown by one step and shows what is left. A step may end below zero, so the
// display is held at 0 while the unclamped value decides whether the time is up.
void LuoXuCell::updateTime()
{
    double left = _countdown.step();
    if (_timeTf)
        _timeTf->setText(lumo::common::VQUtil::getFormatTime(static_cast<int32_t>(std::max(left, 0.0))));
    if (left > 0)
        return;
    // From here on the page is moved to the joinable state without waiting for new info: the text
    // changes, the join button appears and the cover goes.
    if (_timeTf)
        _timeTf->setText("已开战");
    if (auto join = piece("join"))
        join->setVisible(true);
    if (auto cover = piece("bg2"))
        cover->setVisible(false);
    // Ends the tick so the switch above happens once.
    stopTick();
}

void LuoXuCell::onTouch(engine::events::TouchEvent& event)
{
    // Told apart by the object the listener sits on, not by the part of it that was touched. The
    // handles are tested first because both are empty when auto-battle is off.
    auto* target = event.currentTarget();
    if (_check && target == _check.get())
        onBox(false);
    else if (_checkYuanbao && target == _checkYuanbao.get())
        onBox(true);
}

// A ticked box means auto-battle is on, so touching it asks whether to cancel. An unticked one
// must pass the VIP check and then a confirmation window. The ticks are not changed here;
// updateView sets them from the info it receives.
void LuoXuCell::onBox(bool gold)
{
    auto& hub = game::handlers::GameHandle::getInstance();
    if (!hub)
        return;
    const auto& boxHandle = gold ? _checkYuanbao : _check;
    if (boxHandle && boxHandle->selected()) {
        hub->addPopNoticeWindow(NOTICE_TITLE, CANCEL_ASK, runtime::bind(this, [this] { onAutoCacleHand(); }), 0);
        return;
    }
    // Without player data the VIP level counts as 0, which fails any requirement above 0.
    const auto& player = hub->data() ? hub->data()->player : nullptr;
    int32_t vip = player ? player->vip : 0;
    // Reaching the required level exactly is enough: with _vipLv at 3, VIP 3 goes on and VIP 2
    // gets the notice.
    if (vip < _vipLv) {
        hub->addPopNoticeWindow(NOTICE_TITLE, "VIP" + std::to_string(_vipLv) + "才能托管哦", {}, 999);
        return;
    }
    // One window serves both boxes; the captured flag decides which request its confirmation
    // sends.
    std::function<void()> ok = runtime::bind(this, [this, gold] { gold ? onYuanBaoAutoSureHand() : onAutoSureHand(); });
    common::VQPopUpManager::addPopUp(runtime::make<pop::CangMingWindow>(false, 0, ok), true);
}

// This and the next two handlers differ only in the word they send: "apply" for the plain box,
// "apply_yuanbao" for the gold one and "cancel" for either. None of them touches the display.
void LuoXuCell::onAutoSureHand()
{
    data::support::send([](net::client::VQClient& client) { client.modWorldBoss()->requestTuoguan("apply"); });
}

void LuoXuCell::onYuanBaoAutoSureHand()
{
    data::support::send([](net::client::VQClient& client) { client.modWorldBoss()->requestTuoguan("apply_yuanbao"); });
}

void LuoXuCell::onAutoCacleHand()
{
    data::support::send([](net::client::VQClient& client) { client.modWorldBoss()->requestTuoguan("cancel"); });
}

void LuoXuCell::onLastBattle()
{
    // Unlike the other requests here, this one passes an Indicator to send.
    data::support::send([](net::client::VQClient& client) { client.modWorldBoss()->requestShowPaihang(); }, data::support::Indicator {});
}

void LuoXuCell::onJoin()
{
    // The loading display is raised before the page is swapped, so it is already up when the
    // change begins.
    common::Loading::showLoading(10, "");
    if (auto& hub = game::handlers::GameHandle::getInstance())
        hub->ui()->swapPage("0502");
}

}

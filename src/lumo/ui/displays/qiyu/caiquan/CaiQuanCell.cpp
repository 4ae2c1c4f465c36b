/*
 * Shows the stake pairs as three rows under a ticking countdown, and turns a bout's result into an
 * animation followed by a result window. Pairs come in through drawData, or from the manager in
 * initUI if they were there first; both ways end in showPairs, which rebuilds the rows. Results
 * take another road, from setData straight to onResult. The seconds left and the timer handle
 * belong to the cell, but the clock reading they are measured from is shared by the whole file.
 */
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanCell.h"

#include <cmath>
#include <limits>

#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/CaiQuanProcessor.h"
#include "lumo/net/client/handlers/EquipProcessor.h"
#include "lumo/net/client/handlers/ItemProcessor.h"
#include "lumo/net/client/handlers/SkillProcessor.h"
#include "lumo/net/data/huodong/CaiQuanDoResult.h"
#include "lumo/net/data/huodong/CaiQuanPairData.h"
#include "lumo/net/data/huodong/CaiQuanQueryReuslt.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/skills/effects/EffectFactory.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/CaiQuanDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanItem.h"
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanResultWindow.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Singletons.h"
#include "runtime/utils/Timing.h"

namespace lumo::ui::displays::qiyu::caiquan {

using namespace components::layout::vocabulary;
using game::dataCenter::ClientDataType;
using net::data::huodong::CaiQuanDoResult;
using net::data::huodong::CaiQuanQueryReuslt;
using runtime::Value;

namespace {

// When the countdown last started: one clock reading for every stakes cell.
int32_t refreshStartTimer_ = 0;
RUNTIME_SINGLETON_RESET([] { refreshStartTimer_ = 0; });

// The layout table holds this function's address, so the size is worked out when it is called and
// not when the static table is set up.
int32_t labelFont() { return fonts::FontSize::getFontSizeFromPC(5); }

// 7 gives "07" and 123 stays "123". countdownText clamps its input, so no negative number arrives
// here.
std::string twoDigits(int32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// effectOf searches this table and returns 0 when nothing matches, so no effect key here may
// itself be 0.
const struct {
    int32_t rand;
    int32_t effect;
} kOutcomes[] = {
    { 2, skills::effects::EffectFactory::KEY_CAIQUAN_WIN },
    { 1, skills::effects::EffectFactory::KEY_CAIQUAN_EVEN },
    { 0, skills::effects::EffectFactory::KEY_CAIQUAN_LOSE },
};

}

// "refresh" is placed from "title" and "countdown" from "refresh", so renaming a row means
// changing the rows that lean on it. The countdown shows the text given here until updateTime
// first replaces it.
const components::layout::Row<CaiQuanCell> CaiQuanCell::kLayout[] = {
    { .name = "title", .region = "txt_title", .x = centred, .y = 0 },
    { .name = "refresh", .kind = Kind::Text, .text = "刷新", .size = &labelFont, .color = 0xFFFFFE, .hAlign = "right", .vAlign = "top",
        .width = 60, .height = 40, .x = leftOfShare(0.4),
        .y = below("title", -7) },
    { .name = "countdown", .kind = Kind::Text, .text = "06:00:00", .size = &labelFont, .color = 0xFFFFFE, .hAlign = "center",
        .vAlign = "top", .width = 160, .height = 40, .x = rightOf("refresh"),
        .y = alignTop("refresh"), .bind = to<&CaiQuanCell::refreshLabel_> },
};

// NaN is unequal to every number, itself included, so the first record starts the countdown
// whatever its time is, even 0.
CaiQuanCell::CaiQuanCell() : ActivityCell(ATLAS), lastRefreshTime_(std::numeric_limits<double>::quiet_NaN())
{
    makePool(bag(), runtime::listener(this, &CaiQuanCell::onResUpdate));
}

void CaiQuanCell::initialize()
{
    ActivityCell::initialize();
    const auto& center = data::support::center();
    if (!center)
        return;
    // The pairs are asked for only while the manager exists and has none.
    if (center->caiQuanData && !center->caiQuanData->caiQuanItemPairs())
        data::support::send([](net::client::VQClient& client) { client.modCaiquan()->requestQueryItems(); });
    // The rows' stake checks read the bags.
    if (center->storedValue(ClientDataType::EQUIP_BAG_DATA).isNullish())
        data::support::send([](net::client::VQClient& client) { client.modEquip()->requestOpenBag(); });
    // Each bag is requested only while nothing is stored under its key, so a cell opened with
    // filled bags sends no bag request.
    if (center->storedValue(ClientDataType::BAG_DATA).isNullish())
        data::support::send([](net::client::VQClient& client) { client.modItem()->requestOpenBag(); });
    if (center->storedValue(ClientDataType::SKILL_BAG_DATA).isNullish())
        data::support::send([](net::client::VQClient& client) { client.modSkill()->requestOpenBag(); });
}

// With VIP 3 the answer is 2 even if a third pair is present. With VIP 4 it is 3, unless pair2 is
// null or its fromId is 0. The first two pairs are not checked here, since a row accepts a null
// pair.
int32_t CaiQuanCell::filledRows(const CaiQuanQueryReuslt& record, int32_t vip)
{
    if (vip < VIP_ROW_LEVEL)
        return 2;
    return record.pair2 && record.pair2->fromId != 0 ? 3 : 2;
}

// Fractions are cut off: 3725.9 gives 1 hour, leaves 125.9 for 2 minutes and 5 seconds, and reads
// "01:02:05". Negative, NaN and infinite input reads "00:00:00", and 360000 reads "100:00:00".
std::string CaiQuanCell::countdownText(double seconds)
{
    double left = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    const int32_t h = int32_t(left / 3600);
    const int32_t m = int32_t((left - 3600.0 * h) / 60);
    const int32_t s = int32_t(left - 3600.0 * h - 60.0 * m);
    return twoDigits(h) + ":" + twoDigits(m) + ":" + twoDigits(s);
}

int32_t CaiQuanCell::effectOf(int32_t rand)
{
    for (const auto& outcome : kOutcomes)
        if (outcome.rand == rand)
            return outcome.effect;
    return 0;
}

void CaiQuanCell::initUI()
{
    components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
    // Pairs that came before the cell was made are the manager's.
    const auto& center = data::support::center();
    // The manager's copy is used only when no record is kept in the cell under this key. The
    // layout is built before this, so the countdown label is already bound when the rows are
    // shown.
    if (kept(ClientDataType::CAI_QUAN_DATA.name).isUndefined() && center && center->caiQuanData)
        showPairs(center->caiQuanData->caiQuanItemPairs());
}

void CaiQuanCell::setData(const std::string& key, const Value& data)
{
    if (key == ClientDataType::CAI_QUAN_RESULT.name) {
        if (auto record = data.as<CaiQuanDoResult>())
            onResult(record);
        // This stands outside the type check, so a value of another type under the result key is
        // dropped too and does not reach the base class.
        return;
    }
    ActivityCell::setData(key, data);
}

void CaiQuanCell::drawData(const std::string& key, const Value& data)
{
    if (key == ClientDataType::CAI_QUAN_DATA.name)
        showPairs(data.as<CaiQuanQueryReuslt>());
}

void CaiQuanCell::showPairs(const runtime::Ref<CaiQuanQueryReuslt>& record)
{
    if (!record)
        return;
    // An unchanged time leaves the running countdown alone. Without this test, showing a record of
    // 3600 again after 10 seconds would jump from 3590 back to 3600.
    if (double(record->lastRefreshTime) != lastRefreshTime_) {
        lastRefreshTime_ = record->lastRefreshTime;
        stopRefresh();
        startRefresh();
    }
    const auto& center = data::support::center();
    // Without a player the VIP level counts as 0, which gives two filled rows.
    const int32_t vip = center && center->player ? center->player->vip : 0;
    const int32_t n = filledRows(*record, vip);
    // The rows are dropped while their handles still exist; clearing the vector first would leave
    // nothing to reach them by.
    for (auto& row : items_)
        components::layout::drop(row);
    items_.clear();
    const runtime::Ref<net::data::huodong::CaiQuanPairData> pairs[ROWS] = { record->pair0, record->pair1, record->pair2 };
    // All three rows are made whatever n is. Those from n on get no pair, and the third carries
    // its badge at any VIP level.
    for (int32_t i = 0; i < ROWS; ++i) {
        auto row = CaiQuanItem::create(getAtlas(ATLAS), poolid(), i == 2);
        if (i < n)
            row->setData1(pairs[i], i);
        // The rows stand at 110, 300 and 490, a fixed step that does not follow the row's own
        // height.
        row->setMy(110 + 190 * i);
        addChild(row);
        items_.emplace_back(row);
    }
}

// Overwrites the handle without clearing an older timer, so stopRefresh has to run first, as
// showPairs does.
void CaiQuanCell::startRefresh()
{
    refreshStartTimer_ = runtime::utils::getTimer();
    refreshHandle_ = bag().interval([this] { updateTime(); }, 1000);
}

// A handle of 0 means no timer is running, so a second call does nothing.
void CaiQuanCell::stopRefresh()
{
    if (refreshHandle_) {
        runtime::utils::clearInterval(refreshHandle_);
        refreshHandle_ = 0;
    }
}

// The time left is taken from the clock on each tick and not counted down, so late ticks do not
// add up. The record is in seconds and the timer in milliseconds: 3600 with 90500 elapsed leaves
// 3509.5, shown as "00:58:29".
void CaiQuanCell::updateTime()
{
    const double elapsed = double(runtime::utils::getTimer() - refreshStartTimer_);
    if (refreshLabel_)
        refreshLabel_->setText(countdownText(lastRefreshTime_ - elapsed / 1000));
}

void CaiQuanCell::onResult(const runtime::Ref<CaiQuanDoResult>& record)
{
    // Comes before every early return, so a failed bout also takes the loading display away.
    common::Loading::hideLoading();
    if (!record->success)
        return;
    const int32_t key = effectOf(record->rand);
    if (!key) {
        lumo::common::Debug::qeTrace("stakes outcome outside 0 to 2: " + std::to_string(record->rand));
        return;
    }
    const auto& center = data::support::center();
    const int32_t left = center && center->caiQuanData ? center->caiQuanData->lastCaiQuan : 0;
    auto data = Value::newObject();
    data.set("result", Value(record->rand));
    data.set("left", Value(left));
    auto* onStage = this->stage();
    auto stage = onStage ? std::dynamic_pointer_cast<engine::display::DisplayObjectContainer>(onStage->selfRef()) : nullptr;
    // A draw counts as well: of the three outcomes only 0 gives false.
    const bool win = record->rand > 0;
    // A cell that is off the stage has nowhere to play the animation, so the window opens at once.
    if (!stage) {
        openResult(win);
        return;
    }
    // The flag is copied into the callback, so opening the window no longer needs the record. The
    // holder is cleared before the window opens.
    effect_.play(key, data, stage, {}, [this, win] {
        effect_.clear();
        openResult(win);
    });
}

void CaiQuanCell::openResult(bool win)
{
    common::VQPopUpManager::addPopUp(runtime::make<CaiQuanResultWindow>(win, poolid()), true);
}

// The pool's listener from the constructor. The result window is included because it was opened
// with this cell's pool id.
void CaiQuanCell::onResUpdate()
{
    for (auto& row : items_)
        if (row)
            row->flatten();
    if (auto window = common::VQPopUpManager::getPopUpByClassName<CaiQuanResultWindow>())
        window->flatten();
}

// A playing outcome holds the stage it draws on, and the stage holds the cell.
void CaiQuanCell::dispose()
{
    effect_.clear();
    ActivityCell::dispose();
}

// Only lets go of the handles; unlike showPairs it does not drop the rows one by one.
void CaiQuanCell::releaseDisplay()
{
    items_.clear();
}

}

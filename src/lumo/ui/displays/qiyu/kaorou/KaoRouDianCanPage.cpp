/*
 * Runs the feast's ordering page: a carousel shows the current food, and buttons order another or
 * open the pond for the chosen member. initUI builds the rows and asks for the feast state;
 * replies come in through setData, which checks them and passes them to showState, where labels,
 * buttons and carousel follow the reply. The order and pond buttons only send requests, so the
 * figures change when the reply arrives. When no pond opening is left, showState hands over to the
 * exchange through the hub page and must then leave this page alone.
 */
#include "lumo/ui/displays/qiyu/kaorou/KaoRouDianCanPage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/TeaProcessor.h"
#include "lumo/net/data/huodong/TeaQueryResult.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/TapTracker.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"
#include "lumo/ui/displays/qiyu/kaorou/FeastLayout.h"
#include "lumo/ui/displays/qiyu/QiYuPage.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouFirstPage.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouKaiChiResultPopWindow.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::qiyu::kaorou {

using namespace components::layout::vocabulary;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using net::data::huodong::TeaQueryResult;
using runtime::Value;

namespace {

// The five foods by grade: the picture on the carousel, its name and the potential it gives.
struct Food {
    const char* icon;
    const char* name;
    int32_t gain;
};
constexpr Food kFoods[KaoRouDianCanPage::GRADES] = {
    { "peigen_icon", "peigen_txt", 1 },
    { "xiangchang_icon", "xiangchang_txt", 2 },
    { "jichi_icon", "jichi_txt", 4 },
    { "yangtui_icon", "yangtui_txt", 6 },
    { "niupai_icon", "niupai_txt", 8 },
};

// Carousel slots, in design units from the centre column: offset, alpha, scale.
struct SlotUnits {
    double offset, alpha, scale;
};
// Nine slots are enough for five foods at any shift: with the first food in the full-size slot 4
// the rest fill 5 to 8, and with the last one there the others fill 0 to 3.
constexpr SlotUnits kSlots[KaoRouDianCanPage::SLOTS] = {
    { -230, 0.5, 0.6 }, { -180, 0.5, 0.6 }, { -130, 0.5, 0.6 }, { -80, 0.5, 0.6 }, { 20, 1, 1 },
    { 145, 0.5, 0.6 }, { 195, 0.5, 0.6 }, { 245, 0.5, 0.6 }, { 295, 0.5, 0.6 },
};

constexpr double TWEEN_SECONDS = 0.2;
constexpr const char* GAIN_PREFIX = "潜力+";
constexpr const char* COUPONS_PREFIX = "今日获得优惠券：";

}

struct DianCanParts {
    static KaoRouDianCanPage& page(const Ctx& c) { return c.owner<KaoRouDianCanPage>(); }
    // Reads _roleid at the time of the build, so a new member has to be stored before the head is
    // built again.
    static DisplayRef head(KaoRouDianCanPage& p, const Ctx&)
    {
        return runtime::make<components::RoleHeadCell>(p._roleid, p.poolid());
    }
    static DisplayRef priceLabel(KaoRouDianCanPage&, const Ctx& c, const char* text)
    {
        auto label = runtime::make<components::VQIconLabel>(150 * c.u, fonts::FontSize::NORMAL(), 0xFFFFFE);
        label->setIcon("gold");
        label->setText(text);
        return label;
    }
};

// A food picture of the carousel: placed on its row by its pivot, and kept by slot.
template <int Slot>
struct FoodSlot {
    static double x(const Ctx&) { return KaoRouDianCanPage::slotPlace(Slot).x; }
    static double scale(const Ctx&) { return KaoRouDianCanPage::slotPlace(Slot).scale; }
    static bool food(KaoRouDianCanPage& p, const DisplayRef& made)
    {
        auto image = std::dynamic_pointer_cast<engine::display::Image>(made);
        if (!image)
            return false;
        // Dividing by the scale gives the unscaled height the pivot is counted in: 60 high at
        // scale 0.6 is 100 unscaled, so the pivot is 50. The middle of the picture then stays on
        // the food row while a tween changes its scale.
        image->setPivotY(image->height() / image->scaleY() / 2);
        image->setAlpha(kSlots[Slot].alpha);
        p._foodVec[Slot] = image;
        return true;
    }
    static bool name(KaoRouDianCanPage& p, const DisplayRef& made)
    {
        auto image = std::dynamic_pointer_cast<engine::display::Image>(made);
        // Names stay at the index their food starts at, while setFoodPos moves the pictures in
        // _foodVec, so slotOf finds a grade's name directly.
        p._foodNameVec[Slot] = image;
        return image != nullptr;
    }
};

// Makes the picture row and the name row of one food; slot 4 takes kFoods[0] and slot 8 takes
// kFoods[4]. Names start hidden, and setFoodPos shows one. Both rows are placed from bg1, so it
// has to come before them.
#define FOOD_ROWS(SLOT)                                                                                                       \
    { .name = kFoods[SLOT - 4].icon, .region = kFoods[SLOT - 4].icon, .scale = FoodSlot<SLOT>::scale, .x = FoodSlot<SLOT>::x,  \
        .y = alignTop("bg1", 75), .bind = FoodSlot<SLOT>::food },                                                               \
    { .name = kFoods[SLOT - 4].name, .region = kFoods[SLOT - 4].name,                                                         \
        .x = wholeHalf(fillWidth(72)),                                                                                        \
        .y = alignTop("bg1", 112), .hidden = true, .bind = FoodSlot<SLOT>::name }

// The gain, free-order, coupon and chance texts written here stand until showState replaces them.
// A row placed by another's name, such as order by head or free by order, has to follow it.
const components::layout::Row<KaoRouDianCanPage> KaoRouDianCanPage::kLayout[] = {
    { .name = "bg", .region = "cell_bg", .scale = feast::coverScale, .x = centred, .y = centredOnPage(0, ActivityCell::pageHeight) },
    { .name = "title", .region = "title", .x = wholeCentred, .y = 70 },
    { .name = "bg1", .region = "cell_bg1", .width = fill,
        .y = wholeCentredOnPage(-30, ActivityCell::pageHeight),
        .bind = to<&KaoRouDianCanPage::_bgimg1> },
    FOOD_ROWS(4), FOOD_ROWS(5), FOOD_ROWS(6), FOOD_ROWS(7), FOOD_ROWS(8),
    { .name = "head", .kind = Kind::Custom, .x = wholeHalf(fillWidth(110)), .y = alignTop("bg1", 190), .touch = &KaoRouDianCanPage::onHeadListener,
        .bind = to<&KaoRouDianCanPage::_targetHeader>, .make = DianCanParts::head },
    { .name = "steak", .kind = Kind::Button, .region = "btn_niupai_click", .down = "btn_niupai_clicked", .disabled = "btn_niupai_dis",
        .x = 30, .y = alignTop("head", -70), .tap = &KaoRouDianCanPage::onniupailistener,
        .bind = to<&KaoRouDianCanPage::_niupaiBtn> },
    { .name = "order", .kind = Kind::Button, .region = "btn_diancan_click", .down = "btn_diancan_clicked", .disabled = "btn_diancan_dis",
        .x = fromRight(30), .y = alignTop("head", -15),
        .tap = &KaoRouDianCanPage::ondianCanlistener, .bind = to<&KaoRouDianCanPage::_diancanBtn> },
    { .name = "steakPrice", .kind = Kind::Custom, .x = alignLeft("steak"),
        .y = below("steak"), .bind = to<&KaoRouDianCanPage::_yuanbaoTf>,
        .make = [](KaoRouDianCanPage& p, const Ctx& c) { return DianCanParts::priceLabel(p, c, "100"); } },
    { .name = "gain", .kind = Kind::Text, .text = "潜力+2", .size = &feast::textFont, .color = 0xFFFFFE, .hAlign = "center", .vAlign = "bottom",
        .width = 110, .height = 45, .x = wholeHalf(fillWidth(110)), .y = alignTop("head", -45),
        .bind = to<&KaoRouDianCanPage::_qianliTf> },
    { .name = "potential", .kind = Kind::Text, .size = &feast::textFont, .color = 0xFFFFFE, .hAlign = "center", .vAlign = "bottom",
        .width = 110, .height = 40, .x = wholeHalf(fillWidth(110)), .y = alignTop("head", 100),
        .bind = to<&KaoRouDianCanPage::_qianliBiTf> },
    { .name = "free", .kind = Kind::Text, .text = "免费4次", .size = &feast::textFont, .color = 0xFFFFFE, .hAlign = "left", .vAlign = "top",
        .width = 150, .height = 40, .x = alignLeft("order"),
        .y = below("order"), .bind = to<&KaoRouDianCanPage::_freeCountTf> },
    // In the free text's place: it shows only once no free order is left.
    { .name = "price", .kind = Kind::Custom, .x = alignLeft("order"),
        .y = below("order"), .hidden = true,
        .bind = to<&KaoRouDianCanPage::_yinbiTf>, .make = [](KaoRouDianCanPage& p, const Ctx& c) { return DianCanParts::priceLabel(p, c, "2"); } },
    { .name = "coupons", .kind = Kind::Text, .text = "今日获得优惠券：0", .size = &feast::textFont, .color = 0xFFFFFE, .hAlign = "left",
        .vAlign = "center", .width = 350, .height = 40, .x = 15, .y = fromBottom(70, ActivityCell::pageHeight), .bind = to<&KaoRouDianCanPage::_todayJuanTf> },
    { .name = "chances", .kind = Kind::Text, .text = "今日剩0次", .size = &feast::textFont, .color = 0xFFFFFE, .hAlign = "right",
        .vAlign = "center", .width = 250, .height = 40, .x = fromRight(15),
        .y = fromBottom(70, ActivityCell::pageHeight), .bind = to<&KaoRouDianCanPage::_todayCount> },
    { .name = "pond", .kind = Kind::Button, .region = "btn_kaichi_click", .down = "btn_kaichi_clicked", .x = wholeCentred,
        .y = fromBottom(120, ActivityCell::pageHeight),
        .tap = &KaoRouDianCanPage::onkaiChilistener, .bind = to<&KaoRouDianCanPage::_kaichiBtn> },
};

#undef FOOD_ROWS

// A member chosen again while the page shows: 10 units higher than the first head.
const components::layout::Row<KaoRouDianCanPage> KaoRouDianCanPage::kHead[] = {
    { .name = "head", .kind = Kind::Custom, .x = wholeHalf(fillWidth(110)),
        .y = [](const Ctx& c) { return c.owner<KaoRouDianCanPage>().foodRowY() - 75 * c.u + 180 * c.u; },
        .touch = &KaoRouDianCanPage::onHeadListener, .bind = to<&KaoRouDianCanPage::_targetHeader>, .make = DianCanParts::head },
};

KaoRouDianCanPage::KaoRouDianCanPage(const Value& data) : FeastPage(ATLAS)
{
    _roleid = data["roleid"].toInt32();
    _potentialOfTea = data["potentialOfTea"].toInt32();
    _totalPotentialOfTea = data["totalPotentialOfTea"].toInt32();
    // The pool has to exist before the rows are built, as the head cell is made with its id.
    makePool(bag(), runtime::listener(this, &KaoRouDianCanPage::faceLoadComplete));
}

// Turns a food grade into the slot it starts in, held within the foods there are: -1 counts as
// grade 0, and a grade past the top counts as the top one. Through this, gainOf gives 4 for grade
// 2 and 8 for a grade that is too high.
int32_t KaoRouDianCanPage::slotOf(int32_t pos) { return CENTRE + std::clamp(pos, 0, GRADES - 1); }

int32_t KaoRouDianCanPage::gainOf(int32_t pos) { return kFoods[slotOf(pos) - CENTRE].gain; }

// Gives the place that both the food rows and the tweens use, so pictures start and land on the
// same spots. With a UI scale of 2, slot 5 lies 145 * 2 = 290 right of the base x at scale 0.6 * 2
// = 1.2, and slot 3 lies 160 left of it. A slot outside the table takes the place of the nearest
// end.
KaoRouDianCanPage::Slot KaoRouDianCanPage::slotPlace(int32_t slot)
{
    const double u = Constants::uiScale();
    const double c = ActivityCell::halved(Constants::StageWidth() - 141 * u);
    const auto& s = kSlots[std::clamp(slot, 0, SLOTS - 1)];
    return { c + s.offset * u, s.alpha, s.scale * u };
}

double KaoRouDianCanPage::foodRowY() const { return (_bgimg1 ? _bgimg1->y() : 0) + 75 * Constants::uiScale(); }

void KaoRouDianCanPage::initUI()
{
    VQToolkitControl::initUI();
    components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
    if (_qianliBiTf)
        _qianliBiTf->setText(std::to_string(_potentialOfTea) + "/" + std::to_string(_totalPotentialOfTea));
    data::support::send([](net::client::VQClient& client) { client.modTea()->requestQuery(); });
}

void KaoRouDianCanPage::setData(const std::string& key, const Value& data)
{
    if (key != ClientDataType::KAOROU_KAICHI_RES.name && key != ClientDataType::KAOROU_DIANCAN_RES.name)
        return;
    if (!data.as<TeaQueryResult>()) {
        data::support::logSkipped(NAME, "a feast reply that is no feast state");
        return;
    }
    // A reply that comes before the rows exist is dropped, not kept; initUI sends a query of its
    // own once they do.
    if (!uiBuilt())
        return;
    showState(key, data);
}

// Needs data that holds a TeaQueryResult, which setData has checked, as the result is used here
// without a test.
void KaoRouDianCanPage::showState(const std::string& key, const Value& data)
{
    auto state = data.as<TeaQueryResult>();
    const int32_t gain = gainOf(state->pos);
    const bool best = state->pos >= GRADES - 1;
    if (_qianliTf)
        _qianliTf->setText(GAIN_PREFIX + std::to_string(gain));
    if (_niupaiBtn)
        _niupaiBtn->setIsEnabled(!best);
    if (_diancanBtn)
        _diancanBtn->setIsEnabled(!best);
    setFoodPos(state->pos);
    if (key == ClientDataType::KAOROU_KAICHI_RES.name) {
        // The gain is that of the food on the pond before this reply.
        if (_preAddQianli > 0)
            common::VQPopUpManager::addPopUp(runtime::make<KaoRouKaiChiResultPopWindow>(_roleid, _preAddQianli), true);
        // Stored only after the window has taken the old value: with grade 2 shown before and a
        // pond reply at grade 0, the window reports 4 and the next opening will report 1.
        _preAddQianli = gain;
    } else {
        _preAddQianli = gain;
        if (_todayJuanTf)
            _todayJuanTf->setText(COUPONS_PREFIX + std::to_string(state->teaBagCountToday));
        // At 0 or below, the free text gives way to the price label, and ondianCanlistener starts
        // checking the player's funds against the price kept here.
        _freeCount = TOTAL_FREE_COUNT - state->chooseCount;
        if (_freeCount > 0) {
            if (_yinbiTf)
                _yinbiTf->setVisible(false);
            if (_freeCountTf) {
                _freeCountTf->setVisible(true);
                _freeCountTf->setText("免费" + std::to_string(_freeCount) + "次");
            }
        } else {
            if (_freeCountTf)
                _freeCountTf->setVisible(false);
            _dianCanPrize = state->yuanbaoCost;
            if (_yinbiTf) {
                _yinbiTf->setVisible(true);
                _yinbiTf->setText(std::to_string(state->yuanbaoCost));
            }
        }
    }
    if (state->drinkCount >= 1) {
        if (_todayCount)
            _todayCount->setText("今日可垂钓" + std::to_string(state->drinkCount) + "次");
    } else {
        if (_todayCount)
            _todayCount->setText("今日可垂钓0次");
        // Without a hub or its page there is no hand-over, and this page stays and goes on to
        // showPotential.
        const auto& handle = hub();
        if (auto hubPage = handle ? handle->getUiFromStage<QiYuPage>() : nullptr) {
            Value counts = data::support::makeRow(
                { { "teaBagCountToday", state->teaBagCountToday }, { "teaBagCount", state->teaBagCount } });
            // The cell replaces this page: nothing of it may be touched after.
            hubPage->setData(ClientDataType::KAOROU_DUIHUAN.name, counts);
            return;
        }
    }
    showPotential();
}

// Replaces the label with the role's figures from the stored bag. If the center, role data, bag or
// role is missing, the text already there stays, which is why callers with figures of their own
// set them first.
void KaoRouDianCanPage::showPotential()
{
    const auto& data = center();
    if (!data || !data->roleData || !_qianliBiTf)
        return;
    Value bag = data->storedValue(ClientDataType::ROLE_BAG_DATA);
    if (bag.isNullish())
        return;
    if (auto role = data->roleData->getRoleInBag(Value(std::to_string(_roleid)), bag))
        _qianliBiTf->setText(std::to_string(role->potentialOfTea) + "/" + std::to_string(role->totalPotentialOfTea()));
}

// Swaps the member while the page is kept. The fields are stored even before the rows exist, since
// the first build takes its head and figures from them.
void KaoRouDianCanPage::updateRoleCell(const Value& data)
{
    _roleid = data["roleid"].toInt32();
    _potentialOfTea = data["potentialOfTea"].toInt32();
    _totalPotentialOfTea = data["totalPotentialOfTea"].toInt32();
    if (!uiBuilt())
        return;
    // The old head goes first, because the build binds _targetHeader to the new cell and the old
    // one could no longer be reached through it.
    if (_targetHeader)
        _targetHeader->removeFromParent(true);
    components::layout::build(*this, kHead);
    if (_qianliBiTf)
        _qianliBiTf->setText(std::to_string(_potentialOfTea) + "/" + std::to_string(_totalPotentialOfTea));
    showPotential();
}

// Brings a grade's food to the full-size slot and shows its name. The pictures shift together by
// the distance between the old and new grade; _curPos keeps the last target, so a call moves them
// only by the difference.
void KaoRouDianCanPage::setFoodPos(int32_t pos)
{
    const int32_t target = slotOf(pos);
    // Done ahead of the early return below, because names start hidden and one has to show even if
    // the food has not changed.
    if (_foodNameImg)
        _foodNameImg->setVisible(false);
    _foodNameImg = _foodNameVec[target];
    if (_foodNameImg)
        _foodNameImg->setVisible(true);
    if (target == _curPos)
        return;
    const int32_t step = std::abs(target - _curPos);
    // A higher grade lies further right, so the row moves left: going from 4 to 6 takes the
    // picture in slot 6 to 6 - 2 = 4 and the one in slot 4 to 2.
    const bool left = target > _curPos;
    _curPos = target;
    _tweens.clear();
    for (int32_t n = 0; n < SLOTS; ++n) {
        // Starts at the side the row moves towards, so a slot is emptied before another picture is
        // written to it. Moving left by 2, slot 4 goes to 2 before slot 6 goes to 4; in the other
        // order, slot 6 would overwrite the picture in 4.
        const int32_t i = left ? n : SLOTS - 1 - n;
        auto image = _foodVec[i];
        if (!image)
            continue;
        const int32_t j = left ? i - step : i + step;
        if (j < 0 || j >= SLOTS)
            continue;
        const Slot place = slotPlace(j);
        auto tween = runtime::make<engine::animation::Tween>(image, TWEEN_SECONDS, engine::animation::Transitions::EASE_IN_OUT);
        tween->animate("x", place.x);
        tween->scaleTo(place.scale);
        tween->fadeTo(place.alpha);
        // The slots change at once, not when the tween ends, so a reply during the 0.2 s move
        // counts from where the pictures are going.
        _foodVec[j] = image;
        _foodVec[i] = nullptr;
        bag().tween(tween);
        _tweens.push_back(tween);
    }
}

// The request carries 1 where the plain order carries 0. Funds are checked first, so without them
// neither the loading screen nor the request starts.
void KaoRouDianCanPage::onniupailistener()
{
    const auto& data = center();
    if (!data || !data->checkYuanBaoEnough(NIUPAI_PRICE))
        return;
    common::Loading::showLoading(10, "");
    data::support::send([](net::client::VQClient& client) { client.modTea()->requestDianCanQuery(1); });
}

void KaoRouDianCanPage::ondianCanlistener()
{
    // A free order skips the funds check; without one the last price the server gave must be
    // covered.
    if (_freeCount <= 0) {
        const auto& data = center();
        if (!data || !data->checkYuanBaoEnough(_dianCanPrize))
            return;
    }
    common::Loading::showLoading(10, "");
    data::support::send([](net::client::VQClient& client) { client.modTea()->requestDianCanQuery(0); });
}

void KaoRouDianCanPage::onkaiChilistener()
{
    // Refused when the food's gain exceeds the member's whole limit, or when the member is already
    // at it: with a limit of 6, a gain of 8 is refused, and so is a member at 6/6.
    if (_preAddQianli > _totalPotentialOfTea || _potentialOfTea == _totalPotentialOfTea) {
        if (const auto& handle = hub())
            handle->addSystemNotice(TIRED);
        return;
    }
    common::Loading::showLoading(10, "");
    // Copied so that the callback holds the id and not the page.
    const int32_t role = _roleid;
    data::support::send([role](net::client::VQClient& client) { client.modTea()->requestKaiChiQuery(role); });
}

void KaoRouDianCanPage::onHeadListener(engine::events::TouchEvent& event)
{
    // Acts on release only, so a touch that passes through several phases opens the picker once.
    auto* touch = components::TapTracker::firstTouch(event);
    if (touch && touch->phase() == engine::events::TouchPhase::ENDED)
        KaoRouFirstPage::openPicker();
}

void KaoRouDianCanPage::faceLoadComplete()
{
    // The pool can report a face while no head is built, hence the test.
    if (_targetHeader)
        _targetHeader->flatten();
}

void KaoRouDianCanPage::dispose()
{
    // The bag takes the tweens off the juggler; the tree frees the pictures.
    _tweens.clear();
    _foodNameImg = nullptr;
    _foodVec = {};
    _foodNameVec = {};
    // Comes last, so the page's own references are already gone when the base takes the page down.
    VQToolkitControl::dispose();
}

}

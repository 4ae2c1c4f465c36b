/*
 * Draws one row of a list in one of four shapes and sends the claim of a tier. setData keeps the
 * record and calls drawView, which clears the earlier pieces, builds the layout table that fits
 * the record, fills in the texts and flattens the result. A tier also gets an icon per reward,
 * built in a second step against the pieces of its card. Taps on the claim button go to onLingQu
 * and touches on a reward to onTouch; both read the same record, so it has to stay set while the
 * pieces stand.
 */
#include "lumo/ui/displays/chongzhiyouli/ChongZhiYouLiListRender.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/CzylDataManager.h"
#include "lumo/ui/displays/chongzhiyouli/CZYLItemInfo.h"
#include "lumo/ui/displays/chongzhiyouli/PrizeDataInfo.h"
#include "lumo/ui/displays/qiandao/ItemIcon.h"
#include "lumo/ui/displays/reward/PrizeItemDetails.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "runtime/Strings.h"
#include "runtime/utils/Timing.h"
#include "toolkit/display/Scale9Image.h"

namespace lumo::ui::displays::chongzhiyouli {

using namespace components::layout;
using lumo::common::Constants;
using lumo::common::enum_::ItemType;
using lumo::ui::fonts::FontSize;

namespace {

using RebateRow = ChongZhiYouLiListRender;

double rebateSmall(const Ctx&) { return FontSize::LITTLE_SMALL(); }
double rebateNormal(const Ctx&) { return FontSize::NORMAL(); }
// Centred 20 units left of the stage's middle, halved on whole pixels.
constexpr Len rebateCentred = wholeHalf(fromRight(20));
// Measures with the same 90 units of margin as the text row itself; at another width the lines
// would break elsewhere and the height would not fit. The record has to be stored first, as the
// text comes from czData().
double descTextHeight(const Ctx& c)
{
    return lumo::common::VQUtil::getTextHeight(c.W - 90 * c.u, c.owner<RebateRow>().czData()->desc, FontSize::LITTLE_SMALL(), false);
}

// The background is 20 units higher than the text, which starts 10 below its top, so 10 remain
// beneath: a text of 60 units stands on a background of 80.
const Row<RebateRow> kDescRow[] = {
    { .name = "bg", .kind = Kind::Scale9, .region = "desc_tf_bg", .grid = { 20, 20, 570, 50 },
        .width = fillWidth(60), .height = [](const Ctx& c) { return descTextHeight(c) + 20 * c.u; },
        .x = rebateCentred, .y = px(0), .bind = to<&RebateRow::descTfBg2> },
    { .name = "text", .kind = Kind::Text, .size = rebateSmall, .color = 0xFFFFFE, .hAlign = "left", .vAlign = "top",
        .width = fillWidth(90), .height = descTextHeight,
        .x = alignLeft("bg", 15), .y = alignTop("bg", 10),
        .bind = to<&RebateRow::timeTxt2> },
};

// Placed as a chain: "dates" follows "bt", "et" follows "dates" and "total" follows "et", so
// changing one width moves the pieces after it.
const Row<RebateRow> kTimeRow[] = {
    { .name = "bg", .region = "txt_00_bg", .width = fillWidth(100), .height = 30,
        .x = rebateCentred, .y = px(0), .bind = to<&RebateRow::timeBg> },
    { .name = "bt", .region = "txt_0", .x = alignLeft("bg"),
        .y = alignTop("bg", 4) },
    { .name = "dates", .kind = Kind::Text, .size = rebateSmall, .color = 0xE87400, .hAlign = "center", .vAlign = "center",
        .width = 280, .height = heightOf("bg"),
        .x = rightOf("bt", -15),
        .y = alignTop("bt", -2), .bind = to<&RebateRow::timeTxt> },
    { .name = "et", .region = "txt_00", .x = rightOf("dates", -15),
        .y = alignTop("bt") },
    { .name = "total", .kind = Kind::Text, .size = rebateSmall, .color = 0xE87400, .hAlign = "left", .vAlign = "center",
        .width = [](const Ctx& c) {
            auto& row = *c.owner<RebateRow>().czData();
            return double(runtime::str::length(row.beginTime + "-" + row.endTime)) * 20 * c.u;
        },
        .height = heightOf("bg"), .x = rightOf("et"),
        .y = alignTop("bt", -2), .bind = to<&RebateRow::timeTxt22> },
};

const Row<RebateRow> kTitleRow[] = {
    { .name = "bg", .region = "sm_tf_bg", .width = 570,
        .x = wholeHalves(centredAs(570)), .y = px(0),
        .bind = to<&RebateRow::_descTfBgImg> },
    { .name = "title", .kind = Kind::Text, .size = rebateNormal, .color = 0x442E13, .hAlign = "center", .vAlign = "center",
        .width = widthOf("bg"), .height = heightOf("bg"),
        .x = alignLeft("bg"), .y = alignTop("bg", -5),
        .bind = to<&RebateRow::_titleTfTxt> },
    { .name = "chest", .region = "yuabbaoxiang", .x = alignLeft("title"),
        .y = alignTop("title", -30),
        .when = [](const Ctx& c) { return c.owner<RebateRow>().czData()->isTotal; } },
};

// "left" hangs on the claim button and appears only for type "every". "desc" is marked late
// because its x needs its own width, which is known once its three parts are inside.
const Row<RebateRow> kTierRow[] = {
    { .name = "bg", .region = "cell_bg", .width = fillWidth(100), .height = 160,
        .x = rebateCentred, .y = px(0), .bind = to<&RebateRow::_bg> },
    { .name = "claim", .kind = Kind::Custom, .x = rightOf("bg", -100),
        .y = alignTop("bg", 28), .bind = to<&RebateRow::_btn>,
        .make = [](RebateRow& row, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto& data = *row.czData();
            // The exact amount is enough: totalCharge 1000 reaches a ybCount of 1000, 999 does
            // not.
            auto look = RebateRow::buttonLook(data.isTotal, data.isLingJiang, data.totalCharge >= data.ybCount);
            runtime::Ref<components::VQButton> made;
            if (look.enabled) {
                made = button(data.atlas, look.up, look.down);
            } else {
                // Default and disabled skin are the same picture, so the button looks alike
                // whichever of the two is drawn.
                made = runtime::make<components::VQButton>();
                made->setDisabledSkin(image(data.atlas, look.disabled));
                made->setDefaultSkin(image(data.atlas, look.disabled));
            }
            made->setIsEnabled(look.enabled);
            made->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(&row, &RebateRow::onLingQu));
            return made;
        } },
    { .name = "left", .kind = Kind::Text, .size = rebateSmall, .color = 0x442E13, .hAlign = "left", .vAlign = "center",
        .width = 200, .height = 35, .x = alignLeft("claim", -30),
        .y = alignTop("claim", 93),
        .when = [](const Ctx& c) { return c.owner<RebateRow>().czData()->type == "every"; }, .bind = to<&RebateRow::_timeTxt3> },
    // The threshold: "total/single top-up of" in pictures around the amount in red, centred on the card.
    { .name = "desc", .kind = Kind::Sprite,
        .x = [](const Ctx& c) { return std::floor(double(runtime::ecma::toInt32(c["bg"].x() + c["bg"].width() - c.it().width())) / 2); },
        .y = 20, .when = [](const Ctx& c) { return c.has("bg"); }, .late = true, .bind = to<&RebateRow::_descSp> },
    { .name = "descFirst", .regionOf = [](const Ctx& c) { return std::string(c.owner<RebateRow>().czData()->isTotal ? "txt_1" : "txt_11"); },
        .parent = "desc" },
    { .name = "descAmount", .kind = Kind::Custom, .x = [](const Ctx& c) { return c.has("descFirst") ? c["descFirst"].width() : 0; },
        .y = -10, .parent = "desc", .make = [](RebateRow& row, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // The box grows with the digits, 20 units each: 1000 has four and gets 80 units.
            // "descLast" is placed from this box and shifts along.
            const std::string digits = std::to_string(row.czData()->ybCount);
            return text(double(digits.size()) * 20 * c.u, 45 * c.u, digits, FontSize::NORMAL(), 0xFF0000);
        } },
    { .name = "descLast", .region = "txt_2", .x = rightOf("descAmount"),
        .parent = "desc" },
};


}

// One reward of a tier, 107 units apart along the card.
const Row<RebateRow> RebateRow::kPrizeRow[] = {
    { .name = "prize", .kind = Kind::Custom, .scale = px(0.9),
        .x = column("bg", 20, 107),
        .y = alignTop("bg", 45), .touch = &RebateRow::touchEventHandle,
        .make = [](RebateRow& row, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // c.index comes from the loop in drawTier. The id written below stays in the shared
            // entry: onTouch compares it with the icon's id, and onLingQu passes the same entries
            // on. shownItemId() goes by type for the two currencies, so it is not affected.
            auto& prize = row.czData()->items[size_t(c.index)];
            // The sign-in icon's own ids for the two currencies, written into the entry.
            if (prize->type == "yinBi")
                prize->id = qiandao::ItemIcon::TYPE_YINBI;
            else if (prize->type == "yuanBao")
                prize->id = qiandao::ItemIcon::TYPE_YUANBAO;
            auto icon = runtime::make<qiandao::ItemIcon>(prize->id, row.czData()->poolid, row.czData()->atlas,
                runtime::Value(true), prize->count);
            if (prize->count >= 1)
                icon->drawNumbg(prize->count);
            return icon;
        } },
};

// lingJiang is a state for a cumulative tier but a number of claims for a per-recharge tier, so
// the two are judged apart. The result has either up and down set and is enabled, or has only
// disabled set and is not.
ChongZhiYouLiListRender::ButtonLook ChongZhiYouLiListRender::buttonLook(bool isTotal, int32_t lingJiang, bool reached)
{
    if (isTotal) {
        // Only 1 opens the claim here; `reached` is not looked at for a cumulative tier.
        if (lingJiang == 1)
            return { "btn_lingqu_click", "btn_lingqu_clicked", nullptr, true };
        return { nullptr, nullptr, lingJiang == 0 ? "btn_lingqu_enable" : "btn_lingqu_disabled", false };
    }
    // The amount comes first: with 500 charged of 1000 the button stays shut even when lingJiang
    // is 2.
    if (!reached)
        return { nullptr, nullptr, "btn_lingqu_enable", false };
    if (lingJiang >= 1)
        return { "btn_lingqu_click", "btn_lingqu_clicked", nullptr, true };
    return { nullptr, nullptr, "btn_lingqu_disabled", false };
}

void ChongZhiYouLiListRender::setData(const runtime::Value& data)
{
    _data = data;
    _czData = data.as<PrizeDataInfo>();
    drawView();
}

void ChongZhiYouLiListRender::drawView()
{
    // Clears before the check, so a row without record or atlas ends up blank instead of keeping
    // its old pieces.
    removeDisplay();
    if (!_czData || !_czData->atlas)
        return;
    Options options { .atlas = _czData->atlas };
    // The type is tested before isShowTitle, so a "desc" or "time" record takes its own table
    // whatever the flag says. The others are a title when flagged and a tier otherwise.
    if (_czData->type == "desc") {
        _built = build(*this, kDescRow, options);
        if (timeTxt2)
            timeTxt2->setText(_czData->desc);
    } else if (_czData->type == "time") {
        _built = build(*this, kTimeRow, options);
        if (timeTxt)
            timeTxt->setText(_czData->beginTime + "-" + _czData->endTime);
        if (timeTxt22)
            timeTxt22->setText("累充：" + std::to_string(_czData->totalCharge) + "元宝");
    } else if (_czData->isShowTitle) {
        _built = build(*this, kTitleRow, options);
        if (_titleTfTxt)
            _titleTfTxt->setText(_czData->isTotal ? "累计充值奖励，宝物多多哦！" : "额度充值奖励，宝物多多哦！");
    } else {
        drawTier();
    }
    flatten();
}

void ChongZhiYouLiListRender::drawTier()
{
    // The card is kept in _built before the loop below, because the reward icons are placed from
    // its "bg".
    _built = build(*this, kTierRow, { .atlas = _czData->atlas });
    if (_timeTxt3)
        _timeTxt3->setText("可领：" + std::to_string(_czData->isLingJiang) + "次");
    for (size_t i = 0; i < _czData->items.size(); ++i) {
        // One build per reward, told apart by the index: the icon at index 2 stands 214 units
        // right of the first. These results do not go into _built, so _items has to keep the icons
        // for removeDisplay().
        auto icon = build(*this, kPrizeRow, { .earlier = &_built, .index = int(i) })["prize"];
        _items.push_back(std::dynamic_pointer_cast<qiandao::ItemIcon>(icon));
    }
}

double ChongZhiYouLiListRender::height()
{
    // The first background that is set gives the height; without one the row reports the 160 units
    // of a tier card, scaled.
    for (auto* piece : { &descTfBg2, &timeBg, &_bg, &_descTfBgImg }) {
        if (*piece)
            return (*piece)->height();
    }
    return 160 * Constants::uiScale();
}

double ChongZhiYouLiListRender::width()
{
    return _bg ? _bg->width() : Constants::StageWidth() - 100 * Constants::uiScale();
}

void ChongZhiYouLiListRender::removeDisplay()
{
    unflatten();
    for (auto& icon : _items)
        drop(icon);
    _items.clear();
    // Pieces inside another piece of the table go with it.
    for (auto& [name, piece] : _built.elements()) {
        if (piece && piece->parent() == this)
            piece->removeFromParent(true);
    }
    _built = {};
}

void ChongZhiYouLiListRender::onLingQu()
{
    // Nothing is sent without a claim left or while an earlier tap is still guarded, so quick taps
    // make one request.
    if (!_czData || !_btn || _czData->isLingJiang <= 0 || sended)
        return;
    sended = true;
    common::Loading::showLoading(10, "");
    if (auto data = center(); data && data->czylData) {
        // Stored before the request goes out, so the rewards are in place by the time an answer
        // can arrive.
        data->czylData->currItems = _czData->items;
        data->czylData->requestCZYLGains(_czData->index, _czData->type, _czData->huoDongId);
    }
    // The guard lapses by time alone, after 1000 ms, whether or not an answer has come.
    runtime::utils::setTimeout(this, &ChongZhiYouLiListRender::sendedTrue, CLAIM_GUARD_MS);
}

void ChongZhiYouLiListRender::onTouch(engine::events::TouchEvent& event)
{
    auto* icon = dynamic_cast<qiandao::ItemIcon*>(event.currentTarget());
    if (!icon || !_czData)
        return;
    reward::PrizeItemDetails::Variant variant;
    variant.poolId = _czData->poolid;
    variant.atlas = _czData->atlas;
    variant.spiritAsOwned = true;
    variant.kinds = { ItemType::ZhuangBei, ItemType::Skill, ItemType::FuZhu, ItemType::TeShu, ItemType::ZhuangBeiSuiPian,
        ItemType::Soul, ItemType::Spirit, ItemType::Stone, ItemType::Taben, ItemType::TaBenSuiPian };
    // Stays 0 when no entry carries the icon's id; when several do, the last one's count is shown.
    int32_t count = 0;
    for (auto& prize : _czData->items) {
        if (prize->id == icon->itemid())
            count = prize->count;
    }
    reward::PrizeItemDetails::show(icon->itemid(), count, variant);
}

void ChongZhiYouLiListRender::dispose()
{
    // Runs before the base dispose, while the pieces are still children of this row.
    removeDisplay();
    _czData = nullptr;
    VQListRender::dispose();
}

}

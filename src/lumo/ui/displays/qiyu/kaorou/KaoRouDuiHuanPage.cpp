/*
 * Lays out the coupon exchange page and carries an exchange from tap to result. The constructor
 * takes the two coupon counts, initUI builds the page and writes them, and the layout itself calls
 * createCell for the two offer strips. A tap goes through onbtnListener, which checks the price,
 * stores the offer in _prizeid and sends the request. The reply arrives in setData, which
 * refreshes the counts and reads _prizeid again to describe the result, since the offer is not
 * taken from the reply.
 */
#include "lumo/ui/displays/qiyu/kaorou/KaoRouDuiHuanPage.h"

#include <algorithm>

#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "lumo/common/image/RIItemSmallIcon.h"
#include "lumo/common/image/ResTextureImageBase.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/TeaProcessor.h"
#include "lumo/net/data/huodong/TeaQueryResult.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"
#include "lumo/ui/displays/qiyu/PieceText.h"
#include "lumo/ui/displays/qiyu/kaorou/FeastLayout.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouDuiHuanResultPopWindow.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::qiyu::kaorou {

using namespace components::layout::vocabulary;
using runtime::Value;

// Static functions that layout rows can point to directly. The page names this struct a friend, so
// helpers added here may use its private members.
struct DuiHuanParts {
    static KaoRouDuiHuanPage& page(const Ctx& c) { return c.owner<KaoRouDuiHuanPage>(); }
    // Both strips show the same item, so the icon needs no offer index. It is created under the
    // page's own pool id.
    static DisplayRef itemIcon(KaoRouDuiHuanPage& p, const Ctx&)
    {
        return lumo::common::image::ResTextureImageBase::create<lumo::common::image::RIItemSmallIcon>(
            KaoRouDuiHuanPage::ITEM_ID, p.poolid());
    }
};

// One offer's strip: the coupon, an arrow, the item, their amounts and the exchange button.
#define OFFER_ROWS(TAP)                                                                                                         \
    { .name = "bg1", .region = "cell_bg1", .width = fillWidth(60) },                               \
    { .name = "costFrame", .kind = Kind::Image, .shared = &GameUI::atlas_icon, .region = "head_5", .x = 20,                       \
        .y = alignTop("bg1", 19) },                                                             \
    { .name = "costSlot", .shared = &GameUI::atlas_icon, .region = "icon_item",                                                 \
        .x = alignLeft("costFrame", 2), .y = alignTop("costFrame", 2) }, \
    { .name = "quan", .region = "quan", .x = alignLeft("costSlot", 2),                          \
        .y = alignTop("costSlot") },                                                                   \
    { .name = "arrow", .region = "jiantou", .x = rightOf("costFrame", 20), \
        .y = wholeCentredIn("bg1") },                           \
    { .name = "prizeFrame", .shared = &GameUI::atlas_icon, .region = "head_5",                                                  \
        .x = rightOf("arrow", 20),                                        \
        .y = alignTop("bg1", 19) },                                                             \
    { .name = "prizeSlot", .shared = &GameUI::atlas_icon, .region = "icon_item",                                                \
        .x = alignLeft("prizeFrame", 2),                                                        \
        .y = alignTop("prizeFrame", 2) },                                                       \
    { .name = "item", .kind = Kind::Custom, .scale = 1, .x = alignLeft("prizeSlot", 2),          \
        .y = alignTop("prizeSlot"), .make = DuiHuanParts::itemIcon },                                 \
    { .name = "cost", .kind = Kind::Text, .size = &feast::textFont, .color = 0xFFFFFE, .hAlign = "left", .vAlign = "top", .width = 150,  \
        .height = 40, .x = alignLeft("costFrame"),                                                      \
        .y = below("costFrame", -5) },                                                  \
    { .name = "count", .kind = Kind::Text, .size = &feast::textFont, .color = 0xFFFFFE, .hAlign = "left", .vAlign = "top", .width = 230, \
        .height = 40, .x = alignLeft("prizeFrame", -20),                                          \
        .y = below("prizeFrame", -5) },                                                 \
    { .name = "exchange", .kind = Kind::Button, .region = "btn_duihuan_click", .down = "btn_duihuan_clicked",                    \
        .x = fromRight(30, "bg1"),                                          \
        .y = wholeCentredIn("bg1"), .tap = TAP }

// The two strips differ in their tap handler alone, so one macro lists the rows for both.
// Positions refer to rows listed earlier (the slot to its frame, the arrow to the cost frame, the
// prize frame to the arrow), so keep that order when adding or moving rows. The cost and count
// rows carry no text here: createCell looks them up by name and fills them, and a renamed row must
// be renamed there too.
const components::layout::Row<KaoRouDuiHuanPage> KaoRouDuiHuanPage::kSmall[] = { OFFER_ROWS(&KaoRouDuiHuanPage::onSmall) };
const components::layout::Row<KaoRouDuiHuanPage> KaoRouDuiHuanPage::kLarge[] = { OFFER_ROWS(&KaoRouDuiHuanPage::onLarge) };

#undef OFFER_ROWS

// Rows hang from one another downwards: title, owned, hint, small, large. Moving one therefore
// shifts those below it, while txt2 and today are placed from the page's foot. The small and large
// rows call createCell during the build, so one layout is built inside another. The two bound
// texts are the ones that initUI and setData write.
const components::layout::Row<KaoRouDuiHuanPage> KaoRouDuiHuanPage::kLayout[] = {
    { .name = "bg", .region = "cell_bg", .scale = feast::coverScale, .x = centred, .y = centredOnPage(0, ActivityCell::pageHeight) },
    { .name = "title", .region = "yushang", .x = wholeCentred, .y = 70 },
    { .name = "owned", .region = "txt_1", .x = wholeCentredBy(-20),
        .y = below("title", 10) },
    { .name = "ownedCount", .kind = Kind::Text, .size = &feast::textFont, .color = 0xFFFFFE, .hAlign = "left", .vAlign = "center",
        .width = 200, .height = heightOf("owned"),
        .x = rightOf("owned"), .y = alignTop("owned"),
        .bind = to<&KaoRouDuiHuanPage::_ownQuanCount> },
    { .name = "hint", .kind = Kind::Text, .text = "每次选饵都能获得一个优惠券", .size = &feast::textFont, .color = 0xFFFFFE, .hAlign = "center",
        .vAlign = "center", .width = 400, .height = 40, .x = wholeCentred, .y = below("owned") },
    { .name = "small", .kind = Kind::Custom, .x = wholeCentred, .y = below("hint"),
        .make = [](KaoRouDuiHuanPage& p, const Ctx&) { return p.createCell(0); } },
    { .name = "large", .kind = Kind::Custom, .x = wholeCentred, .y = below("small", 10),
        .make = [](KaoRouDuiHuanPage& p, const Ctx&) { return p.createCell(1); } },
    { .name = "txt2", .region = "txt_2", .x = wholeCentred,
        .y = fromBottom(180, ActivityCell::pageHeight) },
    { .name = "today", .kind = Kind::Text, .size = &feast::textFont, .color = 0xFFFFFE, .hAlign = "center", .vAlign = "center",
        .width = [](const Ctx& c) { return 2 * c["txt2"].width(); }, .height = 80, .x = wholeCentred,
        .y = below("txt2", 10), .bind = to<&KaoRouDuiHuanPage::_todaQuanCountTf> },
};

// Static and free of page state, so the result window can apply the same test before repeating an
// exchange. The exact price is enough: 5 coupons pay for the small offer, while 49 fall short of
// the large one at 50.
bool KaoRouDuiHuanPage::affordable(int32_t index, int32_t coupons)
{
    const Offer& offer = offerOf(index);
    if (coupons >= offer.cost)
        return true;
    // Without a hub the notice is dropped, but the answer is still false.
    if (const auto& handle = hub())
        handle->addSystemNotice(offer.shortage);
    return false;
}

// Data of any other kind leaves both counts at 0, and then neither offer passes affordable. The
// counts are stored here, ahead of initUI, which draws them.
KaoRouDuiHuanPage::KaoRouDuiHuanPage(const Value& data) : FeastPage(ATLAS)
{
    // A feast state, or the two counts the ordering page hands over.
    if (auto state = data.as<net::data::huodong::TeaQueryResult>()) {
        _todayQuan = state->teaBagCountToday;
        _totalQuan = state->teaBagCount;
    } else if (data.isObject()) {
        _todayQuan = data["teaBagCountToday"].toInt32();
        _totalQuan = data["teaBagCount"].toInt32();
    }
    // okfun has an empty body, so the page takes no action when the pool calls it.
    makePool(bag(), runtime::listener(this, &KaoRouDuiHuanPage::okfun));
}

DisplayRef KaoRouDuiHuanPage::createCell(int32_t offer)
{
    // The strip is passed as the root of its own build, so its rows are placed inside it and the
    // page layout can then position it as one object.
    auto strip = runtime::make<engine::display::Sprite>();
    // Index 0 takes the small table and any other the large, the same split as offerOf, so a
    // strip's button and its amounts belong to the same offer.
    auto built = components::layout::build(*this, offer == 0 ? kSmall : kLarge, { .atlas = getAtlas(ATLAS), .root = strip.get() });
    const Offer& o = offerOf(offer);
    // For offer 0 the two texts read "5优惠券" and "10秘制朱玉球"; for offer 1 the numbers are 50 and 100.
    setPieceText(built["cost"], std::to_string(o.cost) + "优惠券");
    setPieceText(built["count"], std::to_string(o.count) + "秘制朱玉球");
    return strip;
}

void KaoRouDuiHuanPage::initUI()
{
    VQToolkitControl::initUI();
    components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
    // The handles are bound by the build above, so the texts can be set only after it; an empty
    // handle is skipped.
    if (_ownQuanCount)
        _ownQuanCount->setText(std::to_string(_totalQuan));
    if (_todaQuanCountTf)
        _todaQuanCountTf->setText(TODAY_PREFIX + std::to_string(_todayQuan));
}

void KaoRouDuiHuanPage::onbtnListener(int32_t offer)
{
    // The test comes before the loading indicator, so a refused tap shows the shortage notice and
    // changes nothing else.
    if (!affordable(offer, _totalQuan))
        return;
    common::Loading::showLoading(10, "");
    // Stored before sending, because setData relies on it when the reply comes. The large offer
    // stores 1, for instance, and the reply is then shown as 100 items.
    _prizeid = offerOf(offer).type;
    // A local copy lets the request capture a plain number, so it neither needs the page to be
    // alive nor sees a later change of _prizeid.
    const int32_t type = _prizeid;
    data::support::send([type](net::client::VQClient& client) { client.modTea()->requestDuiHuanQuery(type); });
}

// The key is ignored: any feast state delivered here is handled as the answer to an exchange, and
// opens a result window.
void KaoRouDuiHuanPage::setData(const std::string&, const Value& data)
{
    auto state = data.as<net::data::huodong::TeaQueryResult>();
    // Data of another type is logged and dropped, leaving the counts, the texts and the screen as
    // they were.
    if (!state) {
        data::support::logSkipped(NAME, "an exchange reply that is no feast state");
        return;
    }
    _todayQuan = state->teaBagCountToday;
    _totalQuan = state->teaBagCount;
    if (_ownQuanCount)
        _ownQuanCount->setText(std::to_string(_totalQuan));
    if (_todaQuanCountTf)
        _todaQuanCountTf->setText(TODAY_PREFIX + std::to_string(_todayQuan));
    // An offer's type equals its index in OFFERS (0 and 1), which is why _prizeid, stored from a
    // type, can be passed back to offerOf. The item count comes from that table and not from the
    // reply. The total is the one just updated, so the window can judge whether another exchange
    // is affordable. A repeat sent from the window uses the same offer, so _prizeid still fits its
    // reply.
    Value result = data::support::makeRow({ { "prizeId", _prizeid }, { "itemId", ITEM_ID },
        { "itemCount", offerOf(_prizeid).count }, { "totalQuan", _totalQuan } });
    common::VQPopUpManager::addPopUp(runtime::make<KaoRouDuiHuanResultPopWindow>(result), true);
}

}

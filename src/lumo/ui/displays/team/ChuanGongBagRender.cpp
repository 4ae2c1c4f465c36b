/*
 * Draws one stone entry with its icon, texts and owned count, and gives it a button that uses or
 * buys it. createUI() builds the parts from kLayout and fills them from the entry; setCount()
 * later updates the number and the button's icons. _count decides what a tap does: with at least
 * one stone it is chosen on the open DiscipleTransPage, otherwise one is bought through the cash
 * shop.
 */
#include "lumo/ui/displays/team/ChuanGongBagRender.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/image/RIItemSmallIcon.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/CashShopDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/team/DiscipleTransPage.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::team {

using data::support::fieldOf;
using data::support::textOf;
using fonts::FontSize;
using lumo::common::Constants;
using lumo::common::VQUtil;
using runtime::Value;
using namespace components::layout::vocabulary;

// Only stores its arguments; the parts and the count come with createUI().
ChuanGongBagRender::ChuanGongBagRender(runtime::Ref<engine::textures::TextureAtlas> atlas, runtime::Value entry, int32_t poolid,
    std::function<void()> close)
    : _atlasUiBag(std::move(atlas)), _entry(std::move(entry)), _poolid(poolid), _closeFun(std::move(close))
{
}

namespace {

using Stone = ChuanGongBagRender;

double fontDPI7(const Ctx&) { return VQUtil::getFontDPI(7); }

// Runs during the build, so the entry and pool id must already be set, which the constructor sees
// to.
DisplayRef stoneIcon(Stone& stone, const Ctx&)
{
    return runtime::make<lumo::common::image::RIItemSmallIcon>(stone.itemId(), stone.poolid());
}

}

// The name, description and count stand right of the icon; the button in the lower right.
const components::layout::Row<Stone> Stone::kLayout[] = {
    { .name = "bg", .region = "bg", .layer = LAYER_BG },
    { .name = "frame", .shared = &GameUI::atlas_icon, .region = "head_5", .x = alignLeft("bg", 20),
        .y = alignTop("bg", 20), .layer = LAYER_BG },
    { .name = "back", .shared = &GameUI::atlas_icon, .region = "icon_item", .x = alignLeft("bg", 22),
        .y = alignTop("bg", 22), .layer = LAYER_BG },
    { .name = "icon", .kind = Kind::Custom, .scale = 1, .x = alignLeft("bg", 22),
        .y = alignTop("bg", 22), .layer = LAYER_ITEM, .make = stoneIcon },
    { .name = "name", .kind = Kind::Text, .size = FontSize::H2, .color = 0x4D2E18, .hAlign = "left", .vAlign = "top",
        .width = int32(widthOf("bg")),
        .height = [](const Ctx&) { return 2.0 * FontSize::H2(); }, .x = alignLeft("icon", 120),
        .y = alignTop("icon"), .layer = LAYER_TEXT, .bind = to<&Stone::_tfName> },
    { .name = "desc", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x824700, .hAlign = "left", .vAlign = "top",
        .width = [](const Ctx& c) { return double(runtime::ecma::toInt32(c.W - 260 * Constants::RationScreenMin)); },
        .height = [](const Ctx& c) { return double(runtime::ecma::toInt32(c["bg"].height() - 75 * Constants::RationScreenMin)); },
        .x = alignLeft("name"), .y = alignTop("name", 40), .layer = LAYER_TEXT },
    { .name = "count", .kind = Kind::Text, .text = "数量：0", .size = fontDPI7, .color = 0x4D2E18, .hAlign = "left",
        .vAlign = "top", .width = fill, .height = [](const Ctx&) { return double(VQUtil::getFontDPI(16)); },
        .x = alignLeft("name"), .y = topFromBottom(55, "bg"), .layer = LAYER_TEXT,
        .bind = to<&Stone::_tfNum> },
    { .name = "button", .kind = Kind::Button, .region = "btn1_upSkin", .down = "btn1_downSkin",
        .x = fromRight(20, "bg"),
        .y = fromBottom(10, "bg"), .layer = LAYER_BTN,
        .tap = &Stone::onTouchHandler, .bind = to<&Stone::_btn> },
};

// Filled on the first call and kept. The rows of kLayout name these same layers, so a layer added
// there belongs in this list too.
const std::vector<std::string>& ChuanGongBagRender::getLayerNames()
{
    if (_vecLayerNames.empty())
        _vecLayerNames = { LAYER_BG, LAYER_TEXT, LAYER_BTN, LAYER_ITEM };
    return _vecLayerNames;
}

void ChuanGongBagRender::createUI()
{
    auto built = components::layout::build(*this, kLayout, { .atlas = _atlasUiBag });
    // The background gives the renderer its size; if it was not built, the earlier width and
    // height stay.
    if (auto bg = built["bg"]) {
        _renderWidth = bg->width();
        _renderHeight = bg->height();
    }
    // "info" holds the texts of the stone, while "content" describes what the player owns of it.
    Value info = fieldOf(_entry, "info");
    if (_tfName)
        _tfName->setText(textOf(fieldOf(info, "name")));
    if (auto desc = std::dynamic_pointer_cast<engine::text::TextField>(built["desc"]))
        desc->setText(textOf(fieldOf(info, "desc")));
    auto owned = fieldOf(_entry, "content");
    // An entry without "content" leaves _count as it was, so the button is set up from that value.
    if (!owned.isNullish())
        _count = fieldOf(owned, "quantity").toInt32();
    _tfNum->setText("数量：" + std::to_string(_count));
    showButtonIcons();
}

void ChuanGongBagRender::showButtonIcons()
{
    if (!_btn)
        return;
    // Must agree with the test in onTouchHandler(): a count of 0 shows the buy icons and leads to
    // a purchase, a count of 1 shows the use icons and leads to the choice.
    bool use = _count > 0;
    _btn->setDefaultIcon(components::layout::image(_atlasUiBag, use ? "text_use_up" : "text_buy_up"));
    _btn->setDownIcon(components::layout::image(_atlasUiBag, use ? "text_use_down" : "text_buy_down"));
}

void ChuanGongBagRender::setCount(int32_t count)
{
    // Before createUI() has made the count text, a call changes nothing, not even _count.
    if (!_tfNum)
        return;
    _count = count;
    _tfNum->setText("数量：" + std::to_string(count));
    showButtonIcons();
}

void ChuanGongBagRender::onTouchHandler()
{
    const auto& hub = game::handlers::GameHandle::getInstance();
    const auto& center = hub ? hub->data() : nullptr;
    // Using and buying both go through the data centre, so without it the tap has no effect.
    if (!center)
        return;
    int32_t id = itemId();
    if (_count >= 1) {
        auto page = hub->getUiFromStage<DiscipleTransPage>();
        // The choice needs both the page and the bag data. If either is absent nothing is stored
        // and the bag stays open, so the two never hold different choices from a half-finished
        // tap.
        if (!page || !center->bagData)
            return;
        center->bagData->selectJuanZhou = id;
        page->setSelectJuanZhou(id);
        // The callback is moved out before it is called, so it runs at most once and stays alive
        // in the local variable even if closing releases this renderer. The member is then set to
        // null because a moved-from std::function has an unspecified value.
        if (auto close = std::move(_closeFun)) {
            _closeFun = nullptr;
            close();
        }
        return;
    }
    if (!center->cashShopData)
        return;
    Value offer = center->cashShopData->getCashItem(id, "daoju");
    int32_t sn = fieldOf(offer, "sn").toInt32();
    // Only a positive sn can be bought; otherwise the tap leaves just a trace message.
    if (sn <= 0) {
        lumo::common::Debug::qeTrace("stone " + std::to_string(id) + " is not sold");
        return;
    }
    // The request goes out only if the balance check on the offer's origPrice passes, and it asks
    // for a single stone. _count is not raised here; the shown number changes when setCount() is
    // called.
    if (center->checkYuanBaoEnough(fieldOf(offer, "origPrice").toInt32()))
        center->cashShopData->requestBuyItem(sn, 1);
}

}

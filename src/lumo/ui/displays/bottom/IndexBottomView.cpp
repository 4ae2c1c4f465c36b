/*
 * Lays out six buttons from one table, opens a page for each through the hub, and keeps a mail
 * badge in step with the stored count. The count lives in the data center, not here:
 * showMessegeTip reads it and rebuilds the badge, and opening the mail page sets it to zero.
 * initUI, setData and reAddToStage all lead to showMessegeTip. The tutorial runs from
 * showGuideView through onFinishGuide to nextGuide, which hands over to BottomView.
 */
#include "lumo/ui/displays/bottom/IndexBottomView.h"

#include <algorithm>

#include <cmath>
#include <limits>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/bottom/BottomView.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/index/CountBadge.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::bottom {

using lumo::common::Constants;

namespace {

constexpr auto kMailCount = ClientDataType::MAIL_NEW_MESSEGE;

// The pages of the buttons, left to right; the mail button is the third.
constexpr const char* kPages[] = { "0105", "0106", "0107", "0109", "0110", "0108" };
// One index serves kPages, _buttons and onButton, so moving the mail button means changing this
// number as well as both tables.
constexpr size_t kMail = 2;

int32_t storedMailCount()
{
    return IndexBottomView::stored(kMailCount).toInt32();
}

}

IndexBottomView::IndexBottomView() = default;

void IndexBottomView::initialize()
{
    VQToolkitControl::initialize();
    addAtlas("ui_bottom2");
    loadAtlas();
}

namespace {

using namespace components::layout::vocabulary;

// The six buttons stand 103 units apart, the row of 618 centred on the screen.
template <size_t I>
double buttonX(const Ctx& c)
{
    // For a width of 640 and a scale of 1, 640 - 618 leaves 22, half is 11, and the first button
    // stands at 13, the second at 116 and the sixth at 528. The shift keeps the halved margin
    // whole: 23 also gives 11.
    return (runtime::ecma::toInt32(c.W - 618 * c.u) >> 1) + 2 * c.u + double(I) * 103 * c.u;
}


}

template <size_t I>
bool IndexBottomView::bindButton(IndexBottomView& owner, const DisplayRef& element)
{
    // An element of another type leaves its slot empty, which is why showMessegeTip and
    // showGuideView test the slot before using it.
    auto typed = std::dynamic_pointer_cast<components::VQButton>(element);
    if (!typed)
        return false;
    owner._buttons[I] = typed;
    return true;
}

// Each button's number appears in its x, tap and bind, and the three must agree: it sets the place
// in the row, the page opened and the slot filled. The buttons take their top from "bg".
const components::layout::Row<IndexBottomView> IndexBottomView::kLayout[] = {
    { .name = "bg", .region = "bottom_bg", .scaleY = 1, .width = fill,
        .x = wholeCentred,
        .y = fromBottom(0) },
    { .name = "bag", .kind = Kind::Button, .region = "qe_ui_btn_index_bag", .down = "qe_ui_btn_index_bag1", .x = buttonX<0>,
        .y = alignTop("bg", 20), .tap = &IndexBottomView::onButton<0>, .bind = &IndexBottomView::bindButton<0> },
    { .name = "book", .kind = Kind::Button, .region = "qe_ui_btn_index_book", .down = "qe_ui_btn_index_book1", .x = buttonX<1>,
        .y = alignTop("bg", 20), .tap = &IndexBottomView::onButton<1>, .bind = &IndexBottomView::bindButton<1> },
    { .name = "message", .kind = Kind::Button, .region = "qe_ui_btn_index_message", .down = "qe_ui_btn_index_message1", .x = buttonX<2>,
        .y = alignTop("bg", 20), .tap = &IndexBottomView::onButton<2>, .bind = &IndexBottomView::bindButton<2> },
    { .name = "enemy", .kind = Kind::Button, .region = "qe_ui_btn_index_enemy", .down = "qe_ui_btn_index_enemy1", .x = buttonX<3>,
        .y = alignTop("bg", 20), .tap = &IndexBottomView::onButton<3>, .bind = &IndexBottomView::bindButton<3> },
    { .name = "chat", .kind = Kind::Button, .region = "qe_ui_btn_index_chat", .down = "qe_ui_btn_index_chat1", .x = buttonX<4>,
        .y = alignTop("bg", 20), .tap = &IndexBottomView::onButton<4>, .bind = &IndexBottomView::bindButton<4> },
    { .name = "system", .kind = Kind::Button, .region = "qe_ui_btn_index_system", .down = "qe_ui_btn_index_system1", .x = buttonX<5>,
        .y = alignTop("bg", 20), .tap = &IndexBottomView::onButton<5>, .bind = &IndexBottomView::bindButton<5> },
};

void IndexBottomView::initUI()
{
    VQToolkitControl::initUI();
    _built = components::layout::build(*this, kLayout, { .atlas = getAtlas("ui_bottom2") });
    // Comes after the build, since the badge needs the mail button and its position in _built.
    showMessegeTip();
}

void IndexBottomView::setData(const std::string& key, const runtime::Value& data)
{
    // A zero or empty value is ignored, so this path can show or refresh the badge but does not
    // take it away. Updates that arrive off stage are dropped here and made up for in
    // reAddToStage.
    if (key != kMailCount || !data.toBoolean() || !inStage || !stage() || !atlasLoadComplete())
        return;
    showMessegeTip();
}

void IndexBottomView::reAddToStage()
{
    VQToolkitControl::reAddToStage();
    // The count may have changed while the view was away, so it is read again. Before the atlas is
    // loaded there are no buttons to carry a badge, and initUI will show it later.
    if (atlasLoadComplete())
        showMessegeTip();
}

// The count of new mail, on the mail button's top right corner: kept on that button so it
// never lies over the next one, and raised half its height so it leaves the caption clear.
const components::layout::Row<IndexBottomView> IndexBottomView::kTip[] = {
    { .name = "tip", .kind = Kind::Custom,
        .x = [](const Ctx& c) {
            auto& button = c["message"];
            // The badge starts 75 units in, or less if it would stick out on the right. At a scale
            // of 1 on a button 100 wide, a badge of 20 starts at 75 and one of 40 at 60, flush
            // with the edge; one wider than the button starts at 0.
            return button.x() + std::max(0.0, std::min(75 * c.u, button.width() - c.it().width()));
        },
        .y = [](const Ctx& c) { return c["message"].y() - c.it().height() / 2; },
        .bind = components::layout::to<&IndexBottomView::_messegeTip>, .make = [](IndexBottomView&, const Ctx& c) -> DisplayRef {
            return index::CountBadge::create(index::CountBadge::plainPicture(), storedMailCount(), { 0, 20 * c.u, 0, 3 * c.u, "top" });
        } },
};

void IndexBottomView::showMessegeTip()
{
    // The old badge goes first, so repeated calls do not stack badges and a count below 1 leaves
    // none. Passing false matters: clearing the count here would make the next test fail each
    // time.
    hideMessegeTip(false);
    if (storedMailCount() < 1 || !_buttons[kMail])
        return;
    components::layout::build(*this, kTip, { .earlier = &_built });
}

void IndexBottomView::hideMessegeTip(bool clearCount)
{
    components::layout::drop(_messegeTip);
    // Zeroing the stored count, not just dropping the badge, keeps reAddToStage from bringing it
    // back for mail already opened.
    if (clearCount)
        if (const auto& data = center())
            data->saveClintData(kMailCount, runtime::Value(0));
}

template <size_t I>
void IndexBottomView::onButton()
{
    if (I == kMail)
        hideMessegeTip(true);
    hub()->ui()->swapPage(kPages[I]);
}

void IndexBottomView::showGuideView()
{
    auto& guide = guide::GuideManager::getInstance();
    // Also returns when the bag button was not bound, since the hint is placed on its centre.
    if (!guide.isNeedGuide(GUIDE_STEP) || !_buttons[0])
        return;
    auto& bag = _buttons[0];
    auto centre = bag->localToGlobal({ bag->width() / 2, bag->height() / 2 });
    guide.showGuide(GUIDE_STEP, centre.x, centre.y, runtime::bind(this, &IndexBottomView::onFinishGuide), 0.4, 1, -1, -1);
}

void IndexBottomView::onFinishGuide()
{
    hub()->ui()->swapPage(kPages[0]);
    // bag() is not the bag button but the object that runs the delayed call. The delay puts the
    // next hint after the page change requested above.
    bag().timeout(runtime::bind(this, &IndexBottomView::nextGuide), 200);
}

void IndexBottomView::nextGuide()
{
    // BottomView picks its own first pending step, so after step 17 it shows 18 if its earlier
    // ones are done. With no menu in the cache, nothing more is shown from here.
    if (auto menu = hub()->getUiFromCache<BottomView>())
        menu->showGuideView();
}


}

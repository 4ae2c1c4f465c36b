#include "lumo/ui/displays/bottom/IndexBottomView.h"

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
#include "runtime/Bind.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::bottom {

using lumo::common::Constants;

namespace {

constexpr auto kMailCount = ClientDataType::MAIL_NEW_MESSEGE;

struct BarButton {
    const char* skin;
    const char* page;
};
// Left to right; the mail button is the third.
constexpr BarButton kButtons[] = {
    { "bag", "0105" },
    { "book", "0106" },
    { "message", "0107" },
    { "enemy", "0109" },
    { "chat", "0110" },
    { "system", "0108" },
};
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

void IndexBottomView::initUI()
{
    VQToolkitControl::initUI();
    const double u = Constants::uiScale();
    const double w = Constants::StageWidth();
    auto atlas = getAtlas("ui_bottom2");
    auto bg = lumo::common::VQUtil::getImage("bottom_bg", runtime::Value(atlas));
    bg->setScaleY(u);
    bg->setWidth(w);
    bg->setY(Constants::MainBoardHeight() - bg->height());
    bg->setX(static_cast<int32_t>(w - bg->width()) >> 1);
    addChild(bg);
    double x = (static_cast<int32_t>(w - 618 * u) >> 1) + 2 * u;
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        _buttons[i] = getSkinButton("", atlas, kButtons[i].skin, bg->y() + 20 * u);
        _buttons[i]->setX(x);
        x += 103 * u;
    }
    showMessegeTip();
}

runtime::Ref<components::VQButton> IndexBottomView::getSkinButton(const std::string& iconName,
    const runtime::Ref<engine::textures::TextureAtlas>& atlas, const std::string& skinName, double y)
{
    runtime::Value atlasValue(atlas);
    auto button = runtime::make<components::VQButton>();
    button->setDefaultSkin(lumo::common::VQUtil::getImage("qe_ui_btn_index_" + skinName, atlasValue));
    button->setDownSkin(lumo::common::VQUtil::getImage("qe_ui_btn_index_" + skinName + "1", atlasValue));
    if (!iconName.empty())
        button->setDefaultIcon(lumo::common::VQUtil::getImage("qe_ui_text_btn_" + iconName, atlasValue));
    button->setY(y);
    button->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &IndexBottomView::btnTouchEventHandle));
    addChild(button);
    return button;
}

void IndexBottomView::setData(const std::string& key, const runtime::Value& data)
{
    if (key != kMailCount || !data.toBoolean() || !inStage || !stage() || !atlasLoadComplete())
        return;
    showMessegeTip();
}

void IndexBottomView::reAddToStage()
{
    VQToolkitControl::reAddToStage();
    if (atlasLoadComplete())
        showMessegeTip();
}

void IndexBottomView::showMessegeTip()
{
    hideMessegeTip(false);
    int32_t count = storedMailCount();
    if (count < 1 || !_buttons[kMail])
        return;
    const double u = Constants::uiScale();
    _messegeTip = index::CountBadge::create(index::CountBadge::plainPicture(), count,
        { 0, 20 * u, 0, 3 * u, "top" });
    _messegeTip->setX(_buttons[kMail]->x() + 75 * u);
    _messegeTip->setY(_buttons[kMail]->y() + 15 * u);
    addChild(_messegeTip);
}

void IndexBottomView::hideMessegeTip(bool clearCount)
{
    if (_messegeTip) {
        auto tip = std::move(_messegeTip);
        _messegeTip = nullptr;
        tip->removeFromParent(true);
    }
    if (clearCount)
        if (const auto& data = center())
            data->saveClintData(kMailCount, runtime::Value(0));
}

void IndexBottomView::btnTouchEventHandle(engine::events::Event& event)
{
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        if (!_buttons[i] || event.currentTarget() != _buttons[i].get())
            continue;
        if (i == kMail)
            hideMessegeTip(true);
        hub()->ui()->swapPage(kButtons[i].page);
        return;
    }
}

void IndexBottomView::showGuideView()
{
    auto& guide = guide::GuideManager::getInstance();
    if (!guide.isNeedGuide(GUIDE_STEP) || !_buttons[0])
        return;
    auto& bag = _buttons[0];
    auto centre = bag->localToGlobal({ bag->width() / 2, bag->height() / 2 });
    guide.showGuide(GUIDE_STEP, centre.x, centre.y, runtime::bind(this, &IndexBottomView::onFinishGuide), 0.4, 1, -1, -1);
}

void IndexBottomView::onFinishGuide()
{
    hub()->ui()->swapPage(kButtons[0].page);
    bag().timeout(runtime::bind(this, &IndexBottomView::nextGuide), 200);
}

void IndexBottomView::nextGuide()
{
    if (auto menu = hub()->getUiFromCache<BottomView>())
        menu->showGuideView();
}

void IndexBottomView::dispose()
{
    for (auto& button : _buttons) {
        if (button)
            button->removeFromParent(true);
        button = nullptr;
    }
    if (_messegeTip) {
        _messegeTip->removeFromParent(true);
        _messegeTip = nullptr;
    }
    VQToolkitControl::dispose();
}

}

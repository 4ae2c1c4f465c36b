#include "lumo/ui/displays/pop/RankPopWindow.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/components/LeafCheckBox.h"
#include "lumo/ui/components/PointRadioBox.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/TouchGate.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "runtime/Ecma.h"
#include "lumo/ui/fonts/FontSize.h"
#include "platforms/PlatformConstants.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::pop {

using lumo::common::Constants;
using components::LeafCheckBox;
using components::PointRadioBox;

namespace {

const char* const kQualities[] = { "S", "A", "B", "C" };
const char* const kSorts[] = { "品质降", "品质升" };

game::dataCenter::UIListRankData* settingsOf(int32_t rankType)
{
    auto& config = game::handlers::GameHandle::getInstance()->data()->listRankConfig;
    if (rankType < 0 || static_cast<size_t>(rankType) >= config.size())
        return nullptr;
    return &config[static_cast<size_t>(rankType)];
}

}

const std::vector<RankPopWindow::ListType>& RankPopWindow::listTypes()
{
    static const std::vector<ListType> table = {
        { 0, "船员", ClientDataType::ROLE_BAG_DATA },
        { 1, "兵器", ClientDataType::EQUIP_BAG_DATA },
        { 2, "防具", ClientDataType::EQUIP_BAG_DATA },
        { 3, "饰品", ClientDataType::EQUIP_BAG_DATA },
        { 4, "技能", ClientDataType::SKILL_BAG_DATA },
    };
    return table;
}

game::dataCenter::AnyDataKey RankPopWindow::dataKeyOf(int32_t rankType)
{
    for (auto& row : listTypes()) {
        if (row.type == rankType)
            return row.dataKey;
    }
    return ClientDataType::EQUIP_BAG_DATA;
}

RankPopWindow::RankPopWindow(int32_t rankType) : VQPopupWindow(true), _rankType(rankType)
{
}

void RankPopWindow::initialize()
{
    addAtlas("ui_rank_select");
    VQPopupWindow::initialize();
}

runtime::Ref<engine::text::TextField> RankPopWindow::getTextField(const std::string& text)
{
    double u = Constants::uiScale();
    auto field = components::layout::text(100 * u, 40 * u, text, fonts::FontSize::LITTLE_SMALL(), 0x442E13);
    field->setHAlign("left");
    field->setVAlign("top");
    addChild(field);
    return field;
}

// The box is on the stage first, so it takes the label in as its child beside it (a label
// given earlier that already has a parent would stay where it is).
template <class Box>
void RankPopWindow::attachLabel(Box& box, const std::string& text)
{
    auto label = getTextField(text);
    label->setScale(Constants::uiScale());
    box.setLabel(label);
}

namespace {

using components::layout::Ctx;
using components::layout::Kind;
using components::layout::to;

}

const components::layout::Row<RankPopWindow> RankPopWindow::kButtons[] = {
    { .name = "ok", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_ok", .downIcon = "text_ok_down",
        .x = [](const Ctx& c) { return double(runtime::ecma::toInt32(c.W - c.it().width()) >> 1); },
        .y = [](const Ctx& c) {
            auto& w = c.owner<RankPopWindow>();
            return (w._bg ? w._bg->height() : w._height) - c.it().height() - 80 * c.u;
        },
        .touch = &RankPopWindow::touchEventHandle, .bind = to<&RankPopWindow::_okBtn> },
};

void RankPopWindow::initUI()
{
    VQPopupWindow::initUI();
    double u = Constants::uiScale();
    auto atlas = getAtlas("ui_rank_select");
    setTitle("筛选条件设置");
    game::dataCenter::UIListRankData* settings = settingsOf(_rankType);
    double decoX = _huaWen ? _huaWen->x() : 0;
    double column = ((_huaWen ? _huaWen->width() : _width) - 60 * u) / 3;
    const char* skullName = platforms::PlatformConstants::platformFlag == platforms::PlatformConstants::PLATFORM_AppStore
        ? "kulou_appstore"
        : "kulou";
    const char* titleNames[] = { "txt_type", "txt_quality", "txt_type" };
    runtime::Ref<engine::display::Image>* panels[] = { &_attr_bg1, &_attr_bg2, &_attr_bg3 };
    runtime::Ref<engine::display::Image>* titles[] = { &_title1, &_title2, &_title3 };
    for (int k = 0; k < 3; ++k) {
        auto panel = components::layout::image(atlas, "attr_bg");
        panel->setScale(u);
        panel->setX(decoX + 30 * u + column * k);
        panel->setY(120 * u);
        addChild(panel);
        *panels[k] = panel;
        auto skull = components::layout::image(atlas, skullName);
        skull->setScale(u);
        skull->setX(panel->x() + 15 * u);
        skull->setY(panel->y() + 20 * u);
        addChild(skull);
        auto ornament = components::layout::image(atlas, "top_huawen");
        ornament->setScale(0.8 * u);
        ornament->setX(skull->x() + skull->width());
        ornament->setY(skull->y() + 5 * u);
        addChild(ornament);
        auto title = components::layout::image(atlas, titleNames[k]);
        title->setScale(u);
        title->setX(panel->x() + (runtime::ecma::toInt32(panel->width() - title->width()) >> 1));
        title->setY(skull->y() + skull->height());
        addChild(title);
        *titles[k] = title;
    }
    for (size_t i = 0; i < listTypes().size(); ++i) {
        auto box = runtime::make<LeafCheckBox>(atlas, "select", "selected");
        if (listTypes()[i].type == _rankType)
            box->setSelected(true);
        else
            box->setDisabeld(true);
        box->setX(_attr_bg1->x() + 25 * u);
        box->setY(_attr_bg1->y() + 80 * u + 90 * u * i);
        addChild(box);
        attachLabel(*box, listTypes()[i].label);
        _leftChecks.push_back(box);
    }
    for (size_t i = 0; i < 4; ++i) {
        auto box = runtime::make<LeafCheckBox>(atlas, "select1", "selected2");
        box->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &RankPopWindow::midTouchEventHandle));
        box->setSelected(settings && settings->apts.size() > i && settings->apts[i] == '1');
        box->setX(_attr_bg2->x() + 35 * u);
        box->setY(_attr_bg2->y() + 80 * u + 110 * u * i);
        addChild(box);
        attachLabel(*box, kQualities[i]);
        _midChecks.push_back(box);
    }
    for (size_t i = 0; i < 2; ++i) {
        auto radio = runtime::make<PointRadioBox>(atlas);
        radio->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &RankPopWindow::rightTouchEventHandle));
        bool rising = settings && settings->up_down;
        radio->setSelected(i == 1 ? rising : !rising);
        radio->setX(_attr_bg3->x() + 20 * u);
        radio->setY(_attr_bg3->y() + 80 * u + 130 * u * i);
        addChild(radio);
        attachLabel(*radio, kSorts[i]);
        _rightRadios.push_back(radio);
    }
    components::layout::build(*this, kButtons);
}

bool RankPopWindow::endedOnStage(engine::events::TouchEvent& event)
{
    if (!stage() || !components::TouchGate::ended(event, stage()))
        return false;
    event.stopPropagation();
    return true;
}

void RankPopWindow::midTouchEventHandle(engine::events::TouchEvent& event)
{
    if (!endedOnStage(event))
        return;
    if (auto* box = dynamic_cast<LeafCheckBox*>(event.currentTarget()))
        box->setSelected(!box->selected());
}

void RankPopWindow::rightTouchEventHandle(engine::events::TouchEvent& event)
{
    if (!endedOnStage(event))
        return;
    for (size_t i = 0; i < _rightRadios.size(); ++i) {
        if (_rightRadios[i].get() != event.currentTarget())
            continue;
        _rightRadios[i]->setSelected(true);
        _rightRadios[1 - i]->setSelected(false);
        return;
    }
}

void RankPopWindow::touchEventHandle(engine::events::TouchEvent& event)
{
    if (!endedOnStage(event))
        return;
    auto self = selfRef();
    if (auto* settings = settingsOf(_rankType)) {
        std::string apts;
        for (auto& box : _midChecks)
            apts += box->selected() ? "1" : "0";
        settings->apts = apts;
        settings->up_down = _rightRadios.size() > 1 && _rightRadios[1]->selected();
        if (hub())
            hub()->resendDataToUI(dataKeyOf(_rankType), 0);
    }
    closeWindow();
}


}

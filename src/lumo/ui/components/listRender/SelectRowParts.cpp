/*
 * Carries out the pick-one behaviour of the choice rows and fills the texts they share. A tap only
 * changes the list's selected index; the row's own flag and dot change in setIsSelected, where a
 * row may refuse to be chosen. The priced rows put a tap on the icon ahead of that toggle and let
 * the row at index 0 raise the tutorial pointer. The free functions at the end take plain pointers
 * and skip missing pieces, so they can serve a row whose table lacks some of them.
 */
#include "lumo/ui/components/listRender/SelectRowParts.h"

#include <utility>

#include "engine/display/DisplayObject.h"
#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/components/PageHooks.h"
#include "lumo/ui/components/PointRadioBox.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"
#include "toolkit/controls/List.h"

namespace lumo::ui::components::listRender {

// An item set before initialization is drawn here; without one, createUI is not called from this
// path.
void ChoiceRowBase::initialize()
{
    VQListRender::initialize();
    if (!_data.isNullish())
        createUI();
}

void ChoiceRowBase::setIsSelected(bool value)
{
    // maySelect is asked only when the row is being turned on, so clearing a selection cannot be
    // refused, and setting the same state twice does not ask again.
    if (value == _isSelected || (value && !maySelect()))
        return;
    _isSelected = value;
    if (_check)
        _check->setSelected(value);
    // The hook runs before flatten, so that whatever it changes on the row is part of the
    // flattened drawing.
    selectionChanged(value);
    flatten();
}

void ChoiceRowBase::toggleSelection()
{
    // An index of -1 means no selection. For the row at index 3, a list standing at 3 goes to -1,
    // and a list standing at 5 goes to 3.
    if (auto* list = owner())
        list->setSelectedIndex(list->selectedIndex() == index() ? -1 : index());
}

runtime::Ref<engine::display::DisplayObject> ChoiceRowBase::makeCheck()
{
    auto box = runtime::make<PointRadioBox>(_atlas);
    box->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &ChoiceRowBase::touchEventHandle));
    return box;
}

void ChoiceRowBase::dispose()
{
    // Only the row's reference is let go; the atlas itself is not disposed here.
    _atlas = nullptr;
    VQListRender::dispose();
}

void PricedChoiceRow::setIndex(int32_t value)
{
    VQListRender::setIndex(value);
    // The call is put off, so _bg and owner() are read when it runs and not while the index is
    // being set.
    if (value == 0)
        callater([this] { showGuideView(); });
}

double PricedChoiceRow::width() { return _bg ? _bg->width() : 474 * scaleX(); }

void PricedChoiceRow::showGuideView()
{
    selectrow::showGuide(guideStep(), _bg.get(), owner(), runtime::bind(this, &PricedChoiceRow::onFinishGuide));
}

void PricedChoiceRow::onTouch(engine::events::TouchEvent& e)
{
    // A tap on the icon returns before toggleSelection, so looking at an item's information never
    // changes what is chosen.
    if (auto* cell = icon(); cell && e.currentTarget() == cell) {
        openInfo();
        if (auto* list = owner())
            list->stopScrolling();
        return;
    }
    toggleSelection();
}

void PricedChoiceRow::showTexts(const std::string& name, int32_t price, int32_t level, const std::string& state)
{
    selectrow::showTexts(_nameTxt.get(), _priceTxt.get(), _levelLabel.get(), _stateTxt.get(), _check.get(), name, price, level,
        state);
}

runtime::Ref<engine::display::DisplayObject> PricedChoiceRow::valueLabel(const char* icon, const runtime::Value& source)
{
    auto font = fonts::FontManager::commonFont();
    auto label = runtime::make<VQIconLabel>(150, fonts::FontSize::LITTLE_SMALL(), 0x442E13, font ? font->name() : std::string());
    if (icon)
        label->setIcon(icon, source);
    label->setTouchable(false);
    return label;
}

}

namespace lumo::ui::components::listRender::selectrow {

using lumo::common::Constants;

void showTexts(engine::text::TextField* name, VQIconLabel* price, VQIconLabel* level, engine::text::TextField* state,
    PointRadioBox* check, const std::string& nameText, int32_t priceValue, int32_t levelValue, const std::string& stateText)
{
    if (name)
        name->setText(nameText);
    if (price)
        price->setText(std::to_string(priceValue));
    if (level)
        level->setText(std::to_string(levelValue));
    if (state)
        state->setText(stateText);
    // At a scale of 2, a level at y 10 with an empty state puts the dot at 10 + 80 = 90.
    if (check && state && level)
        check->setY((stateText.empty() ? level->y() : state->y()) + 40 * Constants::uiScale());
}

bool showGuide(int32_t step, engine::display::DisplayObject* bg, toolkit::controls::List* list,
    std::function<void()> done)
{
    // Each hook is tested before it is called, so a program that installs no guide simply gets
    // false.
    if (!PageHooks::guideNeeded || !PageHooks::guideNeeded(step) || !PageHooks::showGuide || !bg)
        return false;
    const double u = Constants::uiScale();
    const double x = bg->width() - 95 * u;
    // At a scale of 1, a list at y 100 and a backing 474 wide and 160 high give x = 379 and y =
    // 100 + 80 - 8 = 172.
    const double y = list ? list->y() + bg->height() / 2 - 8 * u
                          : 180 * Constants::RationScreenHeight + bg->height() / 2 + 2 * lumo::common::VQUtil::numberDPITrans(10);
    PageHooks::showGuide(step, x, y, std::move(done), 0.4, 2, -1, -1);
    return true;
}

}

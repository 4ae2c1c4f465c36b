/*
 * Builds, restyles and tears down a row of title tabs; there is no state here beyond the vector of
 * buttons, which the caller keeps. build first disposes the old row, then makes one button per
 * list item and hands back the new vector. fit gives the width limit, which build works out itself
 * and reskin takes as an argument. Both go through setSkin, so a tab looks the same whether it was
 * built selected or became so later.
 */
#include "lumo/ui/components/TitleTabs.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "runtime/Ecma.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::components::tabs {

using lumo::common::Constants;

namespace {

const char* skinName(bool selected, bool small)
{
    if (small)
        return selected ? "tab_skin_small_down" : "tab_skin_small";
    return selected ? "tab_skin2" : "tab_skin1";
}

// The tab's skin as the button scales it, narrowed where the row would run past the content.
void setSkin(VQButton& button, const Atlas& atlas, bool selected, bool small, double width)
{
    // The skin goes in first because VQButton rescales every skin it is given; a width set before
    // that would be undone.
    button.setDefaultSkin(layout::image(atlas, skinName(selected, small)));
    if (auto skin = button.defaultSkin(); skin && skin->width() > width)
        skin->setWidth(width);
}

}

double fit(int32_t count, double contentWidth)
{
    const double u = Constants::uiScale();
    if (count <= 0)
        return contentWidth;
    // With u = 1, four tabs on 640 units: 640 - 20 for the edges - 9 for three gaps leaves 611, so
    // 152.75 each. The check above keeps an empty row from dividing by zero.
    return (contentWidth - 20 * u - (count - 1) * 3 * u) / count;
}

void reskin(VQButton& button, const Atlas& atlas, bool selected, bool small, double contentY, double width)
{
    const double u = Constants::uiScale();
    setSkin(button, atlas, selected, small, width);
    button.setY(contentY - (selected ? 43 : 37) * u);
    button.validateSize();
}

Buttons build(engine::display::DisplayObjectContainer& panel, Buttons& old, const Atlas& atlas,
    toolkit::data::ListCollection* list, int32_t selected, bool small, double contentX, double contentY,
    double contentWidth, const runtime::Listener& onTrigger)
{
    // The old row goes even when the list is null or empty; the result is then an empty vector.
    dispose(old);
    Buttons made;
    const double u = Constants::uiScale();
    const int32_t count = list ? list->length() : 0;
    const double width = fit(count, contentWidth);
    for (int32_t i = 0; i < count; ++i) {
        auto button = runtime::make<VQButton>();
        const bool isSelected = i == selected;
        setSkin(*button, atlas, isSelected, small, width);
        button->setY(contentY - (isSelected ? 43 : 37) * u);
        const runtime::Value iconName = list->getItemAt(i)["icon_name"];
        // A tab whose label texture is missing shows its skin alone.
        if (auto label = iconName.isString() ? layout::image(atlas, iconName.asString()) : nullptr) {
            label->setTouchable(false);
            button->setIcon(label);
        }
        // The button's width is that of its skin, so the skin must already be set. Tabs 100 wide
        // at u = 1 start at 10, 113 and 216 from contentX.
        button->setX(contentX + i * (button->width() + 3 * u) + 10 * u);
        button->addEventListener(engine::events::Event::TRIGGERED, onTrigger);
        made.push_back(button);
        button->validateSize();
        panel.addChild(button);
    }
    return made;
}

void dispose(Buttons& buttons)
{
    for (auto& button : buttons) {
        button->removeFromParent();
        button->dispose();
    }
    buttons.clear();
}

}

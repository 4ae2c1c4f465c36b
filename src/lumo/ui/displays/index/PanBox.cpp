/*
 * Lays out the dial menu, five buttons on an arc, and turns a tap into a page change. A touch
 * ending on a button's background goes through the button's callback to the box, which moves the
 * selection and then swaps to the page listed for that button's index. The box remembers the
 * selected button by a weak reference and ignores a second tap on it until onAddToCache clears the
 * selection.
 */
#include "lumo/ui/displays/index/PanBox.h"

#include <cmath>
#include <numbers>

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::index {

using lumo::common::Constants;
using lumo::common::VQUtil;

// The position in this table is the button's index and sets its picture, its page and its place on
// the arc, so reordering entries also moves the buttons. Index 2 has a vertical offset of its own
// in the button row.
const std::array<PanBox::Entry, 5> PanBox::ENTRIES { {
    { "weiling", "0104" },
    { "jineng", "0103" },
    { "lilian", "03" },
    { "zhuangbei", "0102" },
    { "chuanyuan", "0101" },
} };

// ---- PanButton

using namespace components::layout::vocabulary;

namespace {

// Halves rounded toward minus infinity: the skins are centred on the button's origin.
double centredX(const Ctx& c) { return -std::floor(runtime::ecma::toInt32(c.it().width()) / 2.0); }
// The size is cut to a whole number before halving: a height of 61.8 becomes 61, half of it rounds
// down to 30, and the skin stands at -30.
double centredY(const Ctx& c) { return -std::floor(runtime::ecma::toInt32(c.it().height()) / 2.0); }

// Hands over a picture the button already holds instead of making one. Only the background is
// touchable, so the face and the selection drawn over it do not take its touches.
template <auto Skin, bool Touchable>
DisplayRef skinOf(PanButton& button, const Ctx&)
{
    auto skin = (button.*Skin).ref();
    if (skin)
        skin->setTouchable(Touchable);
    return skin;
}

}

// The touchable background, the face, the selection face over them (shown when selected).
const components::layout::Row<PanButton> PanButton::kSkins[] = {
    { .name = "bg", .kind = Kind::Custom, .scale = 1, .x = centredX, .y = centredY,
        .when = [](const Ctx& c) { return bool(c.owner<PanButton>()._bgSkin); }, .make = skinOf<&PanButton::_bgSkin, true> },
    { .name = "face", .kind = Kind::Custom, .scale = 1, .x = centredX, .y = centredY,
        .when = [](const Ctx& c) { return bool(c.owner<PanButton>()._defaultSkin); }, .make = skinOf<&PanButton::_defaultSkin, false> },
    { .name = "selection", .kind = Kind::Custom, .scale = 1, .x = centredX, .y = centredY,
        .when = [](const Ctx& c) { return bool(c.owner<PanButton>()._selectedSkin); }, .hidden = true,
        .make = skinOf<&PanButton::_selectedSkin, false> },
};

PanButton::PanButton(runtime::Ref<engine::display::Image> bgSkin, runtime::Ref<engine::display::Image> defaultSkin,
    runtime::Ref<engine::display::Image> selectedSkin, double rotation, TouchFun touchFun)
    : _bgSkin(bgSkin)
    , _defaultSkin(defaultSkin)
    , _selectedSkin(selectedSkin)
    , _touchFun(std::move(touchFun))
{
    // The skins given are held here until the build hands them to the tree.
    components::layout::build(*this, kSkins);
    // The rotation applies to the whole button, and the skins turn about its origin, on which they
    // are centred.
    setRotation(rotation);
    // The listener sits on the background skin, so a button without one takes no taps.
    if (_bgSkin)
        _bgSkin->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &PanButton::onTouchHandler));
}

void PanButton::setSelected(bool value)
{
    // The flag is kept even when there is no selection picture to show.
    _selected = value;
    if (_selectedSkin)
        _selectedSkin->setVisible(value);
}

void PanButton::onTouchHandler(engine::events::TouchEvent& event)
{
    // The callback is tested because dispose clears it; a touch ending after that does nothing.
    if (VQUtil::isTouchEnd(_bgSkin.get(), event) && _touchFun)
        _touchFun(*this);
}

void PanButton::dispose()
{
    _touchFun = nullptr;
    Sprite::dispose();
}

// ---- PanBox

namespace {

// The selection face is scaled by now: its half width comes off the radius.
int32_t reach(const Ctx& c)
{
    // The cast relies on the row's make function returning a PanButton. At a UI scale of 1 the
    // radius is 221, so a selection face 90 wide gives a reach of 221 - 45 = 176, which keeps the
    // face within the radius.
    auto* selection = static_cast<PanButton&>(c.it()).selectionSkin();
    return runtime::ecma::toInt32(c.owner<PanBox>().radius() - (selection ? selection->width() : 0) * 0.5);
}

}

// Button i, `_gap` degrees on from the last, counter-clockwise from the right.
const components::layout::Row<PanBox> PanBox::kButton[] = {
    { .name = "button", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return reach(c) * std::cos(-c.index * c.owner<PanBox>()._gap * std::numbers::pi / 180); },
        .y = [](const Ctx& c) {
            // Y grows downward, so the negative angle lifts the buttons. At u = 1 button 0 has a
            // sine of 0 and stands at -250, while button 2 starts from -290 and so sits 40 higher
            // than the arc alone would put it.
            return reach(c) * std::sin(-c.index * c.owner<PanBox>()._gap * std::numbers::pi / 180) - 310 * c.u + (c.index == 2 ? 20 : 60) * c.u;
        },
        .make = [](PanBox& box, const Ctx& c) -> DisplayRef {
            const runtime::Value source(box._atlas);
            // The same picture is fetched twice because the background stays in place to take
            // touches while the selection face is shown and hidden on its own.
            auto button = runtime::make<PanButton>(VQUtil::getImage("selectedSkin", source), VQUtil::getImage(ENTRIES[c.index].key, source),
                VQUtil::getImage("selectedSkin", source), 0, runtime::bind(&box, &PanBox::onTouchPanButton));
            // Set after construction, and needed before any tap, since the page is looked up by
            // it.
            button->index = c.index;
            return button;
        } },
};

PanBox::PanBox(const runtime::Ref<engine::textures::TextureAtlas>& atlas)
    : _radius(runtime::ecma::toInt32(443 * Constants::uiScale() * 0.5)), _atlas(atlas)
{
    // The radius and the atlas must be set before this loop, as the button row reads both. The
    // atlas is let go afterwards, so no further button can be built from that row.
    for (int32_t i = 0; i < static_cast<int32_t>(ENTRIES.size()); ++i)
        components::layout::build(*this, kButton, { .index = i });
    _atlas = nullptr;
}

runtime::Ref<PanButton> PanBox::button(int32_t index)
{
    // Searches by the stored index rather than the child position, so other children do not
    // disturb it; an index without a button gives null.
    for (int32_t i = 0; i < numChildren(); ++i)
        if (auto button = std::dynamic_pointer_cast<PanButton>(getChildAt(i)); button && button->index == index)
            return button;
    return nullptr;
}

void PanBox::onTouchPanButton(PanButton& button)
{
    auto current = _seletedPanBtn.lock();
    // A tap on the selected button ends here, so its page is not opened a second time.
    if (current.get() == &button)
        return;
    if (current)
        current->setSelected(false);
    _seletedPanBtn = std::static_pointer_cast<PanButton>(button.selfRef());
    button.setSelected(true);
    // Called directly, after the new selection is stored, because it reads the page from that
    // selection.
    onEffectEnd();
}

void PanBox::onAddToCache()
{
    // The button may already be gone, and then only the reference is cleared.
    if (auto current = _seletedPanBtn.lock())
        current->setSelected(false);
    _seletedPanBtn.reset();
}

void PanBox::onEffectEnd()
{
    auto current = _seletedPanBtn.lock();
    auto& hub = game::handlers::GameHandle::getInstance();
    // Without a selection, a valid index or a user interface to switch, nothing happens, and the
    // selection stays as it is.
    if (!current || current->index < 0 || current->index >= static_cast<int32_t>(ENTRIES.size()) || !hub || !hub->ui())
        return;
    hub->ui()->swapPage(ENTRIES[current->index].page);
}

void PanBox::dispose()
{
    _seletedPanBtn.reset();
    Sprite::dispose();
}

}

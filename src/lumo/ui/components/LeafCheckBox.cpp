/*
 * Builds a check box from a table of rows, then works by showing and hiding the finished pieces.
 * initialize() runs the table and applies a disabled state that was set earlier. After that a
 * selection change goes through the selected flag, which draw() turns into the mark's visibility.
 * The disabled look bypasses draw() and is switched at once, so enabling raises the same flag to
 * bring the mark back in line with the selection.
 */
#include "lumo/ui/components/LeafCheckBox.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/ChoiceBoxRows.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Ecma.h"

namespace lumo::ui::components {

using lumo::common::Constants;
using namespace layout::vocabulary;

LeafCheckBox::LeafCheckBox(const runtime::Ref<engine::textures::TextureAtlas>& atlas, std::string boxTexture,
    std::string checkTexture)
    : _atlas(atlas), _upSkin(std::move(boxTexture)), _selectedSkin(std::move(checkTexture))
{
}

// Every piece is made once; the state shows or hides them.
const layout::Row<LeafCheckBox> LeafCheckBox::kLayout[] = {
    { .name = "box", .regionOf = [](const Ctx& c) { return c.owner<LeafCheckBox>()._upSkin; }, .touchable = true,
        .bind = to<&LeafCheckBox::_bg> },
    { .name = "mark", .regionOf = [](const Ctx& c) { return c.owner<LeafCheckBox>()._selectedSkin; },
        .x = wholeCentredIn("box"), .y = wholeCentredIn("box"), .hidden = true, .touchable = true,
        .bind = to<&LeafCheckBox::_thumb> },
    // Asked by name first: a missing region would be reported as an error of the atlas.
    { .name = "disabled", .region = "disabled",
        .when = [](const Ctx& c) {
            // An exact name match is needed for the row to be made. Without an atlas the list is
            // empty, so the disabled picture is left out.
            const auto& atlas = c.owner<LeafCheckBox>()._atlas;
            const auto names = atlas ? atlas->getNames("disabled") : std::vector<std::string>();
            return std::find(names.begin(), names.end(), "disabled") != names.end();
        },
        .hidden = true, .bind = to<&LeafCheckBox::_disabeld> },
    { .name = "label", .kind = Kind::Custom, .x = rightOf("box", 10),
        .y = [](const Ctx& c) { return runtime::ecma::toInt32(c["box"].height() - c.it().height()) / 2.0; },
        .when = choicebox::labelToPlace<LeafCheckBox>,
        .make = [](LeafCheckBox& box, const Ctx&) -> DisplayRef { return box._label; } },
};

// A label given on the stage stands as if it were a line of 30 units.
const layout::Row<LeafCheckBox> LeafCheckBox::kLateLabel[] = {
    { .name = "label", .kind = Kind::Custom, .x = [](const Ctx& c) { return choicebox::besideBox(*c.owner<LeafCheckBox>()._bg, c); },
        .y = [](const Ctx& c) { return runtime::ecma::toInt32(c.owner<LeafCheckBox>()._bg->height() - 30 * c.u) / 2.0; },
        .make = [](LeafCheckBox& box, const Ctx&) -> DisplayRef { return box._label; } },
};

void LeafCheckBox::initialize()
{
    VQToolkitControl::initialize();
    layout::build(*this, kLayout, { .atlas = _atlas });
    // setDisabeld() before the build just stores the flag, as there is no box to hide yet; the
    // stored state takes effect here.
    if (_disable)
        showDisabled();
}

void LeafCheckBox::setSelected(bool value)
{
    setInvalidating(_selected, value, INVALIDATION_FLAG_SELECTED);
}

void LeafCheckBox::setDisabeld(bool value)
{
    _disable = value;
    if (!_bg)
        return;
    if (_disable) {
        showDisabled();
    } else {
        if (_disabeld)
            _disabeld->setVisible(false);
        _bg->setVisible(true);
        // showDisabled() hid the mark without touching _selected, so a redraw has to restore it:
        // select, disable, enable ends with draw() showing the mark again.
        invalidate(INVALIDATION_FLAG_SELECTED);
    }
}

void LeafCheckBox::showDisabled()
{
    if (_bg)
        _bg->setVisible(false);
    if (_thumb)
        _thumb->setVisible(false);
    if (_disabeld)
        _disabeld->setVisible(true);
}

void LeafCheckBox::setLabel(const runtime::Ref<engine::text::TextField>& label)
{
    // Before the box exists there is nothing to stand beside, so placing is left to the label row
    // of kLayout.
    if (choicebox::replaceLabel(_label, label) && stage() && _bg)
        layout::build(*this, kLateLabel);
}

void LeafCheckBox::draw()
{
    // While disabled the mark stays hidden even when the flag is raised; _selected still changes
    // and is read by a draw after enabling.
    if (!isInvalid(INVALIDATION_FLAG_SELECTED) || _disable || !_thumb)
        return;
    _thumb->setVisible(_selected);
}

double LeafCheckBox::height() { return _bg ? _bg->height() : 80 * Constants::uiScale(); }

void LeafCheckBox::dispose()
{
    choicebox::releaseLabel(_label);
    _atlas = nullptr;
    VQToolkitControl::dispose();
}

}

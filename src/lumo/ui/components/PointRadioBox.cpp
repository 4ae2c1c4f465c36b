/*
 * Builds a radio choice from layout tables and keeps its dot's visibility in step with the
 * selected flag. The flag may change before the pictures exist, so initialize applies it again
 * after the build. A label set early is placed by the main table, while one set on the stage goes
 * through the late table, which needs the ring as its reference.
 */
#include "lumo/ui/components/PointRadioBox.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/ChoiceBoxRows.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Ecma.h"

namespace lumo::ui::components {

using namespace layout::vocabulary;

PointRadioBox::PointRadioBox(const runtime::Ref<engine::textures::TextureAtlas>& atlas) : _atlas(atlas) {}

// The dot is made once and shown while selected.
const layout::Row<PointRadioBox> PointRadioBox::kLayout[] = {
    { .name = "box", .region = "radio_0", .touchable = true, .bind = to<&PointRadioBox::_bg> },
    { .name = "dot", .region = "radio_1", .x = wholeCentredIn("box"), .y = wholeCentredIn("box"), .hidden = true,
        .touchable = true, .bind = to<&PointRadioBox::_thumb> },
    { .name = "label", .kind = Kind::Custom, .x = rightOf("box", 10),
        .y = [](const Ctx& c) { return runtime::ecma::toInt32(c["box"].height() - 30 * c.u) / 2.0; },
        .when = choicebox::labelToPlace<PointRadioBox>,
        .make = [](PointRadioBox& box, const Ctx&) -> DisplayRef { return box._label; } },
};

// A label given on the stage stands right at the ring, its foot 10 units above the ring's.
const layout::Row<PointRadioBox> PointRadioBox::kLateLabel[] = {
    { .name = "label", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return c.owner<PointRadioBox>()._bg->x() + c.owner<PointRadioBox>()._bg->width(); },
        .y = [](const Ctx& c) { return c.owner<PointRadioBox>()._bg->height() - c.it().height() - 10 * c.u; },
        .make = [](PointRadioBox& box, const Ctx&) -> DisplayRef { return box._label; } },
};

void PointRadioBox::initialize()
{
    VQToolkitControl::initialize();
    // The main table centres the label on a nominal height of 30 units: with a ring 45 high and a
    // unit of 1, y is 15 / 2.0 = 7.5.
    layout::build(*this, kLayout, { .atlas = _atlas });
    // The table makes the dot hidden, so a selection made before this point has to be shown here.
    if (_thumb)
        _thumb->setVisible(_selected);
}

void PointRadioBox::setSelected(bool value)
{
    if (value == _selected)
        return;
    _selected = value;
    if (_thumb)
        _thumb->setVisible(_selected);
}

void PointRadioBox::setLabel(const runtime::Ref<engine::text::TextField>& label)
{
    // Off the stage the label is only stored for the main table to pick up. On the stage, a ring
    // 45 high and a label 30 high give y = 45 - 30 - 10 = 5 at a unit of 1.
    if (choicebox::replaceLabel(_label, label) && stage() && _bg)
        layout::build(*this, kLateLabel);
}

double PointRadioBox::height() { return _bg ? _bg->height() : 0; }

void PointRadioBox::dispose()
{
    choicebox::releaseLabel(_label);
    _atlas = nullptr;
    VQToolkitControl::dispose();
}

}

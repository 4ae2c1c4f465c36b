/*
 * Shows four attribute rows built from one table, and keeps a base record apart from the changes
 * laid over it. initialize() makes the labels, setData() writes base plus change into them and
 * creates a coloured change text the first time a row needs one, and refreshBasData() swaps the
 * base record. Both updates skip rows whose label does not exist yet.
 */
#include "lumo/ui/components/AttrIconLabelList.h"

#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/net/data/player/RoleAttr.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::components {

using lumo::common::Constants;
using net::data::player::RoleAttr;
using runtime::Ref;

namespace {

std::string labelFontName()
{
    auto font = fonts::FontManager::labelFont();
    return font ? font->name() : std::string();
}

// setData() indexes ROW_SPECS by Row, so its entries must stay in the enum's order: HP, ATTACK,
// DEFINE, MP. `change` points to a member, which lets one loop read a different RoleAttr field for
// each row.
struct RowSpec {
    AttrIconLabelList::Row row;
    const char* icon;
    const char* key;
    int32_t RoleAttr::*change;
    double my;
};
// Top to bottom.
constexpr RowSpec ROW_SPECS[] = {
    { AttrIconLabelList::HP, "hp", "hp", &RoleAttr::hp, 0 },
    { AttrIconLabelList::ATTACK, "attack", "atk", &RoleAttr::atk, 40 },
    { AttrIconLabelList::DEFINE, "define", "def", &RoleAttr::def, 80 },
    { AttrIconLabelList::MP, "mp", "mp", &RoleAttr::mp, 120 },
};
// The order in which a change is applied.
constexpr AttrIconLabelList::Row CHANGE_ORDER[] = { AttrIconLabelList::ATTACK, AttrIconLabelList::DEFINE,
    AttrIconLabelList::HP, AttrIconLabelList::MP };

// Only values from 1 up get a sign added: 5 gives "+5", -3 gives "-3".
std::string signedText(int32_t v) { return v >= 1 ? "+" + std::to_string(v) : std::to_string(v); }

}

AttrIconLabelList::AttrIconLabelList(runtime::Value data) : _data(std::move(data)) {}

void AttrIconLabelList::initialize()
{
    for (const RowSpec& spec : ROW_SPECS) {
        auto label = runtime::make<VQIconLabel>(150, fonts::FontSize::LITTLE_SMALL(), 0x442E13, labelFontName());
        label->setIcon(spec.icon, runtime::Value("ICON"));
        label->setText(_data[spec.key].toString());
        label->setMy(spec.my);
        addChild(label);
        _rows[spec.row].label = label;
    }
}

void AttrIconLabelList::setData(const Ref<RoleAttr>& attr)
{
    if (!attr)
        return;
    for (Row r : CHANGE_ORDER) {
        const RowSpec& spec = ROW_SPECS[r];
        RowState& row = _rows[r];
        if (!row.label)
            continue;
        int32_t v = (*attr).*spec.change;
        if (v == 0) {
            row.label->setText(_data[spec.key].toString());
            // The text object is only emptied, so the next non-zero change can reuse it.
            if (row.change)
                row.change->setText("");
            continue;
        }
        // The sum starts from the base record, not from the shown text, so repeated calls do not
        // pile up: base 100 with a change of 20 shows 120 each time.
        row.label->setText(runtime::Value(_data[spec.key].toNumber() + v).toString());
        if (row.change) {
            row.change->setText(signedText(v));
            row.change->setColor(v > 0 ? 0x00FF00 : 0xFF0000);
        } else {
            row.change = getAttText(v, row.label->y());
        }
    }
}

Ref<engine::text::TextField> AttrIconLabelList::getAttText(int32_t value, double y)
{
    double u = Constants::uiScale();
    auto text = runtime::make<engine::text::TextField>(100, 30, "", "Verdana", 12, 0, false);
    text->setVAlign("top");
    text->setHAlign("left");
    text->setFontSize(fonts::FontSize::LITTLE_SMALL());
    text->setFontName(labelFontName());
    text->setBold(true);
    text->setColor(value > 0 ? 0x00FF00 : 0xFF0000);
    text->setText(signedText(value));
    text->setY(5 * u + y);
    text->setX(80 * u);
    addChild(text);
    return text;
}

void AttrIconLabelList::refreshBasData(const runtime::Value& data)
{
    _data = data;
    for (const RowSpec& spec : ROW_SPECS) {
        if (_rows[spec.row].label)
            _rows[spec.row].label->setText(_data[spec.key].toString());
    }
}

}

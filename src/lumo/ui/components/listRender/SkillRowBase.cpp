/*
 * Builds a skill row in two layers and copes with the owner, the initialization and the item
 * arriving in any order. The fixed layer waits until the list's atlas can be reached and is then
 * kept; the item layer is dropped and remade on each showSkill. An item that comes too early stays
 * in _data, and redrawOnceBuilt draws it later.
 */
#include "lumo/ui/components/listRender/SkillRowBase.h"

#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/data/rows/SkillRow.h"
#include "lumo/ui/data/support/Rows.h"

namespace lumo::ui::components::listRender {

runtime::Ref<engine::textures::TextureAtlas> rowAtlas(const VQListRender& row)
{
    // A row with no owner, or whose owner is not a VQList, gets null, which buildFixed reads as
    // "not yet".
    auto* list = dynamic_cast<VQList*>(row.owner());
    return list ? list->atlas : nullptr;
}

namespace skillrow {

// With the strip at y 120 and a panel 100 high, the panel stands at y 10.
double aboveStrip(const layout::Ctx& c) { return (c["bg"].y() - c.it().height()) / 2; }

bool graded(const runtime::Value& item)
{
    auto row = item.as<data::rows::SkillRow>();
    int32_t apt = row ? row->apt.toInt32() : 0;
    return apt >= 1 && apt <= 4;
}

runtime::Ref<engine::display::DisplayObject> text(const layout::Ctx& c, double w, double h, const char* content, int32_t size,
    const char* align)
{
    auto field = layout::text(w * c.u, h * c.u, content, size, 0x000000);
    field->setHAlign(align);
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

}

void SkillRowBase::initialize()
{
    VQListRender::initialize();
    redrawOnceBuilt();
}

void SkillRowBase::setOwner(toolkit::controls::List* value)
{
    VQListRender::setOwner(value);
    redrawOnceBuilt();
}

void SkillRowBase::redrawOnceBuilt()
{
    // Only the call that first builds the fixed parts goes on to redraw. _data is emptied so that
    // a setData which skips an unchanged value still accepts the item.
    if (!_fixed && buildFixed() && !_data.isNullish()) {
        runtime::Value item = _data;
        _data = runtime::Value::null();
        setData(item);
    }
}

bool SkillRowBase::buildFixed()
{
    if (_fixed)
        return true;
    auto atlas = rowAtlas(*this);
    if (!atlas)
        return false;
    layout::Options options;
    options.atlas = atlas;
    _fixed = buildFixedParts(options);
    flatten();
    return true;
}

void SkillRowBase::dropItemParts()
{
    // The elements leave the row before _item is reset, because _item is the record used to find
    // them.
    for (const auto& [name, element] : _item.elements())
        element->removeFromParent(true);
    _item = {};
}

layout::Options SkillRowBase::itemOptions() const
{
    layout::Options options;
    options.atlas = rowAtlas(*this);
    // This points into _fixed, so the options must not be used after dispose has reset it.
    options.earlier = _fixed ? &*_fixed : nullptr;
    return options;
}

double SkillRowBase::height()
{
    return 165 * lumo::common::Constants::uiScale();
}

void SkillRowBase::showSkill(const runtime::Value& data)
{
    dropItemParts();
    // The item is stored before the build is tried, so it is not lost when the atlas is still out
    // of reach.
    _data = data;
    auto item = data.as<data::rows::SkillRow>();
    if (!buildFixed() || !item)
        return;
    // The row is opened up for the changes and flattened again once the item's parts are on it.
    unflatten();
    const data::rows::SkillRow& row = *item;
    if (_nameTxt)
        _nameTxt->setText(data::support::textOf(row.name));
    if (_priceTxt)
        _priceTxt->setText(std::to_string(row.price));
    if (_attLabel) {
        if (!row.skillType.value_or("").empty())
            _attLabel->setIcon(*row.skillType, runtime::Value("ICON"));
        _attLabel->setText(data::support::textOf(row.attr) + " " + row.skillTypeName.value_or(""));
    }
    _item = showItemParts(row);
    flatten();
}

void SkillRowBase::dispose()
{
    _item = {};
    _fixed.reset();
    VQListRender::dispose();
}

}

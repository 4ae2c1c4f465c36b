/*
 * Draws a list row from scratch for each item: setData clears the old children, builds the shared
 * table of parts, lets the subclass add its own over them and flattens the result. The table's
 * lambdas get their texts and icons from the current item through field(), nameText() and
 * descText(), so the item must be stored before the build starts. When no atlas is at hand the
 * item is kept, and setOwner uses it to try again. Taps on the icon, and on the background if the
 * subclass asks for them, go through tapPart.
 */
#include "lumo/ui/components/listRender/TaBenRowBase.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/TaBenIcon.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/listRender/EngravingGrades.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::components::listRender {

using layout::Ctx;
using layout::Kind;
using layout::to;
using fonts::FontSize;
using lumo::common::Constants;
using runtime::Value;

// A friend of the row class, so that these helpers can reach its item data and text colour from
// nothing but a layout context.
struct TaBenRowParts {
    static TaBenRowBase& row(const Ctx& c) { return c.owner<TaBenRowBase>(); }
    static runtime::Ref<engine::display::DisplayObject> line(const Ctx& c, double w, double h, const std::string& content,
        int32_t size, const char* vAlign)
    {
        // Width and height come in layout units and are scaled here by c.u; callers pass unscaled
        // numbers.
        auto field = layout::text(w * c.u, h * c.u, content, size, row(c).textColour());
        field->setHAlign("left");
        field->setVAlign(vAlign);
        field->setTouchable(false);
        return field;
    }
    // Guards the aptIcon part below, whose make reads the grade's aptIcon with no null check of
    // its own.
    static bool graded(const Ctx& c) { return engravingGrade(row(c)._data["apt"]) != nullptr; }
};

const TaBenRowBase::Row TaBenRowBase::kShared[] = {
    { .name = "bg", .region = "taben_cell_bg", .y = 45, .bind = to<&TaBenRowBase::_bg> },
    { .name = "skillName", .kind = Kind::Custom, .x = 10, .y = 0,
        .make = [](TaBenRowBase& r, const Ctx& c) {
            auto field = TaBenRowParts::line(c, 300, 40, r.field("skillName"), FontSize::H2(), "top");
            // The skill's name shrinks onto its one line rather than running into the slot below.
            std::static_pointer_cast<engine::text::TextField>(field)->setAutoScale(true);
            return field;
        } },
    { .name = "name", .kind = Kind::Custom, .x = 140, .y = 60,
        .make = [](TaBenRowBase& r, const Ctx& c) {
            return TaBenRowParts::line(c, 450, 36, r.nameText(), FontSize::NORMAL(), "center");
        } },
    { .name = "aptCaption", .kind = Kind::Custom, .x = 140, .y = 90,
        .make = [](TaBenRowBase&, const Ctx& c) {
            return TaBenRowParts::line(c, 300, 40, "品质：", FontSize::LITTLE_SMALL(), "center");
        } },
    { .name = "desc", .kind = Kind::Custom, .x = 140, .y = 125,
        .make = [](TaBenRowBase& r, const Ctx& c) {
            return TaBenRowParts::line(c, r.descWidth(), 40, r.descText(), FontSize::LITTLE_SMALL(), "center");
        } },
    { .name = "icon", .kind = Kind::Custom, .x = 10, .y = 55, .touch = &TaBenRowBase::tapPart,
        .make = [](TaBenRowBase& r, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // Indexing _data directly is sound here because setData builds nothing unless the item
            // is an object.
            return runtime::make<TaBenIcon>(r._data["skill_id"].toInt32(), r._data["poolid"].toInt32(), 1.0, r.field("apt"),
                r.field("type"), r._fragment, "right");
        } },
    { .name = "aptIcon", .kind = Kind::Custom, .x = 200, .y = 90, .when = TaBenRowParts::graded,
        .make = [](TaBenRowBase& r, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return layout::image(GameUI::atlas_icon, engravingGrade(r._data["apt"])->aptIcon);
        } },
};

std::string TaBenRowBase::field(const char* key) const
{
    // A null or undefined field, or an item that is no object, reads as empty text.
    const Value& value = _data.isObject() ? _data[key] : Value::undefined();
    return value.isNullish() ? std::string() : value.toString();
}

std::string TaBenRowBase::nameText() const
{
    return field("name");
}

std::string TaBenRowBase::descText() const
{
    return "描述：" + field("desc");
}

void TaBenRowBase::setData(const Value& data)
{
    // The old parts go before the new item is looked at, so each early return below leaves an
    // empty row, not the last item's pictures.
    unflatten();
    removeChildren(0, -1, true);
    _shared = {};
    _data = data;
    auto atlas = data.isObject() ? partsAtlas() : nullptr;
    if (!atlas)
        return;
    layout::Options options;
    options.atlas = atlas;
    _shared = layout::build(*this, kShared, options);
    // Under every other part.
    if (_bg) {
        setChildIndex(_bg.get(), 0);
        if (backgroundTaps()) {
            _bg->setTouchable(true);
            _bg->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &TaBenRowBase::tapPart));
        }
    }
    // Gives the subclass's build the shared parts as its earlier ones; _shared must therefore be
    // filled first.
    options.earlier = &_shared;
    buildOwnParts(options);
    flatten();
}

void TaBenRowBase::setOwner(toolkit::controls::List* value)
{
    VQListRender::setOwner(value);
    // An object item without a background means that setData stopped for lack of an atlas. The
    // local copy keeps setData from being handed a reference to the very member it assigns.
    if (!_bg && _data.isObject()) {
        Value item = _data;
        setData(item);
    }
}

double TaBenRowBase::height()
{
    return 180 * Constants::RationScreenHeight;
}

void TaBenRowBase::dispose()
{
    removeChildren(0, -1, true);
    _shared = {};
    VQListRender::dispose();
}

}

/*
 * Draws one fragment piece as a skin with a numbered picture on it and a count below. The
 * constructor stores the data and the atlas, then runs the layout table once, and the table's rows
 * read both back from the cell. No method here redraws the cell, so a changed count needs a new
 * one.
 */
#include "lumo/ui/displays/qiyu/CanJuanBookCell2.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using runtime::Value;

namespace {

// Pieces are numbered 1 to 9.
bool numbered(const Value& id)
{
    // A null id becomes empty text and fails the length test, as does "10"; "7" passes.
    std::string text = id.isNullish() ? std::string() : id.toString();
    return text.size() == 1 && text[0] >= '1' && text[0] <= '9';
}

}

struct PieceParts {
    static CanJuanBookCell2& cell(const Ctx& c) { return c.owner<CanJuanBookCell2>(); }
    static double scale(const Ctx& c) { return 0.6 * c.u; }
};

const CanJuanBookCell2::Row CanJuanBookCell2::kLayout[] = {
    { .name = "bg", .region = "cellSkin", .scale = PieceParts::scale },
    { .name = "piece", .kind = Kind::Custom, .scale = PieceParts::scale,
        .x = centredIn("bg"),
        .y = centredIn("bg"),
        .when = [](const Ctx& c) { return numbered(PieceParts::cell(c)._cellData["id"]); },
        .make = [](CanJuanBookCell2& cell, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return components::layout::image(cell._atlas, "book_" + cell._cellData["id"].toString());
        } },
    { .name = "count", .kind = Kind::Custom, .y = heightOf("bg"),
        .make = [](CanJuanBookCell2& cell, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // The field is as wide as the skin, so centring the text also centres it under the
            // picture. A count of 0 is still shown, as a grey "x0".
            auto field = components::layout::text(c["bg"].width(), 30 * c.u, "x" + std::to_string(cell._cellData["count"].toInt32()),
                FontSize::LITTLE_SMALL(), cell._cellData["count"].toInt32() > 0 ? 0x442E13 : 0x999999);
            field->setHAlign("center");
            field->setTouchable(false);
            return field;
        } },
};

// Anything but an object is swapped for a new empty one, so the rows can look up keys in it. Both
// members must be set before build, because the rows read them.
CanJuanBookCell2::CanJuanBookCell2(Value data, runtime::Ref<engine::textures::TextureAtlas> atlas)
    : _cellData(data.isObject() ? std::move(data) : Value::newObject()), _atlas(std::move(atlas))
{
    components::layout::Options options;
    options.atlas = _atlas;
    components::layout::build(*this, kLayout, options);
}

}

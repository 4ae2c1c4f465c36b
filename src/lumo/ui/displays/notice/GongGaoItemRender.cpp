/*
 * Lays out one announcement card and derives its height from the measured text. The build creates
 * title and body as fields fitted to their text, and the background, a late row, is sized from
 * them afterwards. createUI() then publishes the render size that the list uses to stack cards.
 * Background, body field and render height each compare the body's bottom with the same least
 * height, so a change to that rule has to reach all three.
 */
#include "lumo/ui/displays/notice/GongGaoItemRender.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::notice {

using lumo::common::Constants;
using lumo::common::VQUtil;
using lumo::ui::fonts::FontSize;
using namespace components::layout::vocabulary;

namespace {

std::string textOf(const runtime::Value& value) { return value.isNullish() ? std::string() : value.toString(); }

// createUI() repeats the 90 units for _renderWidth; the two have to change together.
double cardWidth(const Ctx& c) { return c.W - 90 * c.u; }

// A card is never shorter than its background texture and three font heights.
double leastHeight(engine::display::DisplayObject& bg)
{
    // A background that is no Image counts as 0. With a texture 100 high, a ratio of 0.5 and a
    // font height of 20, the least height is 50 + 60 = 110.
    auto* picture = dynamic_cast<engine::display::Image*>(&bg);
    return (picture ? picture->texture()->height() : 0) * Constants::RationScreenHeight + 3 * FontSize::NORMAL();
}

double textHeightOf(engine::display::DisplayObject& field)
{
    auto* text = dynamic_cast<engine::text::TextField*>(&field);
    return text ? text->textBounds().height : 0;
}

// The body sits under the title's measured text. The body's make step calls this as well, because
// it needs the position to choose the field's height.
double contentY(const Ctx& c) { return c["name"].y() + textHeightOf(c["name"]) + VQUtil::numberDPITransPC(3); }

// Where the body's text ends; past the least height the card grows with it.
double bodyBottom(const Ctx& c) { return c["content"].y() + textHeightOf(c["content"]); }

}

// The background is sized once the body is measured, keeping two font heights below a long
// body's text.
const components::layout::Row<GongGaoItemRender> GongGaoItemRender::kLayout[] = {
    { .name = "bg", .region = "bg", .width = [](const Ctx& c) { return cardWidth(c) - 10; },
        .height = [](const Ctx& c) {
            // With a least height of 110 and a font height of 20, a body ending at 150 gives 150 +
            // 40 = 190, while one ending exactly at 110 keeps 110.
            const double least = leastHeight(c["bg"]);
            const double bottom = bodyBottom(c);
            return bottom > least ? bottom + 2 * FontSize::NORMAL() : least;
        },
        .x = 5, .layer = LAYER_BG, .late = true, .bind = to<&GongGaoItemRender::_bg> },
    { .name = "name", .kind = Kind::Custom, .y = r(18), .layer = LAYER_TEXT, .bind = to<&GongGaoItemRender::_tfName>,
        .make = [](GongGaoItemRender& card, const Ctx& c) -> DisplayRef {
            auto field = components::layout::text(cardWidth(c), leastHeight(c["bg"]), card.itemTitle(), FontSize::H2(), 0x4D2E18);
            field->setTouchable(false);
            field->setVAlign("top");
            field->setHAlign("center");
            // The field starts with the least height as room for measuring, then shrinks to its
            // text.
            field->setHeight(field->textBounds().height);
            return field;
        } },
    { .name = "content", .kind = Kind::Custom, .x = 35, .y = contentY, .layer = LAYER_TEXT,
        .bind = to<&GongGaoItemRender::_tfContent>, .make = [](GongGaoItemRender& card, const Ctx& c) -> DisplayRef {
            const double n = FontSize::NORMAL();
            auto field = components::layout::text(cardWidth(c) - 70 * c.rw, 6 * n + 10 * c.u, card.itemContent(),
                FontSize::NORMAL(), 0x824700);
            field->setTouchable(false);
            field->setVAlign("top");
            field->setHAlign("left");
            const double y = contentY(c), least = leastHeight(c["bg"]);
            const double textHeight = field->textBounds().height;
            // A short body's field fills the card down to the least height; a long one gets two
            // font heights of room. With y 40, least 110 and font height 20, text 50 high gives
            // 110 - 40 = 70, and text 100 high gives 140, ending at 180 just as the background
            // does.
            field->setHeight(y + textHeight > least ? textHeight + 2 * n : least - y);
            return field;
        } },
};

GongGaoItemRender::GongGaoItemRender(runtime::Value entry, runtime::Ref<engine::textures::TextureAtlas> atlas)
    : _atlas(std::move(atlas)), _itemobj(std::move(entry))
{
}

const std::vector<std::string>& GongGaoItemRender::getLayerNames()
{
    if (_vecLayerNames.empty())
        _vecLayerNames = { LAYER_BG, LAYER_TEXT };
    return _vecLayerNames;
}

std::string GongGaoItemRender::itemTitle() const { return textOf(_itemobj["title"]); }

std::string GongGaoItemRender::itemContent() const { return textOf(_itemobj["content"]); }

void GongGaoItemRender::createUI()
{
    components::layout::build(*this, kLayout, { .atlas = _atlas });
    _renderWidth = Constants::StageWidth() - 90 * Constants::uiScale();
    if (!_bg)
        return;
    const double least = leastHeight(*_bg);
    // Repeats the background's own test, so the published height matches the drawn one. Without a
    // background the method has already returned and _renderHeight is left as it was.
    const bool grown = _tfContent && _tfContent->y() + _tfContent->textBounds().height > least;
    _renderHeight = grown ? _bg->height() : least;
}

}

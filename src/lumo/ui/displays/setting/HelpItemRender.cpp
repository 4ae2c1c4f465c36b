/*
 * Turns one {name, content} object into a title and a paragraph on a row background. The layout
 * table creates the pieces with empty text fields, and createUI then measures the background and
 * fills in the texts. The measured size is what a list uses to space its rows.
 */
#include "lumo/ui/displays/setting/HelpItemRender.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Ecma.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toplevel/Lang.h"

namespace lumo::ui::displays::setting {

using lumo::common::Constants;
using lumo::ui::fonts::FontSize;
using namespace components::layout::vocabulary;

namespace {

// Has to match the paragraph's own y in the table, 40 units below the title's top: with the title
// at 20, scale 1 and a background 200 high, the paragraph starts at 60 and gets a height of 140.
double contentY(const Ctx& c) { return c["name"].y() + 40 * c.u; }

}

// The paragraph fills the row below the title.
const components::layout::Row<HelpItemRender> HelpItemRender::kLayout[] = {
    { .name = "bg", .region = "item_bg", .layer = LAYER_BG },
    { .name = "name", .kind = Kind::Text, .size = FontSize::H2, .color = 0x392A08, .hAlign = "left", .vAlign = "top",
        .width = widthOf("bg"), .height = 50, .x = rw(30), .y = r(20), .layer = LAYER_TEXT, .bind = to<&HelpItemRender::_tfName> },
    { .name = "content", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0x4F3B26, .hAlign = "left",
        .vAlign = "top", .width = widthOf("bg", -50),
        .height = [](const Ctx& c) { return c["bg"].height() - contentY(c); }, .x = alignLeft("name"),
        .y = alignTop("name", 40), .layer = LAYER_TEXT, .bind = to<&HelpItemRender::_tfContent> },
};

runtime::ValueArray HelpItemRender::GetHelpItemDatas()
{
    // Anything but an array from the language table gives an empty list, so callers can iterate
    // without a check.
    runtime::Value list = Lang::HelpItemRender_getHelpData();
    return list.isArray() ? list.asArray() : runtime::ValueArray();
}

HelpItemRender::HelpItemRender(runtime::Value item, runtime::Ref<engine::textures::TextureAtlas> atlas)
    : _atlas(std::move(atlas)), _itemobj(std::move(item))
{
}

// A missing or null name becomes an empty string instead of the text of a null value.
std::string HelpItemRender::itemName() const { return _itemobj["name"].isNullish() ? "" : _itemobj["name"].toString(); }

std::string HelpItemRender::itemContent() const
{
    return _itemobj["content"].isNullish() ? "" : _itemobj["content"].toString();
}

const std::vector<std::string>& HelpItemRender::getLayerNames()
{
    // Filled on the first call and kept, since the method returns a reference to the member.
    if (_vecLayerNames.empty())
        _vecLayerNames = { LAYER_BG, LAYER_TEXT };
    return _vecLayerNames;
}

void HelpItemRender::createUI()
{
    auto built = components::layout::build(*this, kLayout, { .atlas = _atlas });
    // The row takes its size from the background alone; without one, both sizes stay as they were.
    if (auto bg = built["bg"]) {
        _renderWidth = bg->width();
        _renderHeight = bg->height();
    }
    // Named for the layout check, which allows the title line's foot on the paragraph's head.
    if (_tfName) {
        _tfName->setName("helpTitle");
        _tfName->setText(itemName());
    }
    if (_tfContent) {
        _tfContent->setName("helpText");
        _tfContent->setText(itemContent());
    }
}

}

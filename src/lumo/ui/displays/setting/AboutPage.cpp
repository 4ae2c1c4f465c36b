/*
 * Lays out a background image, a heading and a line with the group number from one static table.
 * The constructor stores the atlas and then runs the build, so the view is complete once the
 * object exists.
 */
#include "lumo/ui/displays/setting/AboutPage.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Ecma.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::setting {

using lumo::ui::fonts::FontSize;

// Called from a constructor, the virtual createUI runs AboutPage's own version, even for a
// subclass that overrides it.
AboutPage::AboutPage(runtime::Ref<engine::textures::TextureAtlas> atlas) : _atlas(std::move(atlas)) { createUI(); }

namespace {

using namespace components::layout::vocabulary;

}

const components::layout::Row<AboutPage> AboutPage::kLayout[] = {
    { .name = "bg", .region = "item_bg" },
    { .name = "name", .kind = Kind::Text, .text = "用户QQ反馈群：", .size = FontSize::H2, .color = 0x442E13, .hAlign = "left",
        .vAlign = "top", .width = widthOf("bg", -80), .height = 40, .x = 40, .y = 20 },
    { .name = "content", .kind = Kind::Custom, .x = alignLeft("name"),
        .y = alignTop("name", 50), .bind = to<&AboutPage::_tfContent>,
        .make = [](AboutPage&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // The background row comes first in the table because this row measures it: the text
            // gets its width less 100 scaled units.
            auto& bg = c["bg"];
            auto field = components::layout::text(bg.width() - 100 * c.u, bg.height(), "1群：" + supportGroup, FontSize::NORMAL(),
                0x4F3B26);
            field->setTouchable(false);
            field->setVAlign("top");
            field->setHAlign("left");
            return field;
        } },
};

void AboutPage::createUI() { components::layout::build(*this, kLayout, { .atlas = _atlas }); }

void AboutPage::dispose()
{
    // The view's own hold on the atlas ends before the base class tears down.
    _atlas = nullptr;
    VQToolkitControl::dispose();
}

}

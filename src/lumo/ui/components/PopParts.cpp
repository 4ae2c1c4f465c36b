/*
 * Makes the images, buttons and text fields that dialogs share, all from values the caller passes
 * in. Nothing is added to a parent here, so placing and adding the result is left to the caller.
 */
#include "lumo/ui/components/PopParts.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/ui/components/VQButton.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::pop::parts {

runtime::Ref<engine::display::Image> image(const std::string& name, const AtlasRef& atlas, bool touchable)
{
    if (!atlas)
        return nullptr;
    auto texture = atlas->getTexture(name);
    if (!texture)
        return nullptr;
    auto picture = runtime::make<engine::display::Image>(texture);
    picture->setTouchable(touchable);
    return picture;
}

runtime::Ref<components::VQButton> button(const AtlasRef& atlas, const std::string& upSkin, const std::string& downSkin,
    const std::string& icon, const std::string& downIcon)
{
    auto made = runtime::make<components::VQButton>();
    // Skins go through image, so they are untouchable, and a region the atlas lacks arrives here
    // as null.
    made->setDefaultSkin(image(upSkin, atlas));
    made->setDownSkin(image(downSkin, atlas));
    // An empty name means no icon at all, so the atlas is not asked for it.
    if (!icon.empty())
        made->setDefaultIcon(image(icon, atlas));
    if (!downIcon.empty())
        made->setDownIcon(image(downIcon, atlas));
    return made;
}

runtime::Ref<engine::text::TextField> text(double width, double height, const std::string& content, int32_t fontSize,
    uint32_t colour, bool bold)
{
    // The size 12 and colour 0 are placeholders that the setters below replace at once.
    auto field = runtime::make<engine::text::TextField>(toInt(width), toInt(height), content, "Verdana", 12, 0, false);
    field->setFontSize(fontSize);
    field->setColor(colour);
    field->setBold(bold);
    return field;
}

// Fractions are cut towards zero, so 12.9 gives 12 and -12.9 gives -12.
int32_t toInt(double value) { return runtime::ecma::toInt32(value); }

}

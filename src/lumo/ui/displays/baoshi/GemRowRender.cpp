/*
 * Rebuilds a gem row whenever the list hands it new data. setData drops the old parts, stores the
 * item, lets the derived class build its table and flattens the result. Derived rows use the
 * background and label helpers for that table and clear their own handles in dropOwn.
 */
#include "lumo/ui/displays/baoshi/GemRowRender.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/displays/baoshi/GemStoneCell.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::baoshi {

using runtime::Value;

void GemRowRender::setData(const Value& value)
{
    // Anything but an object is ignored, and the row keeps showing its previous item.
    if (!value.isObject())
        return;
    removeAllDis();
    _data = value;
    buildRow();
    flatten();
}

// Without a background the size falls back to 570 by 120 design units, so a scale of 2 gives 1140
// by 240.
double GemRowRender::width() { return _cellBg ? _cellBg->width() : 570 * lumo::common::Constants::uiScale(); }
double GemRowRender::height() { return _cellBg ? _cellBg->height() : 120 * lumo::common::Constants::uiScale(); }

runtime::Ref<engine::display::DisplayObject> GemRowRender::background(const Value& item, const char* region, double u)
{
    auto bg = components::layout::image(item["atlas"].as<engine::textures::TextureAtlas>(), region);
    if (bg)
        bg->setScale(u);
    return bg;
}

runtime::Ref<engine::display::DisplayObject> GemRowRender::label(double u, const std::string& icon, const std::string& text)
{
    auto label = runtime::make<components::VQIconLabel>(100 * u, fonts::FontSize::getFontSizeFromPC(5), 0x442E13, "Verdana");
    label->setIcon(icon, Value("ICON"));
    label->setText(text);
    return label;
}

// Runs before each rebuild and on dispose, so dropOwn must cope with handles that are already
// empty.
void GemRowRender::removeAllDis()
{
    components::layout::drop(_cellBg);
    components::layout::drop(_itemIcon);
    components::layout::drop(_levelIcon);
    components::layout::drop(_attrIcon);
    components::layout::drop(_btn);
    dropOwn();
}

void GemRowRender::dispose()
{
    removeAllDis();
    VQListRender::dispose();
}

}

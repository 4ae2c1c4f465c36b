#pragma once

#include <algorithm>
#include <cstdint>

#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"
#include "lumo/ui/fonts/FontSize.h"

// Measures the feast's sub-pages share: they cover the hub's page area and centre on the stage.
namespace lumo::ui::displays::qiyu::kaorou::feast {

// A background scaled to cover the page area.
inline double coverScale(const components::layout::Ctx& c)
{
    double w = c.unscaledWidth(), h = c.it().height() / c.it().scaleY();
    return w > 0 && h > 0 ? std::max(c.W / w, ActivityCell::pageHeight() / h) : 1;
}
inline int32_t textFont() { return fonts::FontSize::NORMAL(); }

}

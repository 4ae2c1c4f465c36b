/*
 * Builds its content background and corner mark in the constructor from the atlas passed in,
 * without a load to wait for. The tabs follow when `setDataProvider` hands over a list, and
 * `tabAtlas` supplies that same atlas for them.
 */
#include "lumo/ui/components/VQTitlePanel_XueZhan.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/VQButton.h"
#include "runtime/Log.h"
#include "toolkit/display/Scale9Image.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::components {

using namespace layout::vocabulary;

// With a height of 600 and a scale of 0.5 the content is 560 high.
const layout::Row<VQTitlePanel_XueZhan> VQTitlePanel_XueZhan::kLayout[] = {
    contentRow<VQTitlePanel_XueZhan>([](const Ctx& c) { return c.owner<VQTitlePanel_XueZhan>()._width; },
        [](const Ctx& c) { return c.owner<VQTitlePanel_XueZhan>()._height - 80 * c.u; }),
    cornerRow<VQTitlePanel_XueZhan>(),
};

VQTitlePanel_XueZhan::VQTitlePanel_XueZhan(const runtime::Ref<engine::textures::TextureAtlas>& atlas, double width, double height)
    : TabbedPanel("VQTitlePanel_XueZhan"), _atlas(atlas), _width(width), _height(height)
{
    // The rows read `_width` and `_height` from the panel, which the initialiser list has set by
    // now.
    layout::build(*this, kLayout, { .atlas = _atlas });
    if (_contentBg)
        _contentBg->setTouchable(false);
}

void VQTitlePanel_XueZhan::setDataProvider(const runtime::Ref<toolkit::data::ListCollection>& list)
{
    _dataProvider = list;
    createBtns();
}

double VQTitlePanel_XueZhan::height() { return _contentBg ? _contentBg->height() : 0; }

void VQTitlePanel_XueZhan::dispose()
{
    // Only lets go of the reference; `tabAtlas` gives null from here on.
    _atlas = nullptr;
    TabbedPanel::dispose();
}

}

/*
 * Creates a ranking row in two steps: the object is made first, then init gives it atlas and
 * guild.
 */
#include "lumo/ui/displays/family/FamilyRankRender.h"

namespace lumo::ui::displays::family {

runtime::Ref<FamilyRankRender> FamilyRankRender::create(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
    const runtime::Ref<net::data::banghui::Banghui>& data)
{
    auto row = runtime::make<FamilyRankRender>();
    row->init(atlas, data);
    return row;
}

}

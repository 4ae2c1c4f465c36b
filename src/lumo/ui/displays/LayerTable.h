#pragma once

#include <span>
#include <string>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/layout/Builder.h"

namespace lumo::ui::displays {

// Builds the table of a layered row, whose pieces never stand in a tree of their own: the
// container draws each in one of its layers. The table names the layers as `Sprite` rows and
// each piece takes its layer as its parent; once built, every piece leaves its layer row for
// the row's piece list of that layer, in table order, keeping its place.
template <class Owner>
components::layout::Built buildInLayers(Owner& row, std::span<const components::layout::Row<Owner>> rows,
    components::layout::Options options = {})
{
    auto scratch = runtime::make<engine::display::Sprite>();
    options.root = scratch.get();
    auto built = components::layout::build(row, rows, options);
    for (const std::string& name : row.getLayerNames()) {
        auto layer = std::dynamic_pointer_cast<engine::display::Sprite>(built[name]);
        while (layer && layer->numChildren() > 0)
            row.addChildToLayer(layer->removeChildAt(0), name);
    }
    return built;
}

template <class Owner, size_t N>
components::layout::Built buildInLayers(Owner& row, const components::layout::Row<Owner> (&rows)[N],
    const components::layout::Options& options = {})
{
    return buildInLayers(row, std::span<const components::layout::Row<Owner>>(rows, N), options);
}

}

#pragma once

#include <cstddef>
#include <string_view>

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Builder.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::qiyu {

// A list row drawn from a table for each item: what the table made stays until the row is
// cleared for the next item or disposed.
class TableRow : public components::VQListRender {
public:
    using VQListRender::VQListRender;

    void dispose() override;
    // An element of the item's table by row name; null while none is drawn.
    runtime::Ref<engine::display::DisplayObject> piece(std::string_view name) const { return _built[name]; }

protected:
    template <class Owner, size_t N>
    const components::layout::Built& buildRow(Owner& row, const components::layout::Row<Owner> (&rows)[N],
        const components::layout::Options& options = {})
    {
        _built = components::layout::build(row, rows, options);
        return _built;
    }
    const components::layout::Built& built() const { return _built; }
    // Takes every piece of the item off the row.
    virtual void clearRow();

private:
    components::layout::Built _built;
};

}

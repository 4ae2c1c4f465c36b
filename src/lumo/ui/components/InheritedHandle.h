#pragma once

#include "lumo/ui/components/layout/Builder.h"

namespace lumo::ui::components {

// `.bind` for a handle a base class declares, from the derived class's own table: the
// table's `to` would take the base and so not fit the derived row.
template <class Owner, auto Member>
bool bindInherited(Owner& owner, const runtime::Ref<engine::display::DisplayObject>& element)
{
    return layout::bindHandle<Member>(owner, element);
}

template <class Owner, auto Member>
inline constexpr auto toInherited = &bindInherited<Owner, Member>;

}

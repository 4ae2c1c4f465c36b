#pragma once

#include "lumo/ui/components/layout/Builder.h"

namespace lumo::ui::components {

// The older spelling of `.bind` for a handle a base class declares: `layout::to` takes a
// base's handle in a derived class's table itself.
template <class Owner, auto Member>
inline constexpr auto toInherited = layout::to<Member>;

}

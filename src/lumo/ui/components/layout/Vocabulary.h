#pragma once

#include "lumo/ui/components/layout/Builder.h"
#include "runtime/Object.h"

namespace engine::display {
class DisplayObject;
}

// The words a table file writes its rows in, brought in with one
// `using namespace components::layout::vocabulary;` where its block of declarations stood.
// A name the file declares itself hides the one from here, so a file may keep its own.
namespace lumo::ui::components::layout::vocabulary {

using layout::Ctx;
using layout::Kind;
using layout::r;
using layout::rw;
using layout::to;
using DisplayRef = runtime::Ref<engine::display::DisplayObject>;

}

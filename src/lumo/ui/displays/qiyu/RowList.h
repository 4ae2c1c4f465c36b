#pragma once

#include "runtime/Object.h"
#include "toolkit/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu {

// A list of rows one above another, each as wide as the list, `gap` apart, scrolled up and
// down only.
runtime::Ref<components::VQList> rowList(const toolkit::controls::ItemRendererType& rows, double gap);

}

#pragma once

#include <string>

#include "engine/Forward.h"
#include "runtime/Object.h"

namespace lumo::ui::displays::qiyu {

// Sets the text of a text piece a table made; a piece not made, or not a text, is left alone.
void setPieceText(const runtime::Ref<engine::display::DisplayObject>& piece, const std::string& text);

}

/*
 * Writes text into a piece known only as a display object, checking its type first.
 */
#include "lumo/ui/displays/qiyu/PieceText.h"

#include "engine/text/TextField.h"

namespace lumo::ui::displays::qiyu {

void setPieceText(const runtime::Ref<engine::display::DisplayObject>& piece, const std::string& text)
{
    if (auto field = std::dynamic_pointer_cast<engine::text::TextField>(piece))
        field->setText(text);
}

}

/*
 * Makes TextAreaTextEditor the default editor by storing its factory function in the input's field
 * at construction.
 */
#include "lumo/ui/components/TextArea.h"

#include "lumo/ui/components/TextAreaTextEditor.h"

namespace lumo::ui::components {

runtime::Ref<toolkit::core::ITextEditor> TextArea::defaultTextEditorFactory()
{
    return runtime::make<TextAreaTextEditor>();
}

TextArea::TextArea()
{
    _textEditorFactory = &TextArea::defaultTextEditorFactory;
}

}

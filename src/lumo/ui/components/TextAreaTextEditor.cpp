#include "lumo/ui/components/TextAreaTextEditor.h"

#include "runtime/text/TextField.h"

namespace lumo::ui::components {

void TextAreaTextEditor::setMultiline(bool value)
{
    setInvalidating(_multiline, value, INVALIDATION_FLAG_STYLES);
}

void TextAreaTextEditor::setWordWrap(bool value)
{
    setInvalidating(_wordWrap, value, INVALIDATION_FLAG_STYLES);
}

void TextAreaTextEditor::refreshStageTextProperties()
{
    StageTextTextEditor::refreshStageTextProperties();
    _measureTextField->setMultiline(_multiline);
    _measureTextField->setWordWrap(_wordWrap);
}

void TextAreaTextEditor::refreshViewPort()
{
    StageTextTextEditor::refreshViewPort();
    // The mirror must break its lines where the native entry does, or a tap on a wrapped
    // line would find a character of another line.
    if (_measureTextField)
        _measureTextField->setWidth(actualWidth);
}

const runtime::PropertyTable& TextAreaTextEditor::staticPropertyTable()
{
    using runtime::property;
    using E = TextAreaTextEditor;
    static const runtime::PropertyEntry entries[] = {
        property<&E::multiline, &E::setMultiline>("multiline"),
        property<&E::wordWrap, &E::setWordWrap>("wordWrap"),
    };
    static const runtime::PropertyTable table { &StageTextTextEditor::staticPropertyTable(), entries };
    return table;
}

}

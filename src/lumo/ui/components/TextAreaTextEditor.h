#pragma once

#include "toolkit/controls/text/StageTextTextEditor.h"

namespace lumo::ui::components {

// The multi-line editor of TextArea: the platform's native entry made multi-line, shown only
// while it has the focus and otherwise drawn as a snapshot inside the display tree. Its
// measuring mirror wraps at the editor's width, so a tap on any line finds its character.
class TextAreaTextEditor : public toolkit::controls::text::StageTextTextEditor {
public:
    TextAreaTextEditor() = default;

    std::string className() const override { return "lumo.ui.components::TextAreaTextEditor"; }

    bool multiline() const { return _multiline; }
    virtual void setMultiline(bool value);
    bool wordWrap() const { return _wordWrap; }
    virtual void setWordWrap(bool value);

    static const runtime::PropertyTable& staticPropertyTable();

protected:
    const runtime::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

    bool multilineEntry() const override { return true; }
    void refreshStageTextProperties() override;
    void refreshViewPort() override;

    bool _multiline = true;
    bool _wordWrap = true;
};

}

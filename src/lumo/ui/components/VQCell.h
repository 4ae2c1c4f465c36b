#pragma once

#include <cstdint>
#include <string>

#include "runtime/Value.h"
#include "lumo/ui/components/layout/Builder.h"
#include "toolkit/core/ToolkitControl.h"
#include "engine/Forward.h"

namespace lumo::ui::components {

// The square icon cell: grade background, front frame, picture and marks described by one
// data object, with an optional caption below and a count badge in the top right corner.
// It flattens itself after every change.
//
// Data keys, each optional: `bg` (an Image or a region of the shell's icon atlas), `front`
// (an Image or a region of the embedded "ICON" atlas), `icon` (a display object or a
// texture), `keyingMask`, `mask` (centred on the picture), `keyingType` (at the picture's
// corner) and `type` (the item kind, read by the badge). Set `data` before `text` and `count`.
class VQCell : public toolkit::core::ToolkitControl {
public:
    VQCell();

    std::string className() const override { return "lumo.ui.components::VQCell"; }

    // An object loosely equal to the current one changes nothing; another adds its layers on
    // top of the earlier ones.
    virtual void setData(const runtime::Value& value);
    virtual void setText(const std::string& value);
    // Applied when the caption is made: call it before the first text.
    virtual void setTextColor(uint32_t color) { color_ = color; }
    virtual void setTextOffsetY(double offset) { _textOffsetY = offset; }
    virtual void setCount(int32_t value);

    // The background's size (0 before there is one).
    double width() override;
    double height() override;
    void dispose() override;

    // For owners and tests: the layers as they stand.
    const runtime::Ref<engine::display::DisplayObject>& bgLayer() const { return _bg; }
    const runtime::Ref<engine::display::DisplayObject>& iconLayer() const { return _icon; }
    const runtime::Ref<engine::display::DisplayObject>& frontLayer() const { return _front; }
    const runtime::Ref<engine::text::TextField>& caption() const { return _text; }
    const runtime::Ref<engine::text::TextField>& countText() const { return _numTxt; }
    const runtime::Ref<engine::display::DisplayObject>& countBadge() const { return _numBg; }

    // The badge text of a count: silver in units of ten thousand followed by "万".
    static std::string countLabel(int32_t count, bool silver);

    const runtime::Value& data() const { return _data; }
    // The count badge's label.
    const std::string& shownCount() const { return _shownCount; }

protected:
    void flattenCell();
    // The background, front and picture this data gives, at the icon offsets, on top of those
    // before; they become the cell's layers (a layer the data leaves out stays as it was).
    layout::Built buildPictures();

    runtime::Ref<engine::display::DisplayObject> _bg;
    runtime::Ref<engine::display::DisplayObject> _icon;
    runtime::Ref<engine::display::DisplayObject> _front;
    runtime::Ref<engine::text::TextField> _text;
    runtime::Value _data = runtime::Value::null();
    uint32_t color_ = 0x442E13;
    double _textOffsetY = 4;
    runtime::Ref<engine::display::DisplayObject> _numBg;
    runtime::Ref<engine::text::TextField> _numTxt;

private:
    static const layout::Row<VQCell> kPictures[];
    // The marks one data object gives on the picture.
    static const layout::Row<VQCell> kMarks[];
    static const layout::Row<VQCell> kCount[];
    std::string _shownCount;
};

// The layer a data key gives: a display object as it is, else a region of `atlas` by name.
runtime::Ref<engine::display::DisplayObject> cellImage(const runtime::Value& piece, const runtime::Value& atlas);

}

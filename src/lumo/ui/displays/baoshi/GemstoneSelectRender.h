#pragma once

#include <string>

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::baoshi {

class GemStoneCell;

// A gem to pick: its cell, name, attribute, the count owned and a selection dot. The parts
// are built once per renderer; the cell follows each item, and a gem without a record leaves
// only the background.
class GemstoneSelectRender : public components::VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.baoshi::GemstoneSelectRender";
    GemstoneSelectRender() : VQListRender(false) {}
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool value) override;
    double width() override;
    double height() override;
    void dispose() override;

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const Handle<engine::text::TextField>& numTxt() const { return _numTxt; }
    const Handle<GemStoneCell>& cell() const { return _itemIcon; }
    const Handle<engine::display::Image>& background() const { return _bg; }

protected:
    void onTouch(engine::events::TouchEvent& event) override;

private:
    struct Layout;
    void showParts(bool shown);

    bool _isSelected = false;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    Handle<engine::display::Image> _bg;
    Handle<engine::text::TextField> _nameTxt;
    Handle<engine::text::TextField> _numTxt;
    Handle<components::PointRadioBox> _check;
    Handle<components::VQIconLabel> _attrIcon;
    Handle<GemStoneCell> _itemIcon;
};

}

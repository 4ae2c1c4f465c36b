#pragma once

#include <string>

#include "lumo/ui/components/VQListRender.h"
#include "engine/Forward.h"

namespace lumo::ui::components::listRender {

// One chapter of the campaign page's strip: a button whose skin tells selected, open or
// locked, the chapter's title at its foot. Only the strip along the button's lower edge takes
// touches; a tap on an open chapter selects it, forgets the chosen mission and brings the
// chapter before it to the strip's left edge.
class WarSelectRender : public VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::WarSelectRender";
    static constexpr uint32_t OPEN_COLOR = 0x442E13;
    static constexpr uint32_t LOCKED_COLOR = 0x252525;

    WarSelectRender();
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool value) override;
    double width() override;
    void dispose() override;

    const runtime::Ref<engine::display::Image>& skin() const { return _bg; }
    const runtime::Ref<engine::text::TextField>& title() const { return _txt; }
    const runtime::Ref<engine::display::DisplayObject>& touchStrip() const { return _strip; }

protected:
    void onTouch(engine::events::TouchEvent& event) override;

private:
    bool locked() const;
    void makeSkin(const std::string& name, bool touchable);

    bool _isSelected = false;
    runtime::Ref<engine::display::Image> _bg;
    runtime::Ref<engine::text::TextField> _txt;
    runtime::Ref<engine::display::DisplayObject> _strip;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
};

}

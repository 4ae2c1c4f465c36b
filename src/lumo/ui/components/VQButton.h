#pragma once

#include <string>

#include "toolkit/controls/Button.h"
#include "engine/Forward.h"

namespace lumo::ui::components {

// The game's button: skins and icons scaled to the screen, an optional centred text of its
// own, the click sound when pressed, a selected look made by showing the down skin as the up
// skin, and a size taken from its skin. While the loading indicator shows above it, a touch
// on it does nothing, so a request in flight is never sent twice.
class VQButton : public toolkit::controls::Button {
public:
    static constexpr const char* NAME = "lumo.ui.components::VQButton";

    VQButton() = default;
    std::string className() const override { return NAME; }

    void setDefaultSkin(const DisplayObjectRef& value) override;
    void setDownSkin(const DisplayObjectRef& value) override;
    void setDisabledSkin(const DisplayObjectRef& value) override;
    void setSelectedUpSkin(const DisplayObjectRef& value) override;
    void setSelectedDownSkin(const DisplayObjectRef& value) override;
    void setSelectedHoverSkin(const DisplayObjectRef& value) override;
    void setDefaultIcon(const DisplayObjectRef& value) override;
    void setDownIcon(const DisplayObjectRef& value) override;

    virtual void setIcon(const DisplayObjectRef& value);
    const DisplayObjectRef& icon() const { return _icon; }
    virtual void setText(const std::string& value);
    // "" before the first text.
    std::string text() const;
    // Does nothing before the first text.
    virtual void setTextColor(uint32_t value);
    const runtime::Ref<engine::text::TextField>& tf() const { return _txt; }
    virtual void validateSize();
    virtual void setIsIconPadding(bool value) { _isIconPadding = value; }

    double width() override;
    double height() override;
    void invalidate(std::string_view flag = INVALIDATION_FLAG_ALL) override;
    void dispose() override;

    bool hasSound = true;

protected:
    void setCurrentState(std::string_view value) override;
    void touchHandler(engine::events::TouchEvent& event) override;

private:
    double skinSize(bool horizontal);

    bool _isIconPadding = true;
    DisplayObjectRef _icon;
    DisplayObjectRef _tempSkin;
    runtime::Ref<engine::text::TextField> _txt;
};

}

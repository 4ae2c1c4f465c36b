#pragma once

#include <functional>
#include <string>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::chongzhu {

// A two-state filter button with its label to the right. It takes no touches of its own: the
// owner listens to "touch" on it and sets `isSelect`, and sets `selectedHandler` first.
class BtnSelect : public engine::display::Sprite {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chongzhu::BtnSelect";

    BtnSelect(std::string label, const runtime::Ref<engine::textures::TextureAtlas>& atlas);
    std::string className() const override { return NAME; }

    bool isSelect() const { return _isSelect; }
    // Selecting calls the handler with the label every time, also when already selected.
    void setIsSelect(bool value);
    const std::string& label() const { return _name; }
    void dispose() override;

    // Called with the label when the button becomes selected.
    std::function<void(const std::string&)> selectedHandler;

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<engine::display::Image>& defaultSkin() const { return _defaultSkin; }
    const Handle<engine::display::Image>& selectedSkin() const { return _selectedSkin; }
    const Handle<engine::text::TextField>& descTf() const { return _descTf; }

private:
    static const components::layout::Row<BtnSelect> kLayout[];
    static double labelWidth(const components::layout::Ctx& c);
    static double labelHeight(const components::layout::Ctx& c);

    bool _isSelect = false;
    std::string _name;
    Handle<engine::display::Image> _defaultSkin;
    Handle<engine::display::Image> _selectedSkin;
    Handle<engine::text::TextField> _descTf;
};

}

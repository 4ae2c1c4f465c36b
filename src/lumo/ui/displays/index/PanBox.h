#pragma once

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/display/Sprite.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::index {

// One round button of the home page's dial menu: a touchable background, its face and the
// selection face over it.
class PanButton : public engine::display::Sprite {
public:
    using TouchFun = std::function<void(PanButton&)>;

    PanButton(runtime::Ref<engine::display::Image> bgSkin, runtime::Ref<engine::display::Image> defaultSkin,
        runtime::Ref<engine::display::Image> selectedSkin, double rotation, TouchFun touchFun);
    std::string className() const override { return "lumo.ui.displays.index::PanButton"; }

    virtual bool selected() const { return _selected; }
    virtual void setSelected(bool value);
    void dispose() override;
    engine::display::Image* selectionSkin() const { return _selectedSkin.get(); }

    int32_t index = 0;

protected:
    virtual void onTouchHandler(engine::events::TouchEvent& event);

private:
    static const components::layout::Row<PanButton> kSkins[];

    bool _selected = false;
    components::layout::Handle<engine::display::Image> _bgSkin;
    components::layout::Handle<engine::display::Image> _defaultSkin;
    components::layout::Handle<engine::display::Image> _selectedSkin;
    TouchFun _touchFun;
};

// The home page's dial menu: five feature buttons on an upper half circle; a tap selects one
// and opens its page, a tap on the selected one does nothing.
class PanBox : public engine::display::Sprite {
public:
    struct Entry {
        const char* key; // also the face's texture
        const char* page;
    };
    // Index order, 45 degrees apart from the right (0) to the left (-180).
    static const std::array<Entry, 5> ENTRIES;

    explicit PanBox(const runtime::Ref<engine::textures::TextureAtlas>& atlas);
    std::string className() const override { return "lumo.ui.displays.index::PanBox"; }

    virtual void onTouchPanButton(PanButton& button);
    // The home page went into the page cache: no button stays selected.
    virtual void onAddToCache();
    virtual void onEffectEnd();
    void dispose() override;

    runtime::Ref<PanButton> selectedButton() const { return _seletedPanBtn.lock(); }
    runtime::Ref<PanButton> button(int32_t index);
    int32_t radius() const { return _radius; }

private:
    static const components::layout::Row<PanBox> kButton[];

    int32_t _radius;
    int32_t _gap = 45;
    // The buttons' atlas while they are built.
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    std::weak_ptr<PanButton> _seletedPanBtn;
};

}

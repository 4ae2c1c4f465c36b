#pragma once

#include <string>

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::friend_ {

// A row of the friends page: the player's name and level on the row's background. The row
// tells its own taps on the background (released less than 10 pixels sideways from where they
// began, dropped when the list scrolls) and opens the window of its list. Built anew on every
// data; the base shows a followed player.
class EnYuanItemRenderer : public components::VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.friend::EnYuanItemRenderer";

    // The button a subclass adds: its icons and what a touch that ends on it does.
    struct RowButton {
        const char* icon;
        const char* downIcon;
        void (EnYuanItemRenderer::*action)();
    };

    EnYuanItemRenderer();
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& data) override;
    using VQListRender::setData;
    double height() override;
    void dispose() override;

    const runtime::Ref<net::data::player::FriendInfo>& friendData() const { return _friendData; }
    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<engine::display::Image>& background() const { return _bg; }
    const Handle<engine::text::TextField>& nameField() const { return _tfName; }
    const Handle<components::VQButton>& button() const { return _btn; }

protected:
    // Builds the row on the named background; subclasses then add their parts.
    virtual void createUI(const char* skinName);
    virtual void clear();
    // Parts a subclass adds between the base's and the button.
    virtual void addParts() {}
    void onTouch(engine::events::TouchEvent& event) override;
    // The row's button, if the row has one, and the row flattened again with it.
    virtual const RowButton* rowButton() const { return nullptr; }
    void addButton(const RowButton& look);
    void onButtonTouch(engine::events::TouchEvent& event);
    void owner_scrollHandler() override;
    void onBackgroundTouch(engine::events::TouchEvent& event);

    runtime::Ref<net::data::player::FriendInfo> _friendData;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    Handle<engine::display::Image> _bg;
    Handle<engine::text::TextField> _tfName;
    Handle<engine::display::Image> _levelIcon;
    Handle<engine::display::Sprite> _tfLevel;
    Handle<components::VQButton> _btn;
    // The row's elements by name, for the button and the enemy label built after them.
    components::layout::Built _parts;
    bool _flatten = true;
    // The list scrolled since the button's touch began: a drag taps nothing.
    bool _listScrolled = false;
    // The enemy row places its name, badge and level in design units of the screen height.
    bool _enemyLook = false;

private:
    friend struct RowParts;
    static const components::layout::Row<EnYuanItemRenderer> kLayout[];
    static const components::layout::Row<EnYuanItemRenderer> kButton[];
    const char* _skin = nullptr;
    const RowButton* _buttonLook = nullptr;
};

}

#pragma once

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/components/UIWindow.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::pop {

// Congratulates on a new level and lists what it brings. Queued with addDelayPop, so it shows
// when the next dialog closes; its button shows the next queued one.
class LevelUpWindow : public UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::LevelUpWindow";

    explicit LevelUpWindow(int32_t level);
    std::string className() const override { return NAME; }

    int32_t level() const { return _level; }
    double width() override;
    double height() override;
    void initUI() override;

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQButton>& closeButton() const { return _btn; }
    const Handle<engine::text::TextField>& textField() const { return _text; }
    const Handle<components::VQIconLabel>& goldLabel() const { return _yuanbao; }
    const Handle<components::VQIconLabel>& silverLabel() const { return _yinbi; }

protected:
    void initialize() override;
    virtual void onClose();

private:
    static const components::layout::Row<LevelUpWindow> kLayout[];

    int32_t _level;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    Handle<components::VQButton> _btn;
    Handle<engine::text::TextField> _text;
    Handle<components::VQIconLabel> _yuanbao;
    Handle<components::VQIconLabel> _yinbi;
};

}

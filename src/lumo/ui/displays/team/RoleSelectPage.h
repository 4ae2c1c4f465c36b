#pragma once

#include <cstdint>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "runtime/Value.h"

namespace engine::text {
class TextField;
}
namespace lumo::ui::components {
class VQButton;
class VQList;
}

namespace lumo::ui::displays::team {

// Page "0203": picks one idle crew member for the line-up position or substitute slot the
// data managers hold, sends the change and returns to the crew page without waiting.
class RoleSelectPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::RoleSelectPage";
    static inline runtime::Ref<engine::textures::TextureAtlas> atlas;

    RoleSelectPage();
    std::string className() const override { return NAME; }

    void initUI() override;
    void onBag(const runtime::Value& bag);
    void onOk();
    void onRank();
    void onSelect();
    void faceLoadComplete();
    void showGuideView();
    void onFinishGuide();
    void dispose() override;

    components::VQList* list() const { return _list.get(); }
    engine::text::TextField* promptText() const { return _promptText.get(); }
    components::VQButton* okBtn() const { return _okBtn.get(); }
    components::VQButton* rankBtn() const { return _rankBtn.get(); }
    components::VQButton* selectBtn() const { return _selectBtn.get(); }

protected:
    void initialize() override;

private:
    struct Layout;
    void showRows(bool flip, bool withSubTeam);
    // The role id of the selected row, 0 when none.
    int32_t selectedRole() const;

    runtime::Value _data;
    int32_t _poolid = 0;
    bool _isOrder = false;
    components::layout::Handle<components::VQList> _list;
    components::layout::Handle<components::VQButton> _okBtn;
    components::layout::Handle<components::VQButton> _rankBtn;
    components::layout::Handle<components::VQButton> _selectBtn;
    components::layout::Handle<engine::text::TextField> _promptText;
};

}

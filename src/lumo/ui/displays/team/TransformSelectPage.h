#pragma once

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

// The source of an experience transfer ("01010104"): owned members above level 1 outside
// both formations, the target left out, under the player's crew list filter; confirm hands
// the chosen one (or none) back to the transfer page.
class TransformSelectPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::TransformSelectPage";
    static inline runtime::Ref<engine::textures::TextureAtlas> atlas;

    TransformSelectPage();
    std::string className() const override { return NAME; }
    void dispose() override;

    void onOk();
    void onRank();
    void onSelect();

    components::VQList* list() const { return _list.get(); }
    engine::text::TextField* promptText() const { return _promptText.get(); }
    components::VQButton* okBtn() const { return _okBtn.get(); }
    components::VQButton* rankBtn() const { return _rankBtn.get(); }
    components::VQButton* selectBtn() const { return _selectBtn.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    struct Layout;
    void onBag(const runtime::Value& bag);
    void showRows();
    void faceLoadComplete();

    runtime::Value _data = runtime::Value::null();
    int32_t _poolid = -1;
    bool _isOrder = false;
    components::layout::Handle<components::VQList> _list;
    components::layout::Handle<components::VQButton> _okBtn;
    components::layout::Handle<components::VQButton> _rankBtn;
    components::layout::Handle<components::VQButton> _selectBtn;
    components::layout::Handle<engine::text::TextField> _promptText;
};

}

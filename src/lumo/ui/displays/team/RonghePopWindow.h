#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::team {

// The last step of a fusion: the player picks the crew member (or skill) whose experience the
// result inherits and confirms the materials that the fusion consumes.
class RonghePopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::RonghePopWindow";
    using Row = components::layout::Row<RonghePopWindow>;
    static constexpr int32_t LAYOUT_TYPE_MEMBER = 0;
    static constexpr int32_t LAYOUT_TYPE_SKILL = 1;
    static constexpr size_t COLUMNS = 3;

    // `data` is a fusion layer's `popData` with the layer's `targetId`.
    explicit RonghePopWindow(runtime::Value data, int32_t layoutType = LAYOUT_TYPE_MEMBER);
    std::string className() const override { return NAME; }

    // The player confirmed with `uid` as the inherited member or skill: the crew manager keeps
    // the consumed materials and sends the fusion.
    void confirm(const std::string& uid);
    // Asks whether to consume the materials and on confirmation sends the fusion with
    // `chuanchengId`. Nothing while its question is open.
    void showWarning(const std::string& chuanchengId = "-1", bool isTaben = true);
    // The question's text over the materials of `data`: levelled materials end in ","; the
    // last item ends in "?" unless `isTaben`, the last engraving always.
    static std::string warningText(const runtime::Value& data, bool isTaben = true);

    // An entry's frame was tapped: it becomes the choice, or drops it when it was.
    void select(size_t entry);
    void onCancel() { closeWindow(); }
    void onRongHe();
    void dispose() override;

    const runtime::Value& data() const { return _data; }
    int32_t layoutType() const { return _layoutType; }
    // The entries' frames in order, and the entry chosen (none past the end).
    const std::vector<runtime::Ref<components::VQButton>>& frames() const { return _frames; }
    size_t selected() const { return _selected; }
    const std::vector<runtime::Ref<components::VQCell>>& cells() const { return _cells; }
    components::VQButton* cancelButton() const { return _cancelBtn.get(); }
    components::VQButton* rongHeButton() const { return _rongHeBtn.get(); }
    // The light paper the heading and the note are written on, and the note.
    engine::display::DisplayObject* paper() const { return _paper.get(); }
    engine::display::DisplayObject* note() const { return _note.get(); }
    bool asking() const;

protected:
    void initialize() override;
    void configUI() override;

private:
    friend struct RonghePopParts;
    static const Row kLayout[];
    static const Row kEntry[];
    void createItems(const components::layout::Built& built);
    void onFrameTouch(engine::events::Event& event);
    void imgLoadOkHandler();

    runtime::Value _data;
    int32_t _layoutType;
    int32_t _poolId = -1;
    size_t _selected = SIZE_MAX;
    // The material the entry table is building.
    size_t _item = 0;
    const runtime::Value* _itemValue = nullptr;
    std::vector<std::string> _names;
    std::vector<runtime::Ref<components::VQButton>> _frames;
    std::vector<runtime::Ref<components::VQCell>> _cells;
    runtime::WeakRef<pop::NoticePopWindow> _warning;
    components::layout::Handle<components::VQButton> _cancelBtn;
    components::layout::Handle<components::VQButton> _rongHeBtn;
    components::layout::Handle<engine::display::DisplayObject> _paper;
    components::layout::Handle<engine::display::DisplayObject> _note;
};

}

/*
 * Declares the title upgrade window, whose handles are filled when the layout is built and whose
 * accessors let callers look at the title and the finished elements.
 */
#pragma once

#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::chenghao {

class ChengHaoCell;
class ChengHaoInfo;

// The congratulation for a title that changed: the badge before and after, the name with the
// new level and the momentum now given; the view button opens the title's information.
class ChengHaoUpGrade : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chenghao::ChengHaoUpGrade";

    explicit ChengHaoUpGrade(runtime::Ref<ChengHaoInfo> data);
    std::string className() const override { return NAME; }

    void onClose();
    void onView();

    // The reference is to the window's own member, so a caller that outlives the window has to
    // copy the Ref.
    const runtime::Ref<ChengHaoInfo>& data() const { return _data; }
    // The pointers from here on are borrowed: the window's handles keep the elements, and a
    // pointer can be null, as before configUI has built the layout.
    ChengHaoCell* before() const { return _cell.get(); }
    ChengHaoCell* after() const { return _cell2.get(); }
    engine::text::TextField* desc() const { return _desc.get(); }
    components::VQIconLabel* shiqiLabel() const { return _shiqiLabel.get(); }
    components::VQButton* clsBtn() const { return _clsBtn.get(); }
    components::VQButton* chaKanBtn() const { return _chaKanBtn.get(); }

protected:
    void initialize() override;
    void configUI() override;

private:
    // Defined in the .cpp, so a change of the layout leaves users of this header alone.
    struct Layout;
    template <class T>
    using Handle = components::layout::Handle<T>;

    // Shared with whoever passed it in: configUI writes addRate into this very object.
    runtime::Ref<ChengHaoInfo> _data;
    Handle<ChengHaoCell> _cell;
    Handle<ChengHaoCell> _cell2;
    Handle<engine::display::Image> _jiantou;
    Handle<engine::display::Image> _bgImg;
    Handle<engine::text::TextField> _desc;
    Handle<components::VQIconLabel> _shiqiLabel;
    Handle<components::VQButton> _clsBtn;
    Handle<components::VQButton> _chaKanBtn;
};

}

#pragma once

#include <vector>

#include "lumo/ui/displays/pop/DecoratedPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::pop {

// The filter and sort settings of one selection list: which qualities it shows and whether it
// runs by falling or rising quality. Confirming stores them and sends the list's data again.
class RankPopWindow : public DecoratedPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::RankPopWindow";

    // The list types and the data key their pages are sent again on confirm.
    struct ListType {
        int32_t type;
        const char* label;
        game::dataCenter::AnyDataKey dataKey;
    };
    static const std::vector<ListType>& listTypes();
    static game::dataCenter::AnyDataKey dataKeyOf(int32_t rankType);

    explicit RankPopWindow(int32_t rankType);
    std::string className() const override { return NAME; }

    void initUI() override;

    const std::vector<runtime::Ref<components::LeafCheckBox>>& leftChecks() const { return _leftChecks; }
    const std::vector<runtime::Ref<components::LeafCheckBox>>& midChecks() const { return _midChecks; }
    const std::vector<runtime::Ref<components::PointRadioBox>>& rightRadios() const { return _rightRadios; }
    const components::layout::Handle<components::VQButton>& okButton() const { return _okBtn; }

protected:
    void initialize() override;
    runtime::Ref<engine::text::TextField> getTextField(const std::string& text);

private:
    void midTouchEventHandle(engine::events::TouchEvent& event);
    void rightTouchEventHandle(engine::events::TouchEvent& event);
    void touchEventHandle(engine::events::TouchEvent& event);
    bool endedOnStage(engine::events::TouchEvent& event);
    template <class Box>
    void attachLabel(Box& box, const std::string& text);

    components::layout::Handle<engine::display::Image> _title1, _title2, _title3;
    static const components::layout::Row<RankPopWindow> kButtons[];
    static const components::layout::Row<RankPopWindow> kColumns[];
    // One check box or radio of a column, built for each of its items.
    static const components::layout::Row<RankPopWindow> kTypeBox[1], kQualityBox[1], kSortRadio[1];
    // The left of column k (0 to 2).
    static double columnLeft(const components::layout::Ctx& c, int k);
    components::layout::Handle<components::VQButton> _okBtn;
    int32_t _rankType;
    std::vector<runtime::Ref<components::LeafCheckBox>> _leftChecks;
    std::vector<runtime::Ref<components::LeafCheckBox>> _midChecks;
    std::vector<runtime::Ref<components::PointRadioBox>> _rightRadios;
};

}

#pragma once

#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/team/CrewMemberWindow.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::team {

// A training roll before it takes effect ("01010102"): the member's attributes now and after
// the roll, its potential and the training items left; accept confirms the roll, cancel drops
// it, and both go back to the training page.
class FosterResultView : public CrewMemberWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::FosterResultView";
    using Row = components::layout::Row<FosterResultView>;

    FosterResultView();
    std::string className() const override { return NAME; }
    void createFromCache() override;
    void dispose() override;

    void onAccept();
    void onCancel();

    // The four attributes of a record or object as the plain object the lists read.
    static runtime::Value attrObject(const runtime::Value& attrs);

    components::AttrIconLabelList* attrLeft() const { return _attrLeft.get(); }
    components::AttrIconLabelList* attrRight() const { return _attrRight.get(); }
    engine::text::TextField* potentialText() const { return _qianliTxt.get(); }
    engine::text::TextField* itemText() const { return _danCountTxt.get(); }
    components::VQButton* acceptButton() const { return _acceptBtn.get(); }

protected:
    void initUI() override;

private:
    friend struct FosterResultParts;
    static const Row kLayout[];
    static const Row kMember[];
    void onRoll(const runtime::Value& data);
    void drawMember();

    runtime::Value _data = runtime::Value::null();
    components::layout::Built _built;
    components::layout::Handle<components::VQButton> _acceptBtn;
    components::layout::Handle<engine::text::TextField> _qualityLabel;
    components::layout::Handle<engine::text::TextField> _qianliTxt;
    components::layout::Handle<engine::text::TextField> _danCountTxt;
    components::layout::Handle<components::AttrIconLabelList> _attrLeft;
    components::layout::Handle<components::AttrIconLabelList> _attrRight;
};

}

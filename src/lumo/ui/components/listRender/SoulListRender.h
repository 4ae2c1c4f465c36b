#pragma once

#include <string>

#include "lumo/ui/components/listRender/CrewRowBase.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components::listRender {

// One kind of collected soul on the cultivation page's souls tab: whose it is, how many are
// held and whether the member can be recruited with them (then a recruit button).
class SoulListRender : public CrewRowBase {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::SoulListRender";
    using Row = layout::Row<SoulListRender>;
    // A member whose souls never recruit it.
    static constexpr int32_t NEVER_RECRUITED = 10010086;

    SoulListRender() : CrewRowBase(5, false) {}
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& data) override;
    using VQListRender::setData;

    // The recruit state of a soul item: the button shows when `canRecruit`, else the text.
    static bool canRecruit(const runtime::Value& item);
    static std::string recruitState(const runtime::Value& item);

    void onRecruit();

    engine::text::TextField* countText() const { return _countTxt.get(); }
    VQButton* recruitButton() const { return _btn.get(); }

protected:
    layout::Built buildFixedParts(const layout::Options& options) override;

private:
    friend struct SoulRowParts;
    static const Row kFixed[];
    static const Row kItem[];

    layout::Handle<engine::text::TextField> _countTxt;
    layout::Handle<VQButton> _btn;
};

}

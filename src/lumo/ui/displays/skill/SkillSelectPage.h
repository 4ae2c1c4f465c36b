#pragma once

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/skill/SkillChoicePage.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::skill {

// The choice of a skill for one crew member's skill slot: the bag's skills, filtered, sorted
// and paged by 100; OK with a row selected changes the slot, and every OK returns to the crew.
class SkillSelectPage : public SkillChoicePage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.skill::SkillSelectPage";
    using Row = components::layout::Row<SkillSelectPage>;
    static constexpr size_t PAGE_ROWS = 100;

    SkillSelectPage();
    std::string className() const override { return NAME; }

    void showPage(int32_t page) override;

    components::VQList* list() const { return _list.get(); }

protected:
    void initialize() override;
    void initUI() override;
    void drawBag(bool resorted) override;

private:
    static const Row kLayout[];
    void rebuild(bool invert);
    void faceLoadComplete();
    void onOk();

    runtime::Ref<toolkit::data::ListCollection> _listDataProvider;
    components::layout::Handle<components::VQList> _list;
};

}

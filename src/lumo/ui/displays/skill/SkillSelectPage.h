#pragma once

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/skill/SkillPager.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::skill {

// The choice of a skill for one crew member's skill slot: the bag's skills, filtered, sorted
// and paged by 100; OK with a row selected changes the slot, and every OK returns to the crew.
class SkillSelectPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.skill::SkillSelectPage";
    using Row = components::layout::Row<SkillSelectPage>;
    static constexpr size_t PAGE_ROWS = 100;

    SkillSelectPage();
    std::string className() const override { return NAME; }

    void showPage(int32_t page);

    components::VQList* list() const { return _list.get(); }
    components::VQButton* okButton() const { return _okBtn.get(); }
    components::VQButton* rankButton() const { return _rankBtn.get(); }
    components::VQButton* selectButton() const { return _selectBtn.get(); }
    components::VQButton* preButton() const { return _preBtn.get(); }
    components::VQButton* nextButton() const { return _nextBtn.get(); }
    engine::text::TextField* pageText() const { return _pageTF.get(); }
    const SkillPager& pager() const { return _pager; }

protected:
    void initialize() override;
    void initUI() override;

private:
    static const Row kLayout[];
    void onBag(const runtime::Value& data);
    void rebuild(bool invert);
    void faceLoadComplete();
    void onOk();
    void onRank();
    void onSelect();
    void onPre();
    void onNext();

    runtime::Value _data = runtime::Value::null();
    int32_t _poolid = -1;
    bool _isOrder = false;
    SkillPager _pager { PAGE_ROWS };
    runtime::Ref<toolkit::data::ListCollection> _listDataProvider;
    components::layout::Handle<components::VQButton> _okBtn;
    components::layout::Handle<components::VQButton> _rankBtn;
    components::layout::Handle<components::VQButton> _selectBtn;
    components::layout::Handle<components::VQButton> _preBtn;
    components::layout::Handle<components::VQButton> _nextBtn;
    components::layout::Handle<components::VQList> _list;
    components::layout::Handle<engine::text::TextField> _pageTF;
};

}

#pragma once

#include <cstddef>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/displays/skill/SkillPager.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::skill {

// What the two skill choice pages share: the skill bag routed to them (drawn once the page is
// on the stage and built), the sort toggle, the list filter's skill entry, and the pager with
// its turner. Each page draws the bag its own way.
class SkillChoicePage : public lumo::ui::displays::UIWindow {
public:
    // The list filter settings' entry of the skill lists.
    static constexpr int32_t SKILL_RANK = 4;

    components::VQButton* okButton() const { return _okBtn.get(); }
    components::VQButton* rankButton() const { return _rankBtn.get(); }
    components::VQButton* selectButton() const { return _selectBtn.get(); }
    components::VQButton* preButton() const { return _preBtn.get(); }
    components::VQButton* nextButton() const { return _nextBtn.get(); }
    engine::text::TextField* pageText() const { return _pageTF.get(); }
    const SkillPager& pager() const { return _pager; }

    // Shows a page of the pager (wrapping past either end) and its counter.
    virtual void showPage(int32_t page) = 0;

protected:
    SkillChoicePage(size_t pageRows, bool order);

    // Draws the stored bag again; `resorted` after the sort toggle changed.
    virtual void drawBag(bool resorted) = 0;
    void onBag(const runtime::Value& data);
    void onRank();
    void onSelect();
    void onPre();
    void onNext();

    runtime::Value _data = runtime::Value::null();
    int32_t _poolid = -1;
    bool _isOrder;
    SkillPager _pager;
    components::layout::Handle<components::VQButton> _okBtn;
    components::layout::Handle<components::VQButton> _rankBtn;
    components::layout::Handle<components::VQButton> _selectBtn;
    components::layout::Handle<components::VQButton> _preBtn;
    components::layout::Handle<components::VQButton> _nextBtn;
    components::layout::Handle<engine::text::TextField> _pageTF;
};

}

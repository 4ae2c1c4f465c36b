#pragma once

#include <array>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/team/CrewMemberWindow.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::team {

// Training of the selected crew member ("01010101"): four options spending training items (and
// gold for special training); the server's roll opens the result view. The option of the last
// train tap is preselected on every opening.
class DiscipleFostePager : public CrewMemberWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::DiscipleFostePager";
    using Row = components::layout::Row<DiscipleFostePager>;

    // The training item, and how many one training spends.
    static constexpr int32_t ITEM_ID = 25070001;
    static constexpr int32_t ITEMS_PER_TRAINING = 5;
    // Options 1 and 3 (ten trainings) show from this player level on.
    static constexpr int32_t TEN_TIMES_LEVEL = 15;

    struct Option {
        const char* label;
        int32_t type;  // 1 special training
        int32_t cnt;
        int32_t items() const { return cnt * ITEMS_PER_TRAINING; }
        int32_t gold() const { return type == 1 ? cnt : 0; }
    };
    static const std::array<Option, 4> OPTIONS;
    static bool optionShown(size_t index, int32_t playerLevel) { return index % 2 == 0 || playerLevel >= TEN_TIMES_LEVEL; }

    // The option index at the last train tap; kept for the application's life.
    static inline int32_t selectIndex = 0;

    DiscipleFostePager();
    std::string className() const override { return NAME; }
    void createFromCache() override;
    void dispose() override;

    void onFoster();

    toolkit::core::ToggleGroup* radioGroup() const { return _radioGroup.get(); }
    toolkit::controls::Radio* radio(size_t i) const { return _radios[i].get(); }
    components::VQIconLabel* price(size_t i) const { return _prices[i].get(); }
    engine::text::TextField* caption(size_t i) const { return _captions[i].get(); }
    engine::text::TextField* potentialText() const { return _attrTxt.get(); }
    engine::text::TextField* itemText() const { return _danTxt.get(); }
    components::VQIconLabel* attrLabel(size_t i) const { return _attrs[i].get(); }
    components::VQButton* fosterButton() const { return _fosterBtn.get(); }

protected:
    void initUI() override;

private:
    friend struct FosterParts;
    static const Row kLayout[];
    static const Row kHeadAgain[];
    static const Row kGrade[];
    components::layout::Built _built;
    void onRoleData(const runtime::Value& data);
    // Name, grade, head, level, attributes, potential and items owned, from the selected member.
    void drawMember();
    void showAttrs(const runtime::Value& attrs);
    static int32_t ownedItems();

    int32_t _playerLevel = 0;
    runtime::Ref<toolkit::core::ToggleGroup> _radioGroup;
    components::layout::Handle<components::VQButton> _fosterBtn;
    components::layout::Handle<engine::display::Image> _title;
    components::layout::Handle<engine::text::TextField> _qualityLabel;
    std::array<components::layout::Handle<components::VQIconLabel>, 4> _attrs;
    components::layout::Handle<engine::text::TextField> _attrTxt;
    components::layout::Handle<engine::text::TextField> _danTxt;
    components::layout::Handle<engine::display::Image> _optionBg;
    std::array<components::layout::Handle<toolkit::controls::Radio>, 4> _radios;
    std::array<components::layout::Handle<engine::text::TextField>, 4> _captions;
    std::array<components::layout::Handle<components::VQIconLabel>, 4> _prices;
};

}

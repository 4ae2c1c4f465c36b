#pragma once

#include <array>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::skill {

// The skill bag "0103": the skills and, with the engraving feature, the engravings (ticked for
// the exchange) and their fragments, one tab each.
class SkillPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.skill::SkillPage";
    using Row = components::layout::Row<SkillPage>;
    enum Tab { SKILLS = 0, ENGRAVINGS = 1, FRAGMENTS = 2, TRAINING = 3 };

    SkillPage();
    std::string className() const override { return NAME; }
    void createFromCache() override;
    void addToCache() override;
    void dispose() override;

    // Redraws the training view (the fusion manager calls it after a fusion).
    void refreshRongHeUI();
    int32_t rongHeRefreshCount() const { return _rongHeRefreshes; }
    // The training strip's head at that index was tapped.
    void selectTargetRongHeRole(int32_t index);
    void creatRonghePanel();
    xiulian::SkillXiuLianPanel* trainingPanel() const { return _skillXiuLianPanel.get(); }

    int32_t selectedTab() const;
    int32_t rebuildCount() const { return _rebuilds; }
    components::VQList* list() const { return _list.get(); }
    components::VQTitlePanel* tabPanel() const { return _tabPanel.get(); }
    components::VQButton* exchangeButton() const { return _exchange.get(); }
    components::VQButton* islandButton() const { return _goToLianYueIsland.get(); }
    engine::text::TextField* caption() const { return _title.get(); }
    chongzhu::BtnSelect* filterButton(size_t i) const { return _filterBtns[i].get(); }
    int32_t selectAptType() const { return _selectAptType; }

    // The grade filter's buttons: label and the filter they set.
    struct Filter {
        const char* label;
        int32_t aptType;
    };
    static const std::array<Filter, 4> FILTERS;

protected:
    void initialize() override;
    void initUI() override;

private:
    friend struct SkillPageParts;
    static const Row kLayout[];
    static const Row kTraining[];
    static const Row kEngravings[];
    void onBag(const runtime::Value& data);
    // A loop turn's last bag rebuilds the list once, before the next frame.
    void scheduleRebuild();
    void rebuildList();
    void tabBar_changeHandler(engine::events::Event* event);
    void faceLoadComplete();
    void onTouchHandler(engine::events::TouchEvent& event);
    static runtime::Ref<engine::display::DisplayObject> filterButton(SkillPage& page, size_t index);
    template <size_t I>
    static bool bindFilter(SkillPage& page, const runtime::Ref<engine::display::DisplayObject>& element);
    void onTriggered();
    void exchange();
    void gogogo();
    void clearExchange();

    runtime::Value _data = runtime::Value::null();
    int32_t _poolid = -1;
    int32_t _selectAptType = -1;
    int32_t _rongHeRefreshes = 0;
    int32_t _rebuilds = 0;
    bool _rebuildPending = false;
    bool _lyd = false;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    components::layout::Handle<components::VQTitlePanel> _tabPanel;
    components::layout::Handle<engine::display::Image> _titleSkin;
    components::layout::Handle<engine::text::TextField> _title;
    // The page's rows as made, which the training tab's panel stands by.
    components::layout::Built _built;
    components::layout::Handle<components::VQList> _list;
    components::layout::Handle<engine::display::Image> _bottomLine;
    components::layout::Handle<components::VQButton> _goToLianYueIsland;
    components::layout::Handle<components::VQButton> _exchange;
    std::array<components::layout::Handle<chongzhu::BtnSelect>, 4> _filterBtns;
    components::layout::Handle<xiulian::SkillXiuLianPanel> _skillXiuLianPanel;
};

}

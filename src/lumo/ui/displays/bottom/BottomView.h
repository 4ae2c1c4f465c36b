#pragma once

#include <array>
#include <string>
#include <vector>

#include "lumo/ui/components/TapTracker.h"
#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::bottom {

// The main menu along the bottom of every page: the fixed home button and a scrolling strip
// of feature entries with arrow hints; a tap opens the entry's page with the main music, a
// sideways drag only scrolls. It also points the tutorial at its entries. One instance, kept
// by the hub and placed by the bottom board.
class BottomView : public UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.bottom::BottomView";
    static constexpr double BAR_HEIGHT = 84;
    // Sideways travel beyond which a touch on an entry only scrolls; its release is not
    // measured sideways, but it ends on the entry (a vertical drag never scrolls the strip).
    static constexpr components::TapTracker::Limits TAP { 10, components::TapTracker::NEVER, true };

    struct Entry {
        const char* name; // skins name + "_upSkin", name + "_downSkin"
        const char* page;
        bool fire; // only while the fight-activity entry is offered
    };
    // The strip, left to right; the home button ("shouye", "01") stays outside it.
    static const std::array<Entry, 7> ENTRIES;
    static const Entry HOME;

    BottomView() : UIWindow(-1) {}
    std::string className() const override { return NAME; }

    double height() override;
    void initUI() override;
    // Any key: the fight-activity entry is offered again or withdrawn when its condition
    // changed.
    void setData(const std::string& key, const runtime::Value& data) override;
    virtual void showGuideView();
    void dispose() override;

    // The fight-activity condition: a player above level 10, or one who holds a skill
    // fragment; never without a player record.
    static bool checkHaveFireBtn();
    // The room the strip's content keeps after its last entry, so that its end lands on an
    // entry's edge; none while the entries fit.
    static double endPadding(double strip, double entry, size_t count);

    const components::layout::Handle<components::VQList>& list() const { return _list; }
    runtime::Ref<components::bottomMenu::BtnBottomMenuItem> indexBtn() const { return _indexBtn.ref(); }
    const runtime::Ref<components::bottomMenu::BtnBottomMenuItem>& teamBtn() const { return _teamBtn; }
    const runtime::Ref<components::bottomMenu::BtnBottomMenuItem>& warBtn() const { return _warBtn; }
    const runtime::Ref<components::bottomMenu::BtnBottomMenuItem>& storeBtn() const { return _storeBtn; }
    runtime::Ref<engine::display::Image> leftArrow() const { return _left_arrow.ref(); }
    runtime::Ref<engine::display::Image> rightArrow() const { return _right_arrow.ref(); }
    bool haveFire() const { return _bHaveFire; }

protected:
    void initialize() override;
    virtual void touchEventHandle(engine::events::TouchEvent& event);
    virtual void scrollHandler();
    // The arrows hint at more entries; a tap on one slides the strip that way.
    void onArrowTouch(engine::events::TouchEvent& event);
    virtual void createList();
    virtual void delList();
    virtual runtime::Ref<toolkit::data::ListCollection> getDataProvider(const runtime::Ref<engine::textures::TextureAtlas>& atlas);

private:
    static const components::layout::Row<BottomView> kLayout[];
    static const components::layout::Row<BottomView> kList[];

    runtime::Ref<components::bottomMenu::BtnBottomMenuItem> makeEntry(const Entry& entry,
        const runtime::Ref<engine::textures::TextureAtlas>& atlas);
    void drawGuideView(const runtime::Ref<components::bottomMenu::BtnBottomMenuItem>& entry, const char* page, int32_t step);

    components::layout::Handle<components::bottomMenu::BtnBottomMenuItem> _indexBtn;
    runtime::Ref<components::bottomMenu::BtnBottomMenuItem> _teamBtn;
    runtime::Ref<components::bottomMenu::BtnBottomMenuItem> _warBtn;
    runtime::Ref<components::bottomMenu::BtnBottomMenuItem> _storeBtn;
    // The strip's entries, which the renderers only show.
    std::vector<runtime::Ref<components::bottomMenu::BtnBottomMenuItem>> _entries;
    components::layout::Built _built;
    components::layout::Handle<components::VQList> _list;
    components::layout::Handle<engine::display::Image> _left_arrow;
    components::layout::Handle<engine::display::Image> _right_arrow;
    bool _bHaveFire = false;
    components::TapTracker _tap { TAP };
};

}

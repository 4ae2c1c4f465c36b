#pragma once

#include <array>
#include <string>
#include <vector>

#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/team/CrewMemberWindow.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::team {

// Break-through of the selected member ("01010106" on the soul tab, "01010107" on the realm
// tab, by the crew data manager's `realmPage`): the header of both tabs; the soul tab, with
// the souls held and needed, the layer and potential now and after, and the four attributes
// now and after; the realm tab, with the realm level and its progress, each attribute's growth
// against its cap and the high-grade souls to pick one from for practice. The buttons always
// send; the server decides.
class DiscipleBreakPage : public CrewMemberWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::DiscipleBreakPage";
    using Row = components::layout::Row<DiscipleBreakPage>;
    enum Tab { SOUL = 0, REALM = 1 };

    DiscipleBreakPage();
    std::string className() const override { return NAME; }
    void dispose() override;
    // "SoulRealmBreakData" selects the realm tab and then shows the record as "SoulBreakData"
    // does; the hub sends only the latter, so the former is taken here, not routed.
    void setData(const std::string& key, const runtime::Value& data) override;

    // The letter grade value v keys the break table by ("" for 0, none beyond 4).
    static std::string gradeLetter(int32_t apt);
    // The potential a break from `cengci` gains (row cengci − 1), 0 when the table lacks it.
    static int32_t breakGain(int32_t cengci, int32_t apt);
    // The souls a break at `cengci` needs, empty when the table lacks it.
    static std::string breakNeed(int32_t cengci, int32_t apt);

    // The progress a realm level holds: 10 up to level 9, then the next multiple of ten.
    static int32_t realmMax(int32_t level) { return level <= 9 ? 10 : level / 10 * 10 + 10; }
    void setExp(uint32_t cur, uint32_t level);
    // The picked soul changed: the head cell and every head are drawn again.
    void setCellSelected() { imgFlatten(); }
    // The soul id picked for practice, as text; null when none.
    const runtime::Value& usedSoul() const { return _usedSoul; }
    void setUsedSoul(const runtime::Value& pick) { _usedSoul = pick; }

    void onBreak();
    void onPractice() { sendRealm(0); }
    void onQuickPractice() { sendRealm(1); }
    void onHelp();

    components::VQTitlePanel* tabPanel() const { return _tabPanel.get(); }
    engine::text::TextField* cengciText() const { return _cengciTxt.get(); }
    engine::text::TextField* cengciNextText() const { return _cengciTxt2.get(); }
    engine::text::TextField* potentialText() const { return _txt_qianli.get(); }
    engine::text::TextField* potentialNextText() const { return _attrAddTxt.get(); }
    engine::text::TextField* hasSoulText() const { return _hasSoulTxt.get(); }
    engine::text::TextField* needSoulText() const { return _needSoulTxt.get(); }
    components::VQIconLabel* attrNow(size_t i) const { return _attrs[i].get(); }
    components::VQIconLabel* attrNext(size_t i) const { return _attrs[i + 4].get(); }
    components::VQButton* breakButton() const { return _breakBtn.get(); }
    components::VQButton* practiceButton() const { return _practiceBtn.get(); }
    components::VQButton* quickPracticeButton() const { return _quickpracticeBtn.get(); }
    components::VQButton* helpButton() const { return _helpBtn.get(); }
    components::VQList* soulList() const { return _listSoul.get(); }
    components::VQProgressBar* expBar() const { return _expBar.get(); }
    engine::text::TextField* levelText() const { return _levelTxt.get(); }
    components::VQIconLabel* realmAttr(size_t i) const { return _realmAttrs[i].get(); }

protected:
    void initUI() override;

private:
    friend struct BreakParts;
    friend struct RealmParts;
    static const Row kLayout[];
    static const Row kRealmLayout[];
    static const Row kTabPlaces[];
    void onBreakData(const runtime::Value& data);
    void showRecord(const runtime::Value& data);
    void tabBar_changeHandler(engine::events::Event* event);
    // The layer now and after the break.
    void showLayers(int32_t cengci);
    // Souls held and needed at that layer: the last soul item of the member wins.
    void showSoulCounts(int32_t cengci);
    void showAttrs(const runtime::Value& now, const runtime::Value& next);
    int32_t memberApt() const;
    void imgFlatten() override;
    void sendRealm(int32_t isAll);
    // The high-grade souls of the stored bag; a list of another length drops the pick.
    void fillSouls(bool refresh);
    void showRealm(const runtime::Value& from);

    runtime::Value _data = runtime::Value::null();
    components::layout::Built _built;
    components::layout::Handle<components::VQTitlePanel> _tabPanel;
    components::layout::Handle<components::VQButton> _breakBtn;
    components::layout::Handle<engine::display::Image> _qualityLabel;
    components::layout::Handle<engine::text::TextField> _cengciTxt;
    components::layout::Handle<engine::text::TextField> _cengciTxt2;
    components::layout::Handle<engine::text::TextField> _txt_qianli;
    components::layout::Handle<engine::text::TextField> _attrAddTxt;
    components::layout::Handle<engine::text::TextField> _hasSoulTxt;
    components::layout::Handle<engine::text::TextField> _needSoulTxt;
    std::array<components::layout::Handle<components::VQIconLabel>, 8> _attrs;
    components::layout::Handle<components::VQButton> _practiceBtn;
    components::layout::Handle<components::VQButton> _quickpracticeBtn;
    components::layout::Handle<components::VQButton> _helpBtn;
    components::layout::Handle<components::VQList> _listSoul;
    components::layout::Handle<components::VQProgressBar> _expBar;
    components::layout::Handle<engine::text::TextField> _levelTxt;
    std::array<components::layout::Handle<components::VQIconLabel>, 4> _realmAttrs;
    runtime::Value _usedSoul = runtime::Value::null();
    runtime::Ref<engine::textures::TextureAtlas> _xinfaAtlas;
    // What only the soul tab shows, and what only the realm tab shows.
    std::vector<components::layout::Handle<engine::display::DisplayObject>> _soulTab;
    std::vector<components::layout::Handle<engine::display::DisplayObject>> _realmTab;
};

}

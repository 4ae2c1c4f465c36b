// The list filter and sort dialog: its settings per list type and the re-sent page data.

#include "engine/text/TextField.h"
#include "engine/display/Image.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/components/LeafCheckBox.h"
#include "lumo/ui/components/PointRadioBox.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/pop/RankPopWindow.h"

using lumo::ui::common::VQPopUpManager;
using lumo::ui::displays::pop::RankPopWindow;

namespace {

// A selection page that records what it is sent.
class ProbeListPage : public lumo::ui::displays::UIWindow {
public:
    // The same string serves as the class name and the registered name, so the page can be found
    // by either.
    static constexpr const char* NAME = "dialog_test::ProbeListPage";
    std::string className() const override { return NAME; }
    // Takes the place of the usual page update: each delivery is kept with its key in arrival
    // order, so a test can count deliveries as well as read them.
    void setData(const std::string& key, const runtime::Value& data) override { received.push_back({ key, data }); }
    std::vector<std::pair<std::string, runtime::Value>> received;
};

class DialogsRank : public dialog_test::DialogTest {
protected:
    // The list type given here decides which stored settings the dialog loads and which page key
    // it sends on confirm.
    runtime::Ref<RankPopWindow> open(int32_t type)
    {
        VQPopUpManager::addPopUp(runtime::make<RankPopWindow>(type), true);
        return waitForPopUp<RankPopWindow>();
    }
    // A reference into the live configuration, so a later call sees what confirm has just stored.
    // The type is used directly as an index and must lie within the list.
    const lumo::game::dataCenter::UIListRankData& settings(int32_t type) const
    {
        return hub()->data()->listRankConfig[static_cast<size_t>(type)];
    }
    // One flag per quality box, in the boxes' order, which is also the order of the characters in
    // the stored "apts" string.
    std::vector<bool> ticked(const RankPopWindow& window) const
    {
        std::vector<bool> marks;
        for (auto& box : window.midChecks())
            marks.push_back(box->selected());
        return marks;
    }
};

}

TEST_F(DialogsRank, TheTypeColumnShowsTheListAndTheDefaultsAreAllQualitiesFalling)
{
    auto window = open(2);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->titleField()->text(), "筛选条件设置");
    ASSERT_EQ(window->leftChecks().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        // Only the box of the opened type is ticked and enabled. The other four are both unticked
        // and disabled, so the column shows the type without letting it be changed.
        EXPECT_EQ(window->leftChecks()[i]->selected(), i == 2) << i;
        EXPECT_EQ(window->leftChecks()[i]->disabeld(), i != 2) << i;
    }
    EXPECT_EQ(window->leftChecks()[2]->label()->text(), "防具");
    EXPECT_EQ(ticked(*window), (std::vector<bool> { true, true, true, true }));
    EXPECT_TRUE(window->rightRadios()[0]->selected());
    EXPECT_FALSE(window->rightRadios()[1]->selected());
    expectGolden(*window->background(), "RankPopWindow");
    // The type boxes take no touches.
    tapOn(*window->leftChecks()[0]->box());
    EXPECT_FALSE(window->leftChecks()[0]->selected());
}

TEST_F(DialogsRank, ConfirmStoresTheBoxesAndSendsThePagesDataAgain)
{
    // Confirm reaches the page through this link from data key to page class. The page must be
    // open and its data saved under the same key, or there is nothing to send again.
    hub()->registerUiWithData("SkillBagData", lumo::ui::components::PageClass::of<ProbeListPage>());
    registerPage<ProbeListPage>("78");
    ASSERT_TRUE(openPage("78"));
    auto page = this->page<ProbeListPage>();
    ASSERT_TRUE(page);
    auto bag = runtime::Value::newObject();
    bag.set("skills", 3);
    hub()->data()->saveClintData("SkillBagData", bag);

    auto window = open(4);
    ASSERT_TRUE(window);
    // Boxes 1 and 3 go off and 0 and 2 stay on, which confirm later writes as "1010", one
    // character for each box.
    tapOn(*window->midChecks()[1]->box());
    tapOn(*window->midChecks()[3]->box());
    EXPECT_EQ(ticked(*window), (std::vector<bool> { true, false, true, false }));
    tapOn(*window->rightRadios()[1]->ring());
    EXPECT_FALSE(window->rightRadios()[0]->selected());
    // A second tap on the chosen radio leaves it chosen, unlike the check boxes, where a second
    // tap would undo the first.
    tapOn(*window->rightRadios()[1]->ring());
    EXPECT_TRUE(window->rightRadios()[1]->selected());
    // Nothing is stored before confirm.
    EXPECT_EQ(settings(4).apts, "1111");
    // Whatever the page received while it was opened and filled is dropped, so the single entry
    // expected below is the one from confirm.
    page->received.clear();
    tapOn(*window->okButton());
    EXPECT_FALSE(VQPopUpManager::isPopUp(window.get()));
    EXPECT_EQ(settings(4).apts, "1010");
    EXPECT_TRUE(settings(4).up_down);
    ASSERT_EQ(page->received.size(), 1u);
    EXPECT_EQ(page->received[0].first, "SkillBagData");
    // The page gets the saved bag back as it was. Only the settings changed, and no filtered copy
    // is sent.
    EXPECT_TRUE(page->received[0].second.strictEquals(bag));
    // The other lists keep their own settings.
    EXPECT_EQ(settings(0).apts, "1111");
    EXPECT_FALSE(settings(0).up_down);

    auto again = open(4);
    ASSERT_TRUE(again);
    EXPECT_EQ(ticked(*again), (std::vector<bool> { true, false, true, false }));
    EXPECT_TRUE(again->rightRadios()[1]->selected());
    // Every box is cleared and the dialog then left by its close button. The stored "1010" has to
    // survive and the page must hear nothing.
    for (auto& box : again->midChecks()) {
        if (box->selected())
            tapOn(*box->box());
    }
    page->received.clear();
    tapOn(*again->closeButton());
    EXPECT_EQ(settings(4).apts, "1010");
    EXPECT_TRUE(page->received.empty());

    // The same clearing followed by ok shows that an empty selection is accepted and stored as
    // "0000". The page's record was last emptied before the close, so one entry means only this
    // confirm sent data.
    auto cleared = open(4);
    for (auto& box : cleared->midChecks()) {
        if (box->selected())
            tapOn(*box->box());
    }
    tapOn(*cleared->okButton());
    EXPECT_EQ(settings(4).apts, "0000");
    EXPECT_EQ(page->received.size(), 1u);
}

TEST_F(DialogsRank, EachListTypeSendsItsOwnKey)
{
    // Types 1 to 3 share the equipment key. Type 9 is outside the five list types and falls back
    // to that key too.
    const std::pair<int32_t, const char*> keys[] = { { 0, "RoleBagData" }, { 1, "EquipBagData" }, { 2, "EquipBagData" },
        { 3, "EquipBagData" }, { 4, "SkillBagData" }, { 9, "EquipBagData" } };
    for (auto& [type, key] : keys)
        EXPECT_STREQ(RankPopWindow::dataKeyOf(type).name, key) << type;
}

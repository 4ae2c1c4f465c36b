/*
 * Tests ToggleGroup with a bare toggle and a fixture that counts the group's change events. A
 * toggle announces its own change by event, and the group answers by writing the selected flag
 * back into its toggles, so the tests compare the group's index with the flags the toggles hold.
 * The fixture creates the group and three toggles but adds none, which lets a test set flags or
 * the selection requirement before addAll().
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/events/Event.h"
#include "runtime/Errors.h"
#include "toolkit/core/IGroupedToggle.h"
#include "toolkit/core/ToggleGroup.h"
#include "toolkit/core/ToolkitControl.h"

using runtime::make;
using runtime::Ref;
using toolkit::core::ToggleGroup;

namespace {

class TestToggle : public toolkit::core::ToolkitControl, public toolkit::core::IGroupedToggle {
public:
    bool isSelected() const override { return mSelected; }
    void setIsSelected(bool value) override
    {
        // The group writes this flag while it handles a CHANGE event. Returning on an equal value
        // keeps such a write from dispatching again and going round in circles.
        if (mSelected == value)
            return;
        // Stored before the dispatch, so a listener that reads isSelected() gets the new value.
        mSelected = value;
        dispatchEventWith(engine::events::Event::CHANGE);
    }
    ToggleGroup* toggleGroup() const override { return mGroup; }
    void setToggleGroup(ToggleGroup* value) override { mGroup = value; }


private:
    bool mSelected = false;
    // Non-owning back pointer. The removal test expects it to be null once the toggle has left its
    // group.
    ToggleGroup* mGroup = nullptr;
};

struct GroupFixture : ::testing::Test {
    Ref<ToggleGroup> group = make<ToggleGroup>();
    // Holds a reference to each toggle, since addItem() is given only a raw pointer.
    std::vector<Ref<TestToggle>> toggles;
    int changes = 0;

    void SetUp() override
    {
        // Registered before any toggle is added, so the selection made by the first addition is
        // counted as well.
        group->addEventListener("change", runtime::Listener::fn([this] { ++changes; }));
        for (int i = 0; i < 3; ++i)
            toggles.push_back(make<TestToggle>());
    }
    void addAll()
    {
        for (auto& t : toggles)
            group->addItem(t.get());
    }
    // Reads the toggles themselves, in creation order, so a group whose index and flags disagree
    // is caught.
    std::vector<bool> states() const
    {
        std::vector<bool> s;
        for (auto& t : toggles)
            s.push_back(t->isSelected());
        return s;
    }
};

}

TEST_F(GroupFixture, AddingSelectsTheFirstAndDeselectsTheRest)
{
    // Selected before it joins, to show that the group's choice wins: toggle 0 is taken on
    // addition and toggle 2 loses its flag, all with one change (-1 to 0).
    toggles[2]->setIsSelected(true);
    addAll();
    EXPECT_EQ(group->selectedIndex(), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(states(), (std::vector<bool> { true, false, false }));
    EXPECT_EQ(toggles[1]->toggleGroup(), group.get());

    toggles[2]->setIsSelected(true);
    EXPECT_EQ(group->selectedIndex(), 2);
    EXPECT_EQ(group->selectedItem(), toggles[2].get());
    EXPECT_EQ(states(), (std::vector<bool> { false, false, true }));
    EXPECT_EQ(changes, 2);
}

TEST_F(GroupFixture, RequiredSelectionCannotBeDeselected)
{
    addAll();
    // The group sets the flag back. The count stays at the 1 from addAll(), because the index
    // never moved.
    toggles[0]->setIsSelected(false);
    EXPECT_TRUE(toggles[0]->isSelected());
    EXPECT_EQ(changes, 1);

    group->setIsSelectionRequired(false);
    toggles[0]->setIsSelected(false);
    EXPECT_EQ(group->selectedIndex(), -1);
    EXPECT_EQ(changes, 2);
    // Turning the requirement on with nothing selected picks the first toggle at once.
    group->setIsSelectionRequired(true);
    EXPECT_EQ(group->selectedIndex(), 0);
}

TEST_F(GroupFixture, WithoutRequiredSelectionAddingSelectsNothing)
{
    group->setIsSelectionRequired(false);
    addAll();
    EXPECT_EQ(group->selectedIndex(), -1);
    EXPECT_EQ(changes, 0);
    group->setIsSelectionRequired(true);
    EXPECT_EQ(group->selectedIndex(), 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(GroupFixture, IndexOutOfRangeAndBadItemsThrow)
{
    addAll();
    // With three toggles, 3 is one past the last index and -2 is one below -1, which is valid and
    // means no selection.
    for (int bad : { 3, -2 }) {
        try {
            group->setSelectedIndex(bad);
            ADD_FAILURE();
        } catch (const runtime::RangeError& e) {
            EXPECT_EQ(std::string(e.what()), "Index " + std::to_string(bad) + " is out of range 3 for ToggleGroup.");
        }
    }
    EXPECT_EQ(group->selectedIndex(), 0);
    // An explicit -1 is accepted even though selection is still required here.
    group->setSelectedIndex(-1);
    EXPECT_EQ(states(), (std::vector<bool> { false, false, false }));
    EXPECT_THROW(group->addItem(nullptr), runtime::ArgumentError);
    EXPECT_THROW(group->addItem(toggles[0].get()), runtime::IllegalOperationError);
    // A toggle that is not in the group leaves nothing selected and does not throw.
    group->setSelectedItem(make<TestToggle>().get());
    EXPECT_EQ(group->selectedIndex(), -1);
}

TEST_F(GroupFixture, RemovingKeepsTheIndexOnTheSelectedToggle)
{
    struct Case {
        int selected, removed;
        bool required;
        int expectedIndex;
        int expectedSelectedToggle; // original position, -1 for none
    };
    const Case cases[] = {
        { 2, 2, true, 1, 1 },   // the selected last one leaves: the new last is selected
        { 2, 0, true, 1, 2 },   // one before it leaves: the index follows the toggle
        { 1, 1, true, 1, 2 },   // the selected one leaves: its neighbour takes over
        { 1, 1, false, -1, -1 },
        { 0, 2, true, 0, 0 },
    };
    for (const auto& c : cases) {
        auto g = make<ToggleGroup>();
        std::vector<Ref<TestToggle>> t { make<TestToggle>(), make<TestToggle>(), make<TestToggle>() };
        for (auto& x : t)
            g->addItem(x.get());
        // Comes after the additions, so toggle 0 is already selected here. The next line then
        // moves the selection to the row's starting index.
        g->setIsSelectionRequired(c.required);
        g->setSelectedIndex(c.selected);
        g->removeItem(t[static_cast<size_t>(c.removed)].get());
        EXPECT_EQ(g->selectedIndex(), c.expectedIndex) << c.selected << " " << c.removed;
        auto* expected = c.expectedSelectedToggle < 0 ? nullptr : t[static_cast<size_t>(c.expectedSelectedToggle)].get();
        EXPECT_EQ(g->selectedItem(), expected);
        if (expected) {
            EXPECT_TRUE(expected->isSelected());
        }
        EXPECT_EQ(t[static_cast<size_t>(c.removed)]->toggleGroup(), nullptr);
        EXPECT_FALSE(g->hasItem(t[static_cast<size_t>(c.removed)].get()));
    }
}

TEST_F(GroupFixture, RemoveAllClearsTheSelectionWithOneChange)
{
    addAll();
    // Drops the change counted by addAll(), so what follows counts the removal alone.
    changes = 0;
    group->removeAllItems();
    EXPECT_EQ(group->selectedIndex(), -1);
    EXPECT_EQ(changes, 1);
    // Clearing the group leaves the removed toggle's own flag as it was. Selecting another one
    // afterwards no longer reaches the group, so the count stays at 1.
    EXPECT_TRUE(toggles[0]->isSelected());
    toggles[1]->setIsSelected(true);
    EXPECT_EQ(changes, 1);
}

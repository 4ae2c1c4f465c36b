#pragma once

// Fight rows under test: drawn with the rows' atlas, held by a page of their own.

#include "lumo/ui/components/UIWindow.h"
#include "support/PageTest.h"

namespace fight_test {

// A page that only holds the rows' atlas while the test runs.
class RowHost : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "fight_test::RowHost";
    std::string className() const override { return NAME; }

protected:
    void initialize() override
    {
        UIWindow::initialize();
        addAtlas("ui_fight");
        loadAtlas();
    }
};

class FightRowTest : public testing_support::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        registerPage<RowHost>("9971");
        ASSERT_TRUE(openPage("9971"));
        atlas = page<RowHost>()->getAtlas("ui_fight");
    }

    runtime::Ref<engine::textures::TextureAtlas> atlas;
};

}

// The realm help window: its text with a margin on both sides, and its closing.

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/displays/entry/EntryGolden.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/qiyu/RealmHelpPopWindow.h"

using lumo::ui::displays::qiyu::RealmHelpPopWindow;

namespace {

class RealmHelpPopWindowTest : public dialog_test::DialogTest {};

TEST_F(RealmHelpPopWindowTest, TheHelpKeepsAMarginOnBothSidesAndTheBackKeyCloses)
{
    auto window = runtime::make<RealmHelpPopWindow>("船员觉醒说明");
    ASSERT_TRUE(showPopUp(window));
    EXPECT_EQ(window->titleField()->text(), "船员觉醒说明");
    // Sizes are given in design units and multiplied by the scale, so the checks hold for any
    // stage size.
    double u = lumo::common::Constants::uiScale();
    EXPECT_DOUBLE_EQ(window->height(), lumo::common::Constants::StageHeight - 100 * u);
    ASSERT_TRUE(window->contentText());
    EXPECT_DOUBLE_EQ(window->contentText()->x(), 40 * u);
    // The text starts 40 units in, so its width must lose 80, or it would run into the right
    // margin.
    EXPECT_DOUBLE_EQ(window->contentText()->width(), window->width() - 80 * u);
    EXPECT_EQ(window->contentText()->text(), RealmHelpPopWindow::HELP);
    frames(2);
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "realm_help", "lumo/golden/activities"), "");
    backKey();
    frames(2);
    EXPECT_FALSE(popUp<RealmHelpPopWindow>());
    // The back key's handler must not keep an entry for a window that has closed, or the next
    // press would go to it.
    EXPECT_EQ(lumo::ui::common::ReturnPanelHandler::inst().size(), 0u);
}

TEST_F(RealmHelpPopWindowTest, AWindowNeverShownIsDisposedQuietly)
{
    // The window never reaches the stage or the back key's handler, so dispose has no registration
    // to undo, and a second call must change nothing.
    auto window = runtime::make<RealmHelpPopWindow>("船员觉醒说明");
    window->dispose();
    window->dispose();
    EXPECT_EQ(lumo::ui::common::ReturnPanelHandler::inst().size(), 0u);
}

}

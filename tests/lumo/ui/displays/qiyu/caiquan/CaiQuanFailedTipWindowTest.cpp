// The stakes' shortage tip: its texts by kind and where its action leads.

#include "engine/text/TextField.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanFailedTipWindow.h"

using lumo::ui::displays::qiyu::caiquan::CaiQuanFailedTipWindow;

namespace {

class CaiQuanFailedTipWindowTest : public dialog_test::DialogTest {};

TEST_F(CaiQuanFailedTipWindowTest, EachKindSaysItsShortage)
{
    struct Case {
        const char* type;
        const char* title;
        const char* start;
    };
    // A kind that is not known still opens a tip with a text field, but it has neither title nor
    // text.
    const Case cases[] = {
        { "item", "道具不足", "船长，您没有该道具哦" },
        { "yuanbao", "购买失败", "船长，您的元宝不足" },
        { "other", "", "" },
    };
    for (const auto& c : cases) {
        auto tip = runtime::make<CaiQuanFailedTipWindow>(c.type);
        ASSERT_TRUE(showPopUp(tip)) << c.type;
        ASSERT_TRUE(tip->textField()) << c.type;
        // rfind with position 0 can match only at the very beginning, so this tests for a prefix
        // and leaves the rest of the sentence open.
        EXPECT_EQ(tip->textField()->text().rfind(c.start, 0), 0u) << c.type;
        // The title field may be missing, which is read as an empty title.
        EXPECT_EQ(tip->titleField() ? tip->titleField()->text() : "", c.title) << c.type;
        backKey();
        EXPECT_FALSE(popUp<CaiQuanFailedTipWindow>()) << c.type;
    }
}

TEST_F(CaiQuanFailedTipWindowTest, TheActionClosesAndOpensThePageOfTheStake)
{
    auto tip = runtime::make<CaiQuanFailedTipWindow>(CaiQuanFailedTipWindow::TYPE_YUANBAO);
    ASSERT_TRUE(showPopUp(tip));
    // The tip is gone as soon as onAction returns, while the page change takes some frames and has
    // to be awaited.
    tip->onAction();
    EXPECT_FALSE(popUp<CaiQuanFailedTipWindow>());
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "06"; }));
}

}

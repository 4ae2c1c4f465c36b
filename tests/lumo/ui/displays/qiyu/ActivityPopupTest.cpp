// The activity dialogs' shared base: which of them the back key closes, and that each leaves
// the back-key queue when it goes.

#include <functional>
#include <string>

#include "lumo/net/data/player/RoleBiguanRes.h"
#include "lumo/ui/common/ReturnPanelHandler.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/qiyu/RealmHelpPopWindow.h"
#include "lumo/ui/displays/qiyu/ZhiDianResultWindow.h"
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanFailedTipWindow.h"
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanPopWindow.h"
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanResultWindow.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouDuiHuanResultPopWindow.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouKaiChiResultPopWindow.h"
#include "lumo/ui/displays/qiyu/langhuanfudi/PrizePopWindow.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuPaiHangWindow.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoGainwidow.h"
#include "lumo/ui/displays/qiyu/xiulian/XiuLianResultPopWindow.h"

namespace {

using namespace lumo::ui::displays::qiyu;
using lumo::ui::common::ReturnPanelHandler;

// Every window comes from a Case and is checked at the moments it could join or leave
// ReturnPanelHandler: after its constructor, after it is shown, and after it is disposed. The
// handler is one shared instance and its size is compared as an absolute number, so a window that
// stayed queued would also upset the counts of the cases after it.
class ActivityPopupTest : public dialog_test::DialogTest {};

// The moment a dialog enters the back-key queue: not at all, in its constructor, or only once it
// has been shown and built.
enum class Queued { Never, FromMaking, FromBuilding };

struct Case {
    std::string name;
    // A factory and not a ready window, because a FromMaking dialog queues itself on construction.
    // Building all eleven windows up front would put several in the queue before the first check.
    std::function<runtime::Ref<ActivityPopup>()> make;
    Queued queued;
};

std::vector<Case> cases()
{
    return {
        { "stakes throw", [] { return runtime::make<caiquan::CaiQuanPopWindow>(); }, Queued::FromBuilding },
        { "stakes result", [] { return runtime::make<caiquan::CaiQuanResultWindow>(true, -1); }, Queued::FromBuilding },
        { "dig prize", [] { return runtime::make<langhuanfudi::PrizePopWindow>(); }, Queued::FromMaking },
        { "dice gains", [] { return runtime::make<tanbao::TanBaoGainwidow>(); }, Queued::FromMaking },
        { "realm help", [] { return runtime::make<RealmHelpPopWindow>("船员觉醒说明"); }, Queued::FromMaking },
        { "training result",
            [] { return runtime::make<xiulian::XiuLianResultPopWindow>(runtime::make<lumo::net::data::player::RoleBiguanRes>()); }, Queued::FromMaking },
        { "exchange result", [] { return runtime::make<kaorou::KaoRouDuiHuanResultPopWindow>(runtime::Value::newObject()); }, Queued::FromMaking },
        { "pond result", [] { return runtime::make<kaorou::KaoRouKaiChiResultPopWindow>(1, 5); }, Queued::FromMaking },
        { "stake not held", [] { return runtime::make<caiquan::CaiQuanFailedTipWindow>(caiquan::CaiQuanFailedTipWindow::TYPE_ITEM); },
            Queued::FromMaking },
        { "boss ranking", [] { return runtime::make<luoxu::LuoXuPaiHangWindow>(); }, Queued::Never },
        { "guidance result", [] { return runtime::make<ZhiDianResultWindow>(runtime::Value::newObject()); }, Queued::Never },
    };
}

TEST_F(ActivityPopupTest, ADialogTheBackKeyClosesIsQueuedFromItsMakingOrItsBuildingUntilItGoes)
{
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.name);
        auto window = c.make();
        // Only a FromMaking window may count here. A FromBuilding one still reads 0 because
        // nothing has been shown yet.
        EXPECT_EQ(ReturnPanelHandler::inst().size(), c.queued == Queued::FromMaking ? 1u : 0u) << "made";
        ASSERT_TRUE(showPopUp(window));
        // FromMaking expects 1 again, not 2: being built must not queue the same window a second
        // time.
        EXPECT_EQ(ReturnPanelHandler::inst().size(), c.queued == Queued::Never ? 0u : 1u) << "built";
        // Disposing twice checks that leaving the queue can be repeated: the second call must find
        // nothing to remove and still end at 0.
        window->dispose();
        window->dispose();
        EXPECT_EQ(ReturnPanelHandler::inst().size(), 0u);
    }
}

TEST_F(ActivityPopupTest, TheBackKeyClosesTheThrowAndLeavesNothingQueued)
{
    auto window = runtime::make<caiquan::CaiQuanPopWindow>();
    // This dialog is queued only when built, so it has to be on screen before the back key can
    // reach it.
    ASSERT_TRUE(showPopUp(window));
    backKey();
    frames(2);
    // The local reference still keeps the window object alive here, so the empty queue below must
    // come from the closing itself and not from the object being destroyed.
    EXPECT_FALSE(popUp<caiquan::CaiQuanPopWindow>());
    EXPECT_EQ(ReturnPanelHandler::inst().size(), 0u);
}

}

// The luck games' windows that load pictures into a texture pool of their own: the pool goes
// with the window, whether its button closes it or the pop-up layer takes it off, and only
// once, so a pool reserved after it is left alone.

#include <functional>

#include "lumo/common/image/ResTexturePool.h"
#include "lumo/net/data/player/RoleBiguanRes.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouDuiHuanResultPopWindow.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouKaiChiResultPopWindow.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoGainwidow.h"
#include "lumo/ui/displays/qiyu/xiulian/XiuLianResultPopWindow.h"
#include "toolkit/core/PopUpManager.h"

namespace qiyu = lumo::ui::displays::qiyu;
using lumo::common::image::ResTexturePool;

namespace {

class LuckGameWindows : public dialog_test::DialogTest {};

// A window of each kind and its pool index.
struct Kind {
    const char* name;
    std::function<std::pair<runtime::Ref<lumo::ui::components::VQPopupWindow>, int32_t>()> make;
};

template <class W, class... Args>
std::pair<runtime::Ref<lumo::ui::components::VQPopupWindow>, int32_t> made(Args&&... args)
{
    auto window = runtime::make<W>(std::forward<Args>(args)...);
    return { window, window->poolid() };
}

const Kind KINDS[] = {
    { "gains", [] { return made<qiyu::tanbao::TanBaoGainwidow>(); } },
    { "catch", [] { return made<qiyu::kaorou::KaoRouKaiChiResultPopWindow>(10010002, 4); } },
    { "exchange", [] {
         return made<qiyu::kaorou::KaoRouDuiHuanResultPopWindow>(lumo::ui::data::support::makeRow(
             { { "prizeId", 0 }, { "itemId", 25070001 }, { "itemCount", 10 }, { "totalQuan", 5 } }));
     } },
    { "seclusion", [] {
         auto record = runtime::make<lumo::net::data::player::RoleBiguanRes>();
         record->roleId = 10010002;
         return made<qiyu::xiulian::XiuLianResultPopWindow>(record);
     } },
};

}

TEST_F(LuckGameWindows, EachWindowsPoolGoesOnceWithItHoweverItIsRemoved)
{
    auto& pools = ResTexturePool::getInstance();
    for (const auto& kind : KINDS) {
        for (bool byLayer : { false, true }) {
            auto [window, pool] = kind.make();
            ASSERT_TRUE(showPopUp(window)) << kind.name;
            EXPECT_TRUE(pools.getPoolByIndex(pool)) << kind.name;
            if (byLayer)
                toolkit::core::PopUpManager::removeAllPopup();
            else
                window->closeWindow();
            frames(1);
            EXPECT_FALSE(pools.getPoolByIndex(pool)) << kind.name << (byLayer ? " taken off" : " closed");
            // The freed index may be handed out again at once: a late second release would drop it.
            const int32_t next = pools.addOnePool();
            window = nullptr;
            frames(2);
            EXPECT_TRUE(pools.getPoolByIndex(next)) << kind.name << (byLayer ? " taken off" : " closed");
            pools.releaseOnePool(next);
        }
    }
}

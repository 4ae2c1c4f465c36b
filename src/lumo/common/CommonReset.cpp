/*
 * Runs the callbacks that singletons registered, newest first, then clears the static services one
 * by one. A hook given to the runtime's singleton reset sets this off.
 */
#include "lumo/common/CommonReset.h"

#include <vector>

#include "lumo/common/Assets.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/common/EmbeddedAssets.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/ItemIconHooks.h"
#include "lumo/ui/common/UICacheManager.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Singletons.h"

namespace lumo::common {

namespace {

// A local static is built on first call, so a registration made while other sources are still
// initialising finds the list ready.
std::vector<std::function<void()>>& resets()
{
    static std::vector<std::function<void()>> list;
    return list;
}

}

void registerCommonReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

// A test case starts with every common service as the game first finds it.
RUNTIME_SINGLETON_RESET([] { resetCommonServices(); });

// The list is kept afterwards, because resettableInstance registers once per process and a
// singleton made again relies on its old entry. A callback must not register another: growing the
// list could invalidate the iterators.
void resetCommonServices()
{
    // Later singletons may use earlier ones: forgotten first.
    for (auto it = resets().rbegin(); it != resets().rend(); ++it)
        (*it)();
    Debug::setSink(nullptr);
    EmbeddedAssets::resetForTests();
    dat::DatTool::clearCaches();
    ui::fonts::FontSize::resetForTests();
    ui::fonts::FontManager::forgetForTests();
    VQUtil::resetForTests();
    Assets::forgetForTests();
    Constants::resetForTests();
    ui::common::UICacheManager::getInstance().resetForTests();
    // Cleared field by field, so a hook added later needs its own line here or it carries over
    // between test cases.
    image::ItemIconHooks::atlasHead = nullptr;
    image::ItemIconHooks::atlasIcon = nullptr;
    image::ItemIconHooks::atlasEquip = nullptr;
    image::ItemIconHooks::roleDats = nullptr;
    image::ItemIconHooks::renDaoCell = nullptr;
}

}

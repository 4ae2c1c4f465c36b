/*
 * Checks that a listener added through one call of the dispatcher's accessor gets an event sent
 * through another, and that the login globals hold their start values before a login has run.
 */
#include <gtest/gtest.h>

#include "lumo/game/Eventer.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/PHPEvent.h"

using namespace lumo::game;

namespace {

TEST(Eventer, IsOneDispatcherThatCarriesReplies)
{
    EXPECT_EQ(Eventer::getInstance(), Eventer::getInstance());
    runtime::Value seen;
    auto l = runtime::Listener::fn([&](PHPEvent& e) { seen = e.data; });
    Eventer::getInstance()->addEventListener(PHPEvent::DATA_BACK, l);
    PHPEvent event(PHPEvent::DATA_BACK, runtime::Value::newArray({ runtime::Value(1) }));
    Eventer::getInstance()->dispatchEvent(event);
    // No loop turns between the dispatch and this check, so the listener has to run inside
    // dispatchEvent.
    ASSERT_TRUE(seen.isArray());
    EXPECT_EQ(seen[size_t(0)].toInt32(), 1);
}

// These are statics, so the test holds in a process where no earlier login has filled them.
TEST(GlobalVars, LoginFieldsStartEmpty)
{
    EXPECT_TRUE(GlobalVars::token.empty());
    EXPECT_TRUE(GlobalVars::openId.empty());
    EXPECT_TRUE(GlobalVars::verison.empty());
    EXPECT_TRUE(GlobalVars::playerData.isObject());
    EXPECT_EQ(GlobalVars::setting, nullptr);
    EXPECT_EQ(GlobalVars::sFirstCashMultiple, "元宝翻倍");
}

}

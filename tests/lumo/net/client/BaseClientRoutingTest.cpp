/*
 * Checks how the client routes a decoded reply list to its processors, and how it handles
 * registration, connection state and its own lifetime. A reply enters as an event on the global
 * dispatcher, the client picks a processor by "mod" and a handler by "act", and the recording
 * processors append what they got to one shared log. Delivery is synchronous, so the log can be
 * compared right after deliver() returns.
 */
#include <gtest/gtest.h>

#include "com/larkspur/croe/loading/URLLoaderManage.h"
#include "lumo/game/Eventer.h"
#include "lumo/game/PHPEvent.h"
#include "lumo/net/client/BaseClient.h"
#include "lumo/net/client/ModuleCodes.h"
#include "platforms/PlatformConstants.h"
#include "runtime/Singletons.h"
#include "support/GameServerFixture.h"
#include "support/ManualLoop.h"
#include "TestProcessors.h"

using namespace lumo::net::client;
using net_test::Call;
using runtime::JSON;
using runtime::Value;

namespace {

class BaseClientRouting : public testing_support::ManualLoopTest {
protected:
    void SetUp() override
    {
        ManualLoopTest::SetUp();
        platforms::PlatformConstants::platformFlag = 1001;
        client = runtime::make<BaseClient>("127.0.0.1", 8000);
        // The order matters to the tests: processors[0] is the player module, whose id is 3 in the
        // replies below.
        for (int32_t id : { ModuleCodes::MOD_PLAYER, ModuleCodes::MOD_ITEM, ModuleCodes::MOD_FB })
            processors.push_back(runtime::make<net_test::RecordingProcessor>(id, &log));
        client->registerProcessors(processors);
    }

    // Dispatches a decoded reply the way a successful HTTP request does.
    void deliver(const std::string& replyJson)
    {
        lumo::game::PHPEvent event(lumo::game::PHPEvent::DATA_BACK, JSON::parse(replyJson));
        lumo::game::Eventer::getInstance()->dispatchEvent(event);
    }

    // Declared before the client and the processors, so it is destroyed after them; the processors
    // hold a plain pointer to it.
    std::vector<Call> log;
    runtime::Ref<BaseClient> client;
    std::vector<runtime::Ref<AbstractProcessor>> processors;
};

TEST_F(BaseClientRouting, RoutesEveryMessageByModuleThenActionInListOrder)
{
    // Module 7 comes both before and after module 3, so handling the list grouped by module would
    // give a different log.
    deliver(R"([{"mod":7,"act":1,"data":{"a":1}},{"mod":3,"act":2,"data":[1,2]},{"mod":7,"act":2,"data":"x"},
                {"mod":99,"act":1,"data":null}])");
    std::vector<Call> expected { { 7, 1, R"({"a":1})" }, { 3, 2, "[1,2]" }, { 7, 2, R"("x")" }, { 99, 1, "null" } };
    EXPECT_EQ(log, expected);
}

TEST_F(BaseClientRouting, DropsWhatNoProcessorOrHandlerServes)
{
    // In turn: a module without a processor, an action without a handler, no module, a module that
    // isn't a number and one that isn't whole. Only the last message is served, which also shows
    // that the dropped ones don't stop the list.
    deliver(R"([{"mod":16,"act":1,"data":1},{"mod":3,"act":5,"data":2},{"act":1,"data":3},{"mod":"x","act":1},
                {"mod":3.5,"act":1},{"mod":3,"act":1,"data":4}])");
    std::vector<Call> expected { { 3, 1, "4" } };
    EXPECT_EQ(log, expected);
}

TEST_F(BaseClientRouting, NumericTextIdsAndMissingActionAreConverted)
{
    deliver(R"([{"mod":"7","act":"2","data":1},{"mod":3,"data":2},{"mod":3,"act":1}])");
    // A missing act is action 0, which no handler serves; a missing data is undefined.
    std::vector<Call> expected { { 7, 2, "1" }, { 3, 1, "null" } };
    EXPECT_EQ(log, expected);
    // The player module does serve action 1, so the message without "act" was dropped for its
    // action and not for its module.
    EXPECT_TRUE(processors[0]->hasAction(1));
}

TEST_F(BaseClientRouting, ReplyThatIsNotAListDispatchesNothing)
{
    // The object would be a valid message inside a list; on its own it must not be taken for one.
    deliver(R"({"mod":3,"act":1,"data":1})");
    deliver(R"("text")");
    deliver("null");
    EXPECT_TRUE(log.empty());
}

TEST_F(BaseClientRouting, NullElementsAreSkippedAndTheRestIsHandled)
{
    // The number 7 and the empty array are no messages either, and they are passed over just like
    // null.
    deliver(R"([null,{"mod":3,"act":1,"data":1},7,[],{"mod":7,"act":1,"data":2}])");
    std::vector<Call> expected { { 3, 1, "1" }, { 7, 1, "2" } };
    EXPECT_EQ(log, expected);
}

TEST_F(BaseClientRouting, AFailingHandlerCostsOnlyItsOwnMessageAndIsReportedAfterwards)
{
    try {
        // The handler of action 9 throws. The message between the two failures still has to reach
        // the log, and although two handlers fail, deliver() throws once, after the whole list is
        // done.
        deliver(R"([{"mod":3,"act":9,"data":null},{"mod":7,"act":1,"data":1},{"mod":3,"act":9,"data":null}])");
        FAIL() << "the handler's error was swallowed";
    } catch (const runtime::TypeError& e) {
        EXPECT_EQ(e.errorID(), 1009);
    }
    std::vector<Call> expected { { 7, 1, "1" } };
    EXPECT_EQ(log, expected);
}

TEST_F(BaseClientRouting, ASecondRegistrationReplacesTheFirst)
{
    std::vector<int> seen;
    // Registers over the recorder's own handler for action 1. The new one yields 1 × 10 = 10, and
    // the empty log proves that the old one no longer runs.
    processors[0]->registerAction(1, [&](int32_t act, const Value&) { seen.push_back(act * 10); });
    deliver(R"([{"mod":3,"act":1,"data":1}])");
    EXPECT_EQ(seen, std::vector<int> { 10 });
    EXPECT_TRUE(log.empty());

    auto other = runtime::make<net_test::RecordingProcessor>(ModuleCodes::MOD_PLAYER, &log);
    // The same rule holds one level up: a processor with a module id already in use takes the
    // place of the earlier one.
    client->registerProcessors({ other });
    EXPECT_EQ(client->processorFor(ModuleCodes::MOD_PLAYER), other);
}

TEST_F(BaseClientRouting, HttpConnectReportsEveryCallAndLogoutTearsDownTheQueue)
{
    auto listener = std::make_shared<net_test::RecordingListener>();
    client->setBaseListener(listener);
    client->connect();
    client->connect();
    EXPECT_EQ(listener->connections, 2);
    EXPECT_TRUE(client->connected());

    testing_support::GameServerFixture server;
    // The server never answers, so the load stays in flight and the busy count of 1 can't drop
    // before the disconnect.
    server.replyHang();
    auto& queue = com::larkspur::croe::loading::URLLoaderManage::instance();
    queue.addLoad(server.baseUrl() + "cmd.php", Value::null());
    ASSERT_EQ(queue.busyCount(), 1u);
    // With true the queue is emptied and the listener hears nothing; the plain disconnect()
    // further down does report the loss.
    client->disconnect(true);
    EXPECT_FALSE(client->connected());
    EXPECT_TRUE(queue.loaders().empty());
    EXPECT_TRUE(listener->lost.empty());

    client->connect();
    client->disconnect();
    EXPECT_EQ(listener->lost, std::vector<bool> { true });
}

TEST_F(BaseClientRouting, MacAddressRefusesNull)
{
    client->setMacAddress("aa:bb");
    try {
        client->setMacAddress(std::nullopt);
        FAIL();
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "mac == null");
    }
    // The refused call must leave the earlier address in place.
    EXPECT_EQ(client->macAddress(), "aa:bb");
}

TEST_F(BaseClientRouting, AListenerThatIsNotAGameClientListenerIsNoChannelListener)
{
    // The fixture registered its processors while the client had no base listener, so they have
    // none. The late one is registered after setBaseListener() and receives it.
    EXPECT_EQ(processors[0]->channelListener(), nullptr);
    auto listener = std::make_shared<net_test::RecordingListener>();
    client->setBaseListener(listener);
    auto late = runtime::make<net_test::RecordingProcessor>(ModuleCodes::MOD_SKILL, &log);
    client->registerProcessors({ late });
    EXPECT_EQ(late->channelListener(), listener.get());
}

// At exit the game's client may outlive the global dispatcher's static, and a test reset
// replaces the dispatcher: either way the client leaves the dispatcher it joined, which it
// keeps alive until then.
TEST(BaseClientDispatcher, AClientLeavesTheDispatcherItJoinedEvenAfterItWasReplaced)
{
    auto client = runtime::make<BaseClient>("127.0.0.1", 8000);
    // A weak pointer, so that the test itself doesn't keep the dispatcher alive and expired() can
    // tell whether the client does.
    std::weak_ptr<lumo::game::Eventer> joined = lumo::game::Eventer::getInstance();
    ASSERT_TRUE(joined.lock()->hasEventListener(lumo::game::PHPEvent::DATA_BACK));
    runtime::resetSingletons();
    ASSERT_FALSE(joined.expired()) << "the client holds the dispatcher it listens on";
    // Taken before the client goes, since the dispatcher might otherwise die with it and leave
    // nothing to ask about listeners.
    auto kept = joined.lock();
    client.reset();
    EXPECT_FALSE(kept->hasEventListener(lumo::game::PHPEvent::DATA_BACK));
}

}

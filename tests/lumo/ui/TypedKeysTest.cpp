// Typed data keys: a page's route, the hub's send and the data centre's read agree with the
// key's record class at compile time; the checks are the static_asserts below.

#include <string>

#include <gtest/gtest.h>

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "support/PageTestSamplePage.h"

namespace {

using lumo::game::dataCenter::AnyDataKey;
using lumo::game::dataCenter::ClientDataType;
using lumo::game::dataCenter::DataCenter;
using lumo::game::dataCenter::DataKey;
using lumo::game::handlers::GameHandle;
using lumo::net::data::player::PlayerData;
using lumo::net::data::player::TeamRes;
using runtime::Ref;
using runtime::Value;
using testing_support::SamplePage;
using testing_support::SampleRecord;

class OtherRecord : public runtime::Object {};

using TakesSample = void (SamplePage::*)(const Ref<SampleRecord>&);
using TakesOther = void (SamplePage::*)(const Ref<OtherRecord>&);
using TakesValue = void (SamplePage::*)(const Value&);

template <class Key, class Member>
concept Routable = requires(SamplePage& page, Key key, Member member) { page.on(key, member); };
template <class Key, class Member>
concept Forwardable = requires(SamplePage& page, Key key, Member member) { page.forward(key, member); };
template <class Key, class Data>
concept Sendable = requires(GameHandle& hub, Key key, Data data) { hub.sendDataToUI(key, data); };
template <class Key, class Data>
concept Storable = requires(DataCenter& center, Key key, Data data) { center.saveClintData(key, data); };
template <class Key, class Data>
concept Pushable = requires(Key key, Data data) { lumo::ui::data::support::push(key, data); };

// A route takes its key's record class, and only a key.
static_assert(Routable<DataKey<SampleRecord>, TakesSample>);
static_assert(!Routable<DataKey<OtherRecord>, TakesSample>);
static_assert(!Routable<DataKey<SampleRecord>, TakesOther>);
static_assert(!Routable<DataKey<Value>, TakesSample>);
static_assert(!Routable<const char*, TakesSample>);
static_assert(!Routable<std::string, TakesSample>);
// Forwarding passes the value as it came, whatever the key's kind; still only under a key.
static_assert(Forwardable<DataKey<Value>, TakesValue>);
static_assert(Forwardable<DataKey<SampleRecord>, TakesValue>);
static_assert(!Forwardable<const char*, TakesValue>);

// A record goes out, and is stored, under a key of its class; untyped data under an untyped key.
static_assert(Sendable<decltype(ClientDataType::TEAM_RES), Ref<TeamRes>>);
static_assert(!Sendable<decltype(ClientDataType::TEAM_RES), Ref<PlayerData>>);
static_assert(!Sendable<decltype(ClientDataType::TEAM_RES), Value>);
static_assert(Sendable<decltype(ClientDataType::MAIL_NEW_MESSEGE), Value>);
static_assert(Sendable<decltype(ClientDataType::MAIL_NEW_MESSEGE), Ref<TeamRes>>);
static_assert(Storable<decltype(ClientDataType::PLAYER_DATA), Ref<PlayerData>>);
static_assert(!Storable<decltype(ClientDataType::PLAYER_DATA), Value>);
static_assert(Pushable<decltype(ClientDataType::TEAM_RES), Ref<TeamRes>>);
static_assert(!Pushable<decltype(ClientDataType::TEAM_RES), Value>);

// Reading a typed key gives its record; an untyped key gives the value.
static_assert(std::is_same_v<decltype(std::declval<DataCenter&>().getDataByType(ClientDataType::TEAM_RES)), Ref<TeamRes>>);
static_assert(std::is_same_v<decltype(std::declval<DataCenter&>().getDataByType(ClientDataType::MAIL_NEW_MESSEGE)), Value>);
static_assert(std::is_same_v<decltype(SamplePage::stored(ClientDataType::PLAYER_DATA)), Ref<PlayerData>>);
static_assert(std::is_same_v<decltype(lumo::ui::data::support::stored(ClientDataType::TEAM_RES)), Ref<TeamRes>>);

}

TEST(TypedKeys, AKeyIsItsTextWhereTheHubDeliversByName)
{
    // Pages that switch on the delivered key compare it with the constant.
    const std::string delivered = "teamRes";
    EXPECT_TRUE(delivered == ClientDataType::TEAM_RES);
    EXPECT_FALSE(delivered == ClientDataType::PLAYER_DATA);
    AnyDataKey any = ClientDataType::TEAM_RES;
    EXPECT_STREQ(any.name, "teamRes");
}

/*
 * Keeps the client's state in one object: typed fields for the player and settings, Refs to the
 * managers, and a dictionary of values looked up by key name. Data under a typed key is wrapped in
 * a runtime::Value on saving and cast back to its class on reading, so typed and untyped keys
 * share one store. Player state changes are described by a table of rows, each pairing an id with
 * a function that applies the value to the centre. Two configuration files are fetched through
 * loaders that report back by events, so what they bring can be absent when a caller asks for it.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "lumo/game/dataCenter/DataKey.h"
#include "lumo/net/data/player/PlayerStat.h"
#include "runtime/Value.h"
#include "runtime/events/EventDispatcher.h"
#include "lumo/Forward.h"
#include "lumo/net/Forward.h"
#include "runtime/Forward.h"

namespace lumo::ui::data {
// Declarations are enough here because the centre holds the managers through Ref members. A source
// file that calls into a manager has to include that manager's own header as well.
class WarDataManager;
class TeamDataManager;
class PkDataManager;
class RoleDataManger;
class SkillDataManager;
class EquipDataManager;
class EnYuanDataManager;
class XinFaDataManager;
class CashShopDataManager;
class CanJuanDataManager;
class XueZhanDataManager;
class QiYuDataManager;
class BagDataManager;
class PlayerCreateManager;
class VipDataManager;
class NoticeDataManager;
class MessageDataManager;
class InfoPopDataManager;
class QianDaoManager;
class CzylDataManager;
class CaiQuanDataManager;
class ChongZhiPaiHangDataManager;
class RewardDataManager;
class SwitchDataManager;
class FightDataManager;
}
namespace lumo::ui::displays::qiyu::langhuanfudi {
class FudiManager;
}
namespace lumo::ui::displays::qiyu::tanbao {
class TanBaoManager;
}
namespace lumo::ui::displays::qiyu::luoxu {
class LuoXuManager;
}
namespace lumo::ui::displays::chenghao {
class ChengHaoManager;
}
namespace lumo::ui::displays::rendao {
class RenDaoManager;
}
namespace lumo::ui::displays::qiyu::kaorou {
class KaoRouDataManager;
}
namespace lumo::ui::displays::family {
class FamilyDataManager;
}
namespace lumo::ui::displays::baoshi {
class GemStoneDataManger;
}
namespace lumo::ui::displays::secretshop {
class LianyuedaoDataManager;
}

namespace lumo::game::dataCenter {

// A list filter and sort setting of one list type.
struct UIListRankData {
    // Stays -1 until a list type is assigned, so a default-made entry cannot be mistaken for one
    // of type 0.
    int32_t type = -1;
    std::string apts = "1111";
    bool up_down = false;
};

// The client's copy of the signed-in player and of everything more than one page needs: the
// player record, the feature data managers, the latest data sent under each client data key,
// the list filter settings and the game configuration.
class DataCenter : public runtime::events::EventDispatcher {
public:
    // Player state ids of a state change and what each sets: the record's own ids.
    static constexpr int32_t TILI = ::lumo::net::data::player::PlayerStat::TILI;
    static constexpr int32_t WEIWANG = ::lumo::net::data::player::PlayerStat::WEIWANG;
    static constexpr int32_t NAME = ::lumo::net::data::player::PlayerStat::NAME;
    static constexpr int32_t YUANBAO = ::lumo::net::data::player::PlayerStat::YUANBAO;
    static constexpr int32_t YINBI = ::lumo::net::data::player::PlayerStat::YINBI;
    static constexpr int32_t YUANQI = ::lumo::net::data::player::PlayerStat::YUANQI;
    static constexpr int32_t LEVEL = ::lumo::net::data::player::PlayerStat::LEVEL;
    static constexpr int32_t VIP = ::lumo::net::data::player::PlayerStat::VIP;
    static constexpr int32_t YUANBAO_CHARGE = ::lumo::net::data::player::PlayerStat::YUANBAO_CHARGE;
    static constexpr int32_t VIP_LEVEL_UP = ::lumo::net::data::player::PlayerStat::VIP_LEVEL_UP;
    static constexpr const char* NOT_OPEN_NOTICE = "暂未开放，敬请期待";

    // One row of the state table: an id, its name and how its value is stored. Inside this class
    // the plain name PlayerStat means this row and not the net record of the same name, which is
    // why the ids above are written with the record's full path.
    struct PlayerStat {
        int32_t id;
        const char* name;
        // A plain function pointer, so a row can carry no state of its own: a lambda used here
        // must capture nothing. The centre to change comes in as the first argument, which lets
        // one static table serve whatever instance is passed.
        void (*apply)(DataCenter&, const runtime::Value&);
    };
    // Static and returned by const reference: the rows can be read without a DataCenter, and
    // callers cannot change them.
    static const std::vector<PlayerStat>& playerStats();

    DataCenter();
    // Defined out of line, so the code that releases the many Ref members is generated in one
    // source file and not in each file that includes this header, where most manager classes are
    // only declared.
    ~DataCenter() override;

    std::string className() const override { return "lumo.game.dataCenter::DataCenter"; }

    void init();
    void initClientData(handlers::GameHandle& handle);
    void initPlayerData(const runtime::Ref<net::data::player::PlayerData>& player);
    // Takes an untyped value, so a wrong shape is not caught by the compiler; the ids it can carry
    // are the constants at the top of the class.
    void updatePlayerState(const runtime::Value& stat);
    bool checkYuanBaoEnough(int32_t cost);

    // type_identity_t keeps the data argument out of deduction, so T comes from the key alone.
    // With a DataKey<Base> and a Ref<Derived>, T is Base and the Ref is converted; were both
    // arguments deduced, Base and Derived would conflict and the call would not compile.
    template <class T>
    void saveClintData(const DataKey<T>& key, const std::type_identity_t<runtime::Ref<T>>& data)
    {
        // The record's class is not stored beside the name. Only the key's T says what to cast to
        // when the data is read back, so save and read should go through the same key.
        saveClintData(std::string(key.name), runtime::Value(data));
    }
    // Chosen for an untyped key in place of the template, which would make T runtime::Value and
    // demand a Ref to a Value. The value is passed on as it is, with no further wrapping.
    void saveClintData(const DataKey<runtime::Value>& key, const runtime::Value& data)
    {
        saveClintData(std::string(key.name), data);
    }
    // The record stored under the key; null when none is, or what is stored is something else.
    template <class T>
    runtime::Ref<T> getDataByType(const DataKey<T>& key) const
    {
        // The lookup uses the name's text alone. If two keys had the same text but different
        // classes, they would share one entry: data saved through the first and read through the
        // second would fail the cast and come back null.
        return getDataByType(std::string(key.name)).template as<T>();
    }
    // Undefined when nothing is stored under the key.
    runtime::Value getDataByType(const DataKey<runtime::Value>& key) const { return getDataByType(std::string(key.name)); }
    // What is stored under a key of any kind, as it is stored.
    runtime::Value storedValue(AnyDataKey key) const { return getDataByType(std::string(key.name)); }
    // By name: the hub's road, and tests' made-up keys.
    void saveClintData(const std::string& key, const runtime::Value& data);
    // Returns a Value by value, not a reference into the store, so the result stays usable after
    // the entry is replaced or cleared.
    runtime::Value getDataByType(const std::string& key) const;
    void clearClintData();
    // The same operation under another spelling. It only forwards, so a change of behaviour
    // belongs in clearClintData.
    void clearClientData() { clearClintData(); }

    // Depends on the game configuration. A request made before that has arrived is remembered in
    // _chongZhiWaitsForConfig.
    void openChongZhiWindow();
    void loadGameConfig();
    void loadWhiteList();
    void disabledCZ();

    int32_t familyId = 0;
    int32_t serverId = 0;
    int32_t playerId = 0;
    runtime::Ref<net::data::player::PlayerData> player;
    runtime::Ref<net::data::player::BuyTiliRes> tili;
    // Starts as null, whereas getDataByType gives undefined for a key with nothing stored; a test
    // for one does not stand in for a test for the other.
    runtime::Value playerDat = runtime::Value::null();
    std::vector<UIListRankData> listRankConfig;
    // Null until a configuration is stored, and loading is asynchronous, so code that runs early
    // has to allow for null before reading a setting from it.
    runtime::Value gameConfig = runtime::Value::null();
    std::string curSelectPlayerNameCanquan;
    std::string curSelectPlayerNamePk;

    // The managers are public Refs that can be reassigned. Code that keeps its own copy of a Ref
    // goes on using the old manager if the field is later given another one, so reading it through
    // the centre each time is the surer way.
    runtime::Ref<lumo::ui::data::WarDataManager> warData;
    runtime::Ref<lumo::ui::data::TeamDataManager> teamData;
    runtime::Ref<lumo::ui::data::PkDataManager> pkData;
    runtime::Ref<lumo::ui::data::RoleDataManger> roleData;
    runtime::Ref<lumo::ui::data::SkillDataManager> skillData;
    runtime::Ref<lumo::ui::data::EquipDataManager> equipData;
    runtime::Ref<lumo::ui::data::EnYuanDataManager> enYuanData;
    runtime::Ref<lumo::ui::data::XinFaDataManager> xinFaData;
    runtime::Ref<lumo::ui::data::CashShopDataManager> cashShopData;
    runtime::Ref<lumo::ui::data::CanJuanDataManager> canjuanData;
    runtime::Ref<lumo::ui::data::XueZhanDataManager> xueZhanData;
    runtime::Ref<lumo::ui::data::QiYuDataManager> qiyuData;
    runtime::Ref<lumo::ui::data::BagDataManager> bagData;
    runtime::Ref<lumo::ui::data::PlayerCreateManager> playerCreateData;
    runtime::Ref<lumo::ui::data::VipDataManager> vipData;
    runtime::Ref<lumo::ui::data::NoticeDataManager> noticeData;
    runtime::Ref<lumo::ui::data::MessageDataManager> msgData;
    runtime::Ref<lumo::ui::data::InfoPopDataManager> infoPopData;
    runtime::Ref<lumo::ui::data::QianDaoManager> qiandaoPopData;
    runtime::Ref<lumo::ui::data::CzylDataManager> czylData;
    runtime::Ref<lumo::ui::displays::qiyu::langhuanfudi::FudiManager> fudiManager;
    runtime::Ref<lumo::ui::displays::qiyu::tanbao::TanBaoManager> tanbaoData;
    runtime::Ref<lumo::ui::displays::qiyu::luoxu::LuoXuManager> luoxuData;
    runtime::Ref<lumo::ui::data::CaiQuanDataManager> caiQuanData;
    runtime::Ref<lumo::ui::data::ChongZhiPaiHangDataManager> chongZhiPaiHangData;
    runtime::Ref<lumo::ui::displays::chenghao::ChengHaoManager> chengHaoData;
    runtime::Ref<lumo::ui::displays::rendao::RenDaoManager> rendaoData;
    runtime::Ref<lumo::ui::displays::qiyu::kaorou::KaoRouDataManager> kaorouData;
    runtime::Ref<lumo::ui::displays::family::FamilyDataManager> familyData;
    runtime::Ref<lumo::ui::displays::baoshi::GemStoneDataManger> gemStoneData;
    runtime::Ref<lumo::ui::data::RewardDataManager> rewardData;
    runtime::Ref<lumo::ui::displays::secretshop::LianyuedaoDataManager> lianyuedaoData;
    runtime::Ref<lumo::ui::data::SwitchDataManager> switchData;
    runtime::Ref<lumo::ui::data::FightDataManager> fightData;
    // These two classes live under lumo::idea and are not among the declarations at the top; their
    // names come from an included header.
    runtime::Ref<lumo::idea::fb::FBDataManager> fbDataM;
    runtime::Ref<lumo::idea::activity::ActivityDataManager> activityDataM;

private:
    // The four handlers share the signature that LoadHandler describes, so fetchConfigFile can
    // take them as member pointers. Changing the parameters of one means changing the alias and
    // the others too.
    void loadCompleteHandler(runtime::events::Event& event);
    void errorHandler(runtime::events::Event& event);
    void loadWhiteListHandler(runtime::events::Event& event);
    void loadWhiteListErrorHandler(runtime::events::Event& event);
    using LoadHandler = void (DataCenter::*)(runtime::events::Event&);
    // Fetches a file of the configuration server as text into the slot, closing a fetch still
    // running there.
    void fetchConfigFile(runtime::Ref<runtime::net::URLLoader>& slot, const std::string& file, LoadHandler onComplete,
        LoadHandler onError);
    // Takes the same untyped value as a table row's apply function. Being a private member, it is
    // out of reach for code outside the class, but a function written inside the class can call it
    // on the DataCenter it is handed.
    void applyLevel(const runtime::Value& value);
    void applyCharge(const runtime::Value& value);
    void reportPlayer(const char* type, bool initial);

    // A raw pointer, null until set. Unlike the Ref members it does not keep its object alive, so
    // the handle has to outlast its use here.
    handlers::GameHandle* _handle = nullptr;
    // One entry per key name, so a later save under the same name takes the place of the earlier
    // value and no history is kept.
    std::map<std::string, runtime::Value> _dataDict;
    // The slot for the configuration fetch, apart from the white list's. fetchConfigFile closes
    // whatever still runs in the slot it is given, so with one shared slot, starting the second
    // fetch would cut off the first.
    runtime::Ref<runtime::net::URLLoader> _configLoader;
    runtime::Ref<runtime::net::URLLoader> _whiteListLoader;
    // Set when the recharge window was asked for before the configuration arrived.
    bool _chongZhiWaitsForConfig = false;
};

}

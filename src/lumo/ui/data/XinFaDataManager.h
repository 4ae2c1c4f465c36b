#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/ui/data/support/BagRefetch.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "toolkit/Forward.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::data {

// The mind methods (one bonus per attribute, each with a level): the mind-method module's two
// requests, the page's rows from the server's list, the stored list kept in step after an
// upgrade, and the vigour that given-up crew members and souls yield.
class XinFaDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::XinFaDataManager";
    std::string className() const override { return NAME; }

    // Vigour of one crew member or soul given up, by its grade (1 to 4; 0 is no grade).
    static constexpr std::array<int32_t, 5> RoleToVigArr { 0, 72, 27, 6, 1 };
    static constexpr std::array<int32_t, 5> SoulToVigArr { 0, 4, 3, 2, 1 };
    // The attributes in the order of the rows' `type`.
    static constexpr std::array<const char*, 4> ATTRS { "hp", "mp", "atk", "def" };

    // The vigour of a grade by one of the tables above; 0 for a grade outside it.
    static int32_t vigourOf(const std::array<int32_t, 5>& table, int32_t grade);

    void requestQueryJueInfo();
    // Upgrades the method of attribute `jue`, giving up the crew members and souls of `roles`
    // (role id to 1, soul id to the number of souls).
    void requestUpgradeJue(const std::string& jue, const runtime::Value& roles);
    void onJueInfoList(const runtime::Value& list);
    void onUpgradeJue(const runtime::Value& jue);
    runtime::Ref<toolkit::data::ListCollection> getJueList(const runtime::Value& list);

    runtime::Value selectXinFa = runtime::Value::null();

private:
    support::BagRefetch _roleBag { support::Bag::Role, ClientDataType::ROLE_BAG_DATA };
};

}

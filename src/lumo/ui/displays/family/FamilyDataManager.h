#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "lumo/net/data/ProtoObj.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::family {

class FamilyCurLevelInfo;

// The guild's shared state (the player's post, the notice last sent, the spoils counts) and the
// one place that turns the guild's records into words and list rows for every guild screen.
// The chat view of the guild reads `myRank` and the event texts: keep these reads stable.
class FamilyDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyDataManager";
    std::string className() const override { return NAME; }

    using Atlas = runtime::Ref<engine::textures::TextureAtlas>;
    using Members = net::data::RecordList<net::data::banghui::BanghuiMember>;
    using SimpleMembers = net::data::RecordList<net::data::banghui::BangMemberSimpleInfo>;
    using Events = net::data::RecordList<net::data::banghui::BangEvent>;

    const int32_t MEMBER_POST_JIANXI = 0;
    const int32_t MEMBER_POST_ZUZHANG = 1;
    const int32_t MEMBER_POST_FUZUZHANG = 2;
    const int32_t MEMBER_POST_JINGYING = 3;
    const int32_t MEMBER_POST_PUTONG = 4;

    int32_t myRank = 0;
    int32_t fenpeiNum = 0;
    int32_t baoxiangNum = 0;
    std::optional<std::string> curNotice;

    // "" for a code outside 0 to 4.
    std::string getFamilyMemberPost(int32_t post) const;
    // Zeros when the level (or the whole level record) is missing from the table.
    runtime::Ref<FamilyCurLevelInfo> getCurLevelFamilyInfoByCurFamilyLevel(int32_t level) const;
    // The sentence and its age joined by "&&"; never null.
    std::string getFamilyEventStr(const net::data::banghui::BangEvent& event) const;

    runtime::Ref<toolkit::data::ListCollection> getFamilyShenQingList(const Atlas& atlas, const Members& list,
        const std::string& sortKey = "level") const;
    runtime::Ref<toolkit::data::ListCollection> getMemberInfo(const runtime::Ref<net::data::banghui::BanghuiMemberList>& list,
        const Atlas& atlas, int32_t poolid) const;
    runtime::Ref<toolkit::data::ListCollection> getFamilyInfoList(const Atlas& atlas, const SimpleMembers& list) const;
    runtime::Ref<toolkit::data::ListCollection> getEventsInfoList(const Atlas& atlas, const Events& list, int32_t mode = 0) const;

    // How long ago, in the guild's words ("刚刚", "N分钟前", ...).
    static std::string ageText(int32_t seconds);
    // The description and the age of an event text. The split is at the last "&&": an age never
    // holds one, while a member's name may.
    static std::pair<std::string, std::string> splitEvent(const std::string& text);
};

}

#include "lumo/net/client/VQClient.h"

namespace lumo::net::client {

VQClient::VQClient(std::string host, int32_t port)
    : BaseClient(std::move(host), port)
{
    // Registered before any listener is set; the hub sets each processor's listener afterwards.
    registerProcessors({
        account_,
        equip_,
        item_,
        player_,
        quest_,
        role_,
        skill_,
        team_,
        fight_,
        message_,
        collect_,
        arena_,
        jue_,
        mail_,
        chiji_,
        levelprize_,
        fudi_,
        canbai_,
        zhidian_,
        friend_,
        battle_,
        cashshop_,
        xuyuan_,
        zhaocai_,
        cZHuoDong_,
        dieTanBao_,
        worldBoss_,
        caiquan_,
        chengJiu_,
        spirit_,
        tea_,
        banghui_,
        ltHuodong_,
        _fbProcessor,
        _activityProcessor,
    });
}

runtime::Ref<IVQClientListener> VQClient::clientListener() const
{
    return std::dynamic_pointer_cast<IVQClientListener>(baseListener());
}

}

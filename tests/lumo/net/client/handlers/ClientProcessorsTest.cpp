/*
 * Checks that the client hands out the same processor by named getter and by module code, for 35
 * modules, and has none for the sign module. A table pairs module codes with getter results. The
 * first loop compares the two lookups row by row, and the second walks ModuleCodes::ALL to count
 * what is registered. The table catches a getter wired to the wrong code; the count catches a
 * registered module that has no row here.
 */
#include <utility>

#include <gtest/gtest.h>

#include "lumo/idea/activity/ActivityProcessor.h"
#include "lumo/idea/fb/FBProcessor.h"
#include "lumo/net/client/handlers/AccountProcessor.h"
#include "lumo/net/client/handlers/ArenaProcessor.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/client/handlers/BattleProcessor.h"
#include "lumo/net/client/handlers/CaiQuanProcessor.h"
#include "lumo/net/client/handlers/CanBaiProcessor.h"
#include "lumo/net/client/handlers/CashshopProcessor.h"
#include "lumo/net/client/handlers/ChengJiuProcessor.h"
#include "lumo/net/client/handlers/ChijiProcessor.h"
#include "lumo/net/client/handlers/CollectProcessor.h"
#include "lumo/net/client/handlers/CzHuodongProcessor.h"
#include "lumo/net/client/handlers/DieProcessor.h"
#include "lumo/net/client/handlers/EquipProcessor.h"
#include "lumo/net/client/handlers/FightProcessor.h"
#include "lumo/net/client/handlers/FriendProcessor.h"
#include "lumo/net/client/handlers/FudiProcessor.h"
#include "lumo/net/client/handlers/ItemProcessor.h"
#include "lumo/net/client/handlers/JueProcessor.h"
#include "lumo/net/client/handlers/LTHuodongProcessor.h"
#include "lumo/net/client/handlers/LevelPrizeProcessor.h"
#include "lumo/net/client/handlers/MailProcessor.h"
#include "lumo/net/client/handlers/MessageProcessor.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/net/client/handlers/QuestProcessor.h"
#include "lumo/net/client/handlers/RoleProcessor.h"
#include "lumo/net/client/handlers/SkillProcessor.h"
#include "lumo/net/client/handlers/SpiritProcessor.h"
#include "lumo/net/client/handlers/TeaProcessor.h"
#include "lumo/net/client/handlers/TeamProcessor.h"
#include "lumo/net/client/handlers/WorldBossProcessor.h"
#include "lumo/net/client/handlers/XuyuanProcessor.h"
#include "lumo/net/client/handlers/ZhaoCaiProcessor.h"
#include "lumo/net/client/handlers/ZhidianProcessor.h"
#include "lumo/net/client/ModuleCodes.h"

#include "ModuleProcessorsFixture.h"

using namespace processors_test;

// A module added to the client needs a header, a table row and a higher count in this test. If the
// row is forgotten, the count still fails, provided the new code is listed in ModuleCodes::ALL.
TEST_F(ModuleProcessors, TheClientHoldsOneProcessorPerModuleButSign)
{
    // One exchange, so the fixture server is surely listening before it is stopped.
    send([](VQClient& c) { c.modAccount()->requestVersion(); });
    // The concrete Refs convert to Ref<AbstractProcessor> so that one array can hold them. That
    // conversion needs complete types, which is why the handler headers are included above.
    const std::pair<int32_t, runtime::Ref<AbstractProcessor>> getters[] = {
        { ModuleCodes::MOD_ACCOUNT, client->modAccount() }, { ModuleCodes::MOD_EQUIP, client->modEquip() },
        { ModuleCodes::MOD_ITEM, client->modItem() }, { ModuleCodes::MOD_PLAYER, client->modPlayer() },
        { ModuleCodes::MOD_QUEST, client->modQuest() }, { ModuleCodes::MOD_ROLE, client->modRole() },
        { ModuleCodes::MOD_SKILL, client->modSkill() }, { ModuleCodes::MOD_TEAM, client->modTeam() },
        { ModuleCodes::MOD_FIGHT, client->modFight() }, { ModuleCodes::MOD_MESSAGE, client->modMessage() },
        { ModuleCodes::MOD_COLLECT, client->modCollect() }, { ModuleCodes::MOD_ARENA, client->modArena() },
        { ModuleCodes::MOD_JUE, client->modJue() }, { ModuleCodes::MOD_MAIL, client->modMail() },
        { ModuleCodes::MOD_CHIJI, client->modChiji() }, { ModuleCodes::MOD_LEVELPRIZE, client->modLevelPrize() },
        { ModuleCodes::MOD_FUDI, client->modFudi() }, { ModuleCodes::MOD_CANBAI, client->modCanBai() },
        { ModuleCodes::MOD_ZHIDIAN, client->modZhidian() }, { ModuleCodes::MOD_SNS, client->modFriend() },
        { ModuleCodes::MOD_BATTLE, client->modBattle() }, { ModuleCodes::MOD_CASHSHOP, client->modCashShop() },
        { ModuleCodes::MOD_XUYUAN, client->modXuyuan() }, { ModuleCodes::MOD_ZHAOCAI, client->modZhaocai() },
        { ModuleCodes::MOD_CZHUODONG, client->modCZHuoDong() }, { ModuleCodes::MOD_DIE, client->ModDie() },
        { ModuleCodes::MOD_WORLDBOSS, client->modWorldBoss() }, { ModuleCodes::MOD_CAIQUAN, client->modCaiquan() },
        { ModuleCodes::MOD_CHENGJIU, client->modChengJiu() }, { ModuleCodes::MOD_SPIRIT, client->modSpirit() },
        { ModuleCodes::MOD_TEA, client->modTea() }, { ModuleCodes::MOD_BANGHUI, client->modBanghui() },
        { ModuleCodes::MOD_FB, client->fbProcessor() }, { ModuleCodes::MOD_LTHUODONG, client->modLTHuodong() },
        { ModuleCodes::MOD_ACTIVITY, client->modActivity() },
    };
    for (const auto& [id, processor] : getters) {
        // Tests the code the processor reports about itself, which is separate from the key it is
        // registered under.
        EXPECT_EQ(processor->moduleId(), id);
        // Looks the code up in the client. The id is streamed because a failure inside the loop
        // would not otherwise say which row it came from.
        EXPECT_EQ(client->processorFor(id), processor) << id;
    }
    int registered = 0;
    // The comparison is a bool, so a registered code adds 1 and an unregistered one adds 0.
    for (int32_t id : ModuleCodes::ALL)
        registered += client->processorFor(id) != nullptr;
    // Equal to the number of rows in the table, whose codes are distinct.
    EXPECT_EQ(registered, 35);
    // The count cannot tell which code is unregistered, so the absent one is asked for by name.
    EXPECT_EQ(client->processorFor(ModuleCodes::MOD_SIGN), nullptr);
}

#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "runtime/Value.h"

namespace fixture {
class ReplyBook;
}

namespace fixture::world {

// What the world keeps of one player: named parts (the crew, the line-up, the bags), each a
// list of records seeded from its listing reply file when an action first changes it.
using Kept = std::map<std::string, runtime::Value>;

// One command being answered for one player.
class Turn {
public:
    Turn(const ReplyBook& book, std::string openId, int mod, int act, const runtime::Value& request, Kept& kept)
        : mBook(book), mOpenId(std::move(openId)), mMod(mod), mAct(act), mRequest(request), mKept(kept)
    {
    }

    int mod() const { return mMod; }
    int act() const { return mAct; }
    const std::string& openId() const { return mOpenId; }
    const runtime::Value& request() const { return mRequest; }
    // The player's id and the server chosen at the last login (0 before any).
    int playerId() const { return mPlayerId; }
    int serverId() const { return mServerId; }
    void setPlayer(int playerId, int serverId)
    {
        mPlayerId = playerId;
        mServerId = serverId;
    }
    // The crew's name as created (the player record's file may leave it empty).
    const std::string& crewName() const { return mCrewName; }
    void setCrewName(std::string name) { mCrewName = std::move(name); }

    // The data of the reply file for mod/act as this player and this request would get it; an
    // empty object when none answers. Throws BadWorldFile.
    runtime::Value file(int mod, int act) const;
    bool hasFile(int mod, int act) const;
    // The player's own file `<mod>/<name>.json` (a module's seed state); undefined when none.
    runtime::Value ownFile(int mod, const std::string& name) const;
    // What the shared folder answers, whatever files the player has of its own.
    runtime::Value sharedFile(int mod, int act) const;
    // The file with every kept part of mod/act put in place: what a listing answers.
    runtime::Value listing(int mod, int act) const;
    // A kept part, seeded from its listing file on first use; changes made to the list (and
    // its records) stay for the player's later commands.
    runtime::Value kept(const std::string& part);
    bool isKept(const std::string& part) const { return mKept.count(part) != 0; }
    // A data table of the game, as the client reads it (undefined when missing).
    runtime::Value table(const std::string& name) const;

    // A message that follows the reply, in order.
    void push(int mod, int act, runtime::Value data);
    const runtime::Value& pushed() const { return mPushed; }

private:
    const ReplyBook& mBook;
    std::string mOpenId;
    int mMod, mAct;
    const runtime::Value& mRequest;
    Kept& mKept;
    int mPlayerId = 0;
    int mServerId = 0;
    std::string mCrewName;
    runtime::Value mPushed = runtime::Value::newArray();
};

// Answers one action: the reply's data (its messages through Turn::push); undefined to leave
// the action to the reply files.
using Handler = std::function<runtime::Value(Turn&)>;

struct Action {
    int mod;
    int act;
    Handler handler;
};

// A kept part: the list at `path` (keys joined by '.') of the reply to mod/act. That action
// answers as Turn::listing, so a later listing shows what the changes left.
struct Part {
    std::string name;
    int mod;
    int act;
    std::string path;
};

// One file per module under world/ registers its parts and actions with a static Registrar:
//     const fixture::world::Registrar TEAM { { { 9, 2, changeRole }, ... }, { { "members", 3, 2, "team.members" } } };
// An action has one handler: a second registration stops the program at start.
struct Registrar {
    Registrar(std::initializer_list<Action> actions, std::initializer_list<Part> parts = {});
};

// The handler of mod/act, or null.
const Handler* handlerFor(int mod, int act);

// Helpers for handlers.
runtime::Value copyOf(const runtime::Value& value);
// The MD5 digest of the bytes in lower-case hex (the pack's file sums, the payment signatures).
std::string md5Hex(const std::string& bytes);
// The first record of a list whose `key` loosely equals `value` (undefined when none).
runtime::Value findBy(const runtime::Value& list, const std::string& key, const runtime::Value& value);
// Removes the records whose `key` loosely equals `value`; how many went.
size_t removeBy(const runtime::Value& list, const std::string& key, const runtime::Value& value);
// An item of a bag changed: the copy the line-up's member wears (in its list `memberKey`,
// "skills" or "equips") changes with it.
void updateWorn(Turn& turn, const char* memberKey, const runtime::Value& item);

}

namespace fixture::world {

// The player record (3/1) as it stands: the file's, with what was paid and every spend and gain
// the world made since. Module 3's state update (3/4) names its fields by these ids.
namespace stat {
    inline constexpr int STAMINA = 1;
    inline constexpr int PRESTIGE = 2;
    inline constexpr int GOLD = 4;
    inline constexpr int SILVER = 5;
    inline constexpr int ENERGY = 6;
    inline constexpr int LEVEL = 7;
    inline constexpr int VIP = 8;
}
runtime::Value playerNow(Turn& turn);
// The player's experience: its prestige, which the level table counts to the next level.
int playerExp(Turn& turn);
// Adds each change (id, amount; negative spends) to the player and pushes 3/4 with the new
// values. False, and nothing changed or pushed, when a spend is more than the player holds.
bool changePlayer(Turn& turn, const std::vector<std::pair<int, int>>& changes);
// A state update the client was told (a reply file's 3/4): the player now holds those values.
void setPlayer(Turn& turn, const runtime::Value& update);

}

namespace fixture::world {

// Experience to a member of the line-up (its role bag record follows); the level it reaches.
int giveMemberExp(Turn& turn, const runtime::Value& member, int exp);
// The player's experience (prestige) and silver; each level reached gives its row's gold and
// silver. Pushes 3/4.
void givePlayerExp(Turn& turn, int exp, int silver);
// A fight report of the player's own fight: its first side becomes the line-up, its result
// rows the members who fought, and its gains are given (3/4, 9/1 and 8/4 are pushed).
void fightAsLineup(Turn& turn, const runtime::Value& report);

}

namespace fixture::world {

// A new member's record as the role table makes it, at level 1.
runtime::Value roleRecord(Turn& turn, int roleId);
// A crew just created: the captain is its one member, in the line-up's first slot.
void seedCaptain(Turn& turn, int roleId);

}

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Reply.h"
#include "Request.h"
#include "runtime/Value.h"
#include "world/Handlers.h"

namespace fixture::world {
class Payments;
}

namespace fixture {

// The servers the client meets, answered from the JSON files of one folder (fixtures/server;
// docs/FIXTURE_WORLD.md describes it) and a little state per open id kept in memory: the
// entrance, the version file and files of one release, the static files, the account
// scripts, the store SDK stand-in, push registration and the game server's command script.
// "{origin}" in any file becomes the server's origin. Reply files are read when asked for,
// so a file added to the folder is answered at once. Thread-safe.
class World {
public:
    struct Options {
        std::string root;
        // The release the version file describes; empty for "defaultRelease" of entrance.json's folder.
        std::string release;
        // The built resource pack; its unpacked resources are served as static files too.
        std::string respackDir;
    };

    // Spoils the version file the next answer gives.
    struct VersionFaults {
        bool badSize = false;
        bool badMd5 = false;
        // How many bytes of the file at this path the server will send (a cut rule), or
        // negative; the version file then describes the cut file, as a bad upload would.
        std::function<long(const std::string& path)> cutAt;
        // A file rule's name: the static file asked is answered with this one of static/.
        std::string staticFile;
    };

    using Log = std::function<void(const std::string&)>;

    // Throws std::runtime_error when the folder, its entrance or the release cannot be read.
    explicit World(Options options);
    ~World();

    // The answer to a request, or none when no route of the world takes it.
    std::optional<Reply> answer(const Request& request, const std::string& origin, VersionFaults faults, const Log& log);

    const std::string& releaseName() const { return mRelease; }
    std::vector<std::string> releaseNames() const;
    // Throws std::runtime_error for a release that is not in the folder.
    void setRelease(const std::string& name);

    // What the world holds, for tests.
    bool hasCrew(const std::string& openId) const;
    std::string crewName(const std::string& openId) const;
    // A copy of the object the last 3/7 stored (undefined when none), its own: the world's
    // values stay on the server's threads, as a value's texts are counted without atomics.
    runtime::Value userData(const std::string& openId) const;
    std::vector<std::string> pushTokens() const;
    // The open id of an own account ("" when unknown).
    std::string openIdOf(const std::string& account) const;

private:
    struct Player {
        std::string openId;
        int playerId = 0;
        bool hasCrew = false;
        std::string name;
        int gender = 0;
        // What the last 3/7 stored.
        runtime::Value config;
        int lastLogin = 0;
        std::vector<int> logined;
        // The crew, line-up and bags as the player's actions left them.
        world::Kept kept;
    };
    struct Account {
        std::string password;
        std::string openId;
        std::string email;
        bool debuger = false;
    };
    struct Release;

    std::optional<Reply> answerGet(const Request& request, const std::string& origin, VersionFaults faults);
    std::optional<Reply> answerPost(const Request& request, const std::string& origin, const Log& log);
    Reply command(const Request& request, const std::string& origin, const Log& log);
    // Answers the actions whose reply depends on the account or the crew; none for the rest.
    std::optional<runtime::Value> action(world::Turn& turn, Player& player);
    Reply login(const Request& request);
    // GET /fixture/state?open_id=: the player's live values as JSON, 404 for a player without a crew.
    Reply playerState(const std::string& openId, const std::string& origin);
    Reply serverList(const Request& request, const std::string& origin);
    Reply recentLogin(const Request& request);
    Reply registration(const Request& request);
    Reply changePassword(const Request& request);
    Reply resetPassword(const Request& request);
    Reply versionFile(VersionFaults faults, const std::string& origin);
    std::optional<Reply> payment(const Request& request, const std::string& origin);
    std::optional<Reply> staticFile(const std::string& rest, const std::string& origin);

    // A file of the folder, "{origin}" replaced; none when missing or outside the folder.
    std::optional<std::string> readFile(const std::string& relative, const std::string& origin) const;
    std::optional<runtime::Value> readJson(const std::string& relative, const std::string& origin) const;
    Player& player(const std::string& openId);
    void loadRelease(const std::string& name);
    std::string freshToken();

    Options mOptions;
    std::string mRelease;
    std::unique_ptr<Release> mReleaseFiles;
    // Route prefixes read from the entrance (paths on this origin).
    std::string mVersionPath, mTestVersionPath, mStaticPath, mChannelPath, mNoticePath, mSnsPath;

    mutable std::mutex mMutex;
    std::map<std::string, std::unique_ptr<Player>> mPlayers;
    std::map<std::string, Account> mAccounts;
    std::set<std::string> mSdkLogins;
    // The auth replies given, which a login to the game server must show as its signature.
    std::map<std::string, std::string> mSignatures;
    // Game tokens issued, to the open id they belong to.
    std::map<std::string, std::string> mTokens;
    std::vector<std::string> mPushTokens;
    int mNextPlayerId = 10001;
    std::unique_ptr<world::Payments> mPayments;
    unsigned mNameTurn = 0;
};

}

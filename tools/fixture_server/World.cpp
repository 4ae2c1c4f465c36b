/*
 * Answers the game client's HTTP requests from a folder of files, with accounts, players, tokens
 * and the loaded release held in memory. answer splits requests by method, and paths are matched
 * against the addresses the constructor took from entrance.json. A player first passes login,
 * whose reply text serves as a signature; command 2/2 trades that for a token, which later
 * commands show. A command is tried in action, then a world handler, then ReplyBook. mMutex guards
 * the changing state, and helpers such as player, action and loadRelease rely on their caller
 * holding it once requests are served.
 */
#include "World.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "ReplyBook.h"
#include "ZipWriter.h"
#include "runtime/JSON.h"
#include "world/Payments.h"

namespace fixture {

using runtime::Value;
namespace fs = std::filesystem;
using world::md5Hex;

namespace {

// The login reply codes of the game server's account module.
constexpr int LOGIN_OK = 1001;
constexpr int LOGIN_REFUSED = 1002;
// The login itself succeeded and a token is issued; the player still has to create a crew with
// command 2/4.
constexpr int LOGIN_NO_CREW = 1003;
constexpr int CREATE_OK = 2001;
constexpr int CREATE_REFUSED = 2002;

// The codes the registration and password scripts answer with.
constexpr int ACCOUNT_OK = 0;
constexpr int ACCOUNT_TAKEN = 1;
constexpr int WRONG_PASSWORD = 3;
constexpr int NO_ACCOUNT = 4;
// Stands for a form field that is absent, and in several scripts also for one that is present but
// empty. serverList sends it as "err", resetPassword as "status", the others as plain text.
constexpr int MISSING_FIELD = 5;
constexpr int NO_EMAIL = 7;

// The search resumes behind the inserted text, so an origin is not scanned again. `from` must not
// be empty.
std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// No value means the file is missing or cannot be opened; an empty file gives an empty string.
std::optional<std::string> readBytes(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Names in the archive are relative to `folder` and use forward slashes on every platform. The
// entries follow the order of the directory iterator, which the standard leaves open, so a size or
// digest has to be taken from the finished bytes, as loadRelease does.
std::string packFolder(const fs::path& folder)
{
    respack::ZipWriter zip;
    std::vector<fs::path> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        entries.push_back(entry.path());
    for (const auto& path : entries) {
        std::string name = fs::relative(path, folder).generic_string();
        if (fs::is_directory(path)) {
            zip.addDirectory(name);
        } else {
            // A file that cannot be read goes into the archive as an empty entry.
            auto bytes = readBytes(path).value_or("");
            zip.add(name, std::vector<uint8_t>(bytes.begin(), bytes.end()));
        }
    }
    auto archive = zip.finish();
    return std::string(archive.begin(), archive.end());
}

// Undefined marks a failed parse. JSON text cannot express it, so a valid null stays distinct from
// an error.
Value parseJson(const std::string& text)
{
    try {
        return runtime::JSON::parse(text);
    } catch (const std::exception&) {
        return Value();
    }
}

std::string json(const Value& value) { return runtime::JSON::stringify(value); }

Reply jsonReply(const Value& value) { return Reply::json(json(value)); }

// The path of an address on this origin ("" for an address elsewhere).
std::string pathOn(const std::string& address, const std::string& origin)
{
    if (address.rfind(origin, 0) != 0)
        return {};
    std::string path = address.substr(origin.size());
    return path.empty() ? "/" : path;
}

// An empty prefix matches nothing, where rfind alone would match every text.
bool startsWith(const std::string& text, const std::string& prefix) { return !prefix.empty() && text.rfind(prefix, 0) == 0; }

// The whole text has to be used up: "12" passes, while "12a" stops after two characters and fails.
// `out` may have been written even then, so callers must look at the result first. Empty and
// out-of-range texts throw inside stoi and end as false.
bool readInt(const std::string& text, int& out)
{
    try {
        size_t used = 0;
        out = std::stoi(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

}

// One loaded release. loadRelease builds it completely and then puts it in place, so readers under
// the lock see the version text, flags and files of the same release.
struct World::Release {
    // The version file as written, sizes and digests filled in.
    std::string versionText;
    // Update folders the files are served under ("" when none).
    std::set<std::string> flags;
    // Path in the version file -> bytes.
    std::map<std::string, std::string> files;
};

// Loads the start state and throws when the folder, entrance.json or the chosen release is
// unusable. Accounts and players can be left out, but a file for them that is present must parse
// to an object.
World::World(Options options) : mOptions(std::move(options)), mPayments(std::make_unique<world::Payments>(mOptions.root))
{
    fs::path root(mOptions.root);
    if (!fs::is_directory(root))
        throw std::runtime_error("fixture world: no folder " + mOptions.root);
    // The real origin arrives with each request, so "{origin}" is filled with a made-up one here,
    // which route strips again to leave the path.
    auto entrance = readJson("entrance.json", "http://origin");
    if (!entrance || !entrance->isObject())
        throw std::runtime_error("fixture world: " + mOptions.root + "/entrance.json is missing or not a JSON object");
    auto route = [&](const char* key) {
        std::string path = pathOn((*entrance)[key].toString(), "http://origin");
        if (path.empty())
            throw std::runtime_error(std::string("fixture world: entrance.json's ") + key + " is not an address on {origin}");
        return path;
    };
    mVersionPath = route("version");
    mTestVersionPath = route("testVersion");
    // The static, channel and snsYDDomain paths are later joined directly with a file or script
    // name, so their addresses in entrance.json need a slash at the end.
    mStaticPath = route("static");
    mChannelPath = route("channel");
    mNoticePath = route("notice");
    mSnsPath = route("snsYDDomain");

    // A start file that is there but unreadable stops the world here, naming it, rather than
    // leaving accounts or crews out without a word.
    auto startFile = [&](const std::string& relative) -> std::optional<Value> {
        auto text = readFile(relative, "");
        if (!text)
            return std::nullopt;
        Value value = parseJson(*text);
        if (!value.isObject())
            throw std::runtime_error("fixture world: " + mOptions.root + "/" + relative + " is not a JSON object");
        return value;
    };
    if (auto accounts = startFile("accounts.json")) {
        // A file without an "accounts" list leaves the accounts empty; the loop checks the type on
        // each round.
        const Value& list = (*accounts)["accounts"];
        for (size_t i = 0; list.isArray() && i < list.length(); ++i) {
            const Value& a = list[i];
            // A name listed twice keeps its last entry.
            mAccounts[a["name"].toString()] = Account { a["password"].toString(), a["openid"].toString(),
                a["email"].isString() ? a["email"].asString() : "", a["debuger"].toInt32() == 1 };
        }
    }
    if (auto initial = startFile("world/initial.json")) {
        const Value& players = (*initial)["players"];
        if (players.isObject()) {
            for (const auto& [openId, p] : players.asObject().entries()) {
                // player creates the record and takes the next player id, so players of the start
                // file are numbered in the order they are listed, ahead of those who log in later.
                Player& created = player(openId);
                created.hasCrew = true;
                created.name = p["name"].toString();
                created.gender = p["gender"].toInt32();
                if (p["config"].isObject())
                    created.config = p["config"];
            }
        }
    }
    // The option wins over releases/default.json. When neither names a release, "none" is loaded
    // like any other name, so a folder releases/none with a version.json has to exist then.
    std::string release = mOptions.release;
    if (release.empty()) {
        auto settings = readJson("releases/default.json", "");
        release = settings ? (*settings)["release"].toString() : "none";
    }
    loadRelease(release);
}

// Placed below Release, whose complete type is needed where a std::unique_ptr deletes one.
World::~World() = default;

// Takes no lock and reads the disk alone, which lets loadRelease call it for an error text while
// mMutex is held. A missing releases folder gives an empty list.
std::vector<std::string> World::releaseNames() const
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::path(mOptions.root) / "releases", error)) {
        if (entry.is_directory())
            names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting keeps the list and the error text stable.
    std::sort(names.begin(), names.end());
    return names;
}

// When loadRelease throws, the release served so far stays in place, because the members are
// replaced in its last two steps.
void World::setRelease(const std::string& name)
{
    std::lock_guard lock(mMutex);
    loadRelease(name);
}

void World::loadRelease(const std::string& name)
{
    // A release is a single folder name, so a slash is refused on top of the usual path checks.
    if (!isSafeRelative(name) || name.find('/') != std::string::npos)
        throw std::runtime_error("fixture world: no release \"" + name + "\"");
    fs::path folder = fs::path(mOptions.root) / "releases" / name;
    auto text = readBytes(folder / "version.json");
    Value file = text ? parseJson(*text) : Value();
    if (!file.isObject())
        throw std::runtime_error("fixture world: release \"" + name + "\" has no version.json object (releases: "
            + [&] {
                  std::string all;
                  for (auto& n : releaseNames())
                      all += (all.empty() ? "" : ", ") + n;
                  return all;
              }() + ")");
    auto release = std::make_unique<Release>();
    // The values of "flag" and of all "flag_..." keys name folders; staticFile accepts a release
    // file under any one of them.
    for (const auto& [key, value] : file.asObject().entries()) {
        if (key == "flag" || key.rfind("flag_", 0) == 0)
            release->flags.insert(value.toString());
    }
    const Value& list = file["version"];
    for (size_t i = 0; list.isArray() && i < list.length(); ++i) {
        Value entry = list[i];
        if (!entry.isObject())
            continue;
        // The path as written in the version file becomes the key under which staticFile finds the
        // bytes.
        std::string path = entry["path"].toString();
        std::optional<std::string> bytes;
        // "pack": a folder of the release, packed as the archive; "file": a file of it.
        if (entry["pack"].isString() && isSafeRelative(entry["pack"].asString()))
            bytes = fs::is_directory(folder / entry["pack"].asString()) ? std::optional(packFolder(folder / entry["pack"].asString())) : std::nullopt;
        else if (entry["file"].isString() && isSafeRelative(entry["file"].asString()))
            bytes = readBytes(folder / entry["file"].asString());
        // An entry with neither key is left as written and gets no bytes here; a request for it
        // goes on to the static folder.
        if (entry.has("pack") || entry.has("file")) {
            if (!bytes)
                throw std::runtime_error("fixture world: release \"" + name + "\": nothing to serve for " + path);
            // "pack" and "file" tell the server where the bytes come from and are dropped from
            // what the client reads.
            entry.asObject().remove("pack");
            entry.asObject().remove("file");
            // A size or md5 written in the file is kept even when it differs from the bytes; the
            // computed values fill gaps.
            if (!entry.has("size"))
                entry.set("size", static_cast<int32_t>(bytes->size()));
            if (!entry.has("md5"))
                entry.set("md5", md5Hex(*bytes));
            // Moved away last, since the size and the digest above still read the bytes.
            release->files[path] = std::move(*bytes);
        }
    }
    // "{origin}" is still in this text. versionFile fills it in for each request, so one loaded
    // release can be served under different origins.
    release->versionText = runtime::JSON::stringify(file, 2);
    mReleaseFiles = std::move(release);
    mRelease = name;
}

// A path that isSafeRelative refuses looks the same to the caller as a missing file. With an empty
// `origin` the bytes are returned untouched, which binary files need.
std::optional<std::string> World::readFile(const std::string& relative, const std::string& origin) const
{
    if (!isSafeRelative(relative))
        return std::nullopt;
    auto bytes = readBytes(fs::path(mOptions.root) / relative);
    if (bytes && !origin.empty())
        *bytes = replaceAll(std::move(*bytes), "{origin}", origin);
    return bytes;
}

// Missing and malformed files both give no value. A caller that must tell them apart asks readFile
// as well, as action does for world/initial.json.
std::optional<Value> World::readJson(const std::string& relative, const std::string& origin) const
{
    auto text = readFile(relative, origin);
    if (!text)
        return std::nullopt;
    Value value = parseJson(*text);
    if (value.isUndefined())
        return std::nullopt;
    return value;
}

// Gets or creates the record of an open id; the empty id of a refused login has one too. The
// caller holds mMutex. Records sit behind pointers, so a returned reference stays good when the
// map grows.
World::Player& World::player(const std::string& openId)
{
    auto& slot = mPlayers[openId];
    if (!slot) {
        slot = std::make_unique<Player>();
        slot->openId = openId;
        slot->playerId = mNextPlayerId++;
    }
    return *slot;
}

std::string World::freshToken()
{
    // Each thread has its own generator, so a token can be drawn without holding mMutex, as the
    // /sdk/login answer does.
    static thread_local std::mt19937_64 random { std::random_device {}() };
    static const char* HEX = "0123456789abcdef";
    std::string token;
    for (int i = 0; i < 32; ++i)
        token.push_back(HEX[random() & 15]);
    return token;
}

// No value means that this world has no answer for the request and leaves it to the caller.
// Methods other than GET and POST end that way at once.
std::optional<Reply> World::answer(const Request& request, const std::string& origin, VersionFaults faults, const Log& log)
{
    if (request.method == "GET")
        return answerGet(request, origin, faults);
    if (request.method == "POST")
        return answerPost(request, origin, log);
    return std::nullopt;
}

std::optional<Reply> World::answerGet(const Request& request, const std::string& origin, VersionFaults faults)
{
    const std::string& path = request.path;
    // Every channel id has the same entrance.
    for (const char* mirror : { "/yunfan/entrance/", "/entrance/", "/yunfan/entrance3/" }) {
        // Just one path part may follow the prefix: "/entrance/12.html" matches,
        // "/entrance/a/12.html" does not.
        if (startsWith(path, mirror) && path.ends_with(".html") && path.find('/', std::string(mirror).size()) == std::string::npos)
            return Reply::json(readFile("entrance.json", origin).value_or("{}"));
    }
    // Both version addresses serve the same loaded release.
    if (path == mVersionPath || path == mTestVersionPath)
        return versionFile(faults, origin);
    // Payment scripts are recognised before the fixed paths below, so a path that scriptOf claims
    // does not reach them.
    if (auto paid = payment(request, origin))
        return paid;
    if (path == "/sdk/login") {
        std::string login = "sdk-" + freshToken();
        std::lock_guard lock(mMutex);
        // Remembered so that login accepts this text as param2 when the account name is empty.
        mSdkLogins.insert(login);
        return Reply::text(login);
    }
    if (path == "/sdk/pay")
        return Reply::text("0");
    if (path == "/fixture/state")
        return playerState(request.queryValue("open_id"), origin);
    if (path == mChannelPath + "gonggao.php")
        return Reply::json(readFile("gonggao.json", origin).value_or("{}"));
    if (path == mNoticePath)
        return Reply::json(readFile("static/notice.json", origin).value_or("{}"));
    // With a file rule set, every path that gets this far under the static path answers with the
    // one named file. The exact addresses above were handled earlier, so the version file and the
    // notice keep their own answers even if they lie under that path.
    if (startsWith(path, mStaticPath) && !faults.staticFile.empty()) {
        const std::string& name = faults.staticFile;
        if (auto bytes = readFile("static/" + name, name.ends_with(".json") ? origin : ""))
            return Reply { Reply::Kind::Body, 200, *bytes, name.ends_with(".json") ? "application/json" : "application/octet-stream" };
        return Reply { Reply::Kind::Body, 404, "fixture: the file rule names no static file " + name, "text/plain" };
    }
    if (startsWith(path, mStaticPath))
        return staticFile(path.substr(mStaticPath.size()), origin);
    return std::nullopt;
}

// Looks in three places in turn: the files of the loaded release, the world's static folder, and
// the unpacked resources when respackDir is set.
std::optional<Reply> World::staticFile(const std::string& rest, const std::string& origin)
{
    {
        // The inner scope drops the lock before the disk reads below. A release file is copied
        // into its reply while the lock is held, so a change of release cannot pull the bytes
        // away.
        std::lock_guard lock(mMutex);
        const Release& release = *mReleaseFiles;
        std::string filePath = rest;
        bool flagged = !release.flags.empty();
        size_t slash = rest.find('/');
        if (flagged) {
            // With the flag "v2", "v2/a.zip" looks up "a.zip", while "a.zip" or "v3/a.zip" looks
            // up "" and so normally falls through to the static folder.
            filePath = slash != std::string::npos && release.flags.count(rest.substr(0, slash)) ? rest.substr(slash + 1) : "";
        }
        auto found = release.files.find(filePath);
        if (found != release.files.end())
            return Reply { Reply::Kind::Body, 200, found->second, "application/octet-stream" };
    }
    // The origin is filled in for JSON alone; other files go out byte for byte.
    if (auto bytes = readFile("static/" + rest, rest.ends_with(".json") ? origin : ""))
        return Reply { Reply::Kind::Body, 200, *bytes, rest.ends_with(".json") ? "application/json" : "application/octet-stream" };
    if (!mOptions.respackDir.empty() && isSafeRelative(rest)) {
        if (auto bytes = readBytes(fs::path(mOptions.respackDir) / "unpacked" / "vqResources" / rest))
            return Reply { Reply::Kind::Body, 200, *bytes, "application/octet-stream" };
    }
    return Reply { Reply::Kind::Body, 404, "Not Found", "text/plain" };
}

// Sends the version text of the loaded release, changed to suit the faults that are set. The lock
// covers just the copying; replacing and parsing work on local data.
Reply World::versionFile(VersionFaults faults, const std::string& origin)
{
    std::string text;
    std::map<std::string, std::string> cut;
    {
        std::lock_guard lock(mMutex);
        text = mReleaseFiles->versionText;
        for (const auto& [path, bytes] : mReleaseFiles->files) {
            // Builds the path the file is served under, since cutAt decides by it. When there are
            // several flags, the first in sorted order stands for all.
            std::string served = mStaticPath + (mReleaseFiles->flags.empty() ? "" : *mReleaseFiles->flags.begin() + "/") + path;
            long at = faults.cutAt ? faults.cutAt(served) : -1;
            // A cut counts when it is shorter than the file; a negative value means none. For a
            // file of 1000 bytes cut at 400, the entry then lists 400 and the md5 of the first 400
            // bytes.
            if (at >= 0 && static_cast<size_t>(at) < bytes.size())
                cut[path] = bytes.substr(0, static_cast<size_t>(at));
        }
    }
    text = replaceAll(std::move(text), "{origin}", origin);
    // Without faults the text keeps the layout it was stored with and is not parsed again.
    if (!faults.badSize && !faults.badMd5 && cut.empty())
        return Reply::json(text);
    Value file = parseJson(text);
    const Value& list = file["version"];
    for (size_t i = 0; list.isArray() && i < list.length(); ++i) {
        auto shortened = cut.find(list[i]["path"].toString());
        if (shortened != cut.end()) {
            list[i].set("size", static_cast<int32_t>(shortened->second.size()));
            list[i].set("md5", md5Hex(shortened->second));
        }
        // Runs after the cut, so both can apply to one entry: a size cut to 400 is listed as 401.
        if (faults.badSize)
            list[i].set("size", list[i]["size"].toInt32() + 1);
        if (faults.badMd5)
            list[i].set("md5", "00000000000000000000000000000000");
    }
    return jsonReply(file);
}

std::optional<Reply> World::answerPost(const Request& request, const std::string& origin, const Log& log)
{
    const std::string& path = request.path;
    // Matches by the end of the path, so commands are taken below any server folder.
    if (path.ends_with("/cmd.php"))
        return command(request, origin, log);
    if (path == "/push/push.php") {
        std::lock_guard lock(mMutex);
        if (request.hasForm("token"))
            mPushTokens.push_back(request.formValue("token"));
        return Reply::text("ok");
    }
    if (path == "/sdk/pay")
        return Reply::text("0");
    // Tested before the channel prefix because this script lives under the SNS address.
    if (path == mSnsPath + "account/resetPassword.php")
        return resetPassword(request);
    if (auto paid = payment(request, origin))
        return paid;
    // The scripts below are named relative to the channel path; a POST elsewhere has no answer
    // here.
    if (!startsWith(path, mChannelPath))
        return std::nullopt;
    std::string script = path.substr(mChannelPath.size());
    if (script == "auth.php")
        return login(request);
    if (script == "server_status2.php")
        return serverList(request, origin);
    if (script == "recent_login.php")
        return recentLogin(request);
    if (script == "reg.php")
        return registration(request);
    if (script == "change_pass.php")
        return changePassword(request);
    // Any other script answers with its file, as written.
    if (auto body = readFile("channel/" + script + ".json", origin))
        return Reply::json(*body);
    return std::nullopt;
}

// Takes GET and POST alike. An empty script name means the path is no payment script, and the
// request goes back to the caller's other checks.
std::optional<Reply> World::payment(const Request& request, const std::string& origin)
{
    std::string script = world::Payments::scriptOf(request.path, mChannelPath);
    if (script.empty())
        return std::nullopt;
    std::lock_guard lock(mMutex);
    // Scripts name the player by account (the own login's name) or by open id.
    auto keptOf = [this](const std::string& who) -> world::Kept* {
        auto account = mAccounts.find(who);
        // A known account name wins over an open id of the same text. An account "abc" without an
        // open id stands for "own-abc", the id login gives it; a name that is no account is taken
        // as the open id itself.
        std::string openId = account == mAccounts.end() ? who : account->second.openId.empty() ? "own-" + who : account->second.openId;
        auto found = mPlayers.find(openId);
        // An unknown player gives a null pointer and is not created. The pointer refers to state
        // guarded by mMutex, which stays locked until the payment has been answered.
        return found == mPlayers.end() || openId.empty() ? nullptr : &found->second->kept;
    };
    return mPayments->answer(script, request, origin, keptOf);
}

// Checks an account, or a store login when param1 is empty, and settles on an open id. One left
// empty stands for every kind of failure, so a single check below sends the refusal.
Reply World::login(const Request& request)
{
    Value reply = Value::newObject();
    std::string account = request.formValue("param1");
    std::string secret = request.formValue("param2");
    std::lock_guard lock(mMutex);
    std::string openId;
    if (account.empty()) {
        // The store login: param2 is the login data the SDK stand-in handed out.
        if (mSdkLogins.count(secret)) {
            auto store = readJson("accounts.json", "");
            // All store logins share one open id. A missing entry turns into the text "undefined",
            // which is why that word is tested along with the empty string.
            openId = store ? (*store)["store"]["openid"].toString() : "";
            if (openId.empty() || openId == "undefined")
                openId = "store-player";
        }
    } else {
        auto found = mAccounts.find(account);
        if (found != mAccounts.end() && found->second.password == secret)
            openId = found->second.openId.empty() ? "own-" + account : found->second.openId;
    }
    if (openId.empty()) {
        reply.set("err", 1);
        reply.set("msg", account.empty() ? "登录已失效，请重新登录" : "账号或密码错误");
        return jsonReply(reply);
    }
    reply.set("err", 0);
    reply.set("msg", "");
    reply.set("openid", openId);
    std::string text = json(reply);
    // The exact text of the reply is the signature: command 2/2 looks up what the client sends
    // back character by character. The reply must therefore carry this same string and not a fresh
    // serialisation.
    mSignatures[text] = openId;
    // Creates the player now, so the player id is settled by the first login and not by the first
    // command.
    player(openId);
    return Reply::json(text);
}

Reply World::serverList(const Request& request, const std::string& origin)
{
    if (!request.hasForm("openid")) {
        Value error = Value::newObject();
        error.set("err", MISSING_FIELD);
        error.set("msg", "参数错误");
        return jsonReply(error);
    }
    auto servers = readJson("servers.json", origin);
    // A missing or broken servers.json still gives a reply, holding just the fields set below.
    Value reply = servers && servers->isObject() ? *servers : Value::newObject();
    std::string openId = request.formValue("openid");
    std::lock_guard lock(mMutex);
    for (const auto& [name, account] : mAccounts) {
        if (account.openId == openId && account.debuger)
            reply.set("debuger", 1);
    }
    // Asking for the list creates the player when the open id is new.
    Player& p = player(openId);
    Value logined = Value::newArray();
    for (int channel : p.logined)
        logined.push(channel);
    // These two fields are set last and replace whatever servers.json says under the same names.
    reply.set("last_login", p.lastLogin);
    reply.set("logined", logined);
    return jsonReply(reply);
}

// Records the server a player entered; serverList reports it, and command hands the last one to
// each turn.
Reply World::recentLogin(const Request& request)
{
    int channel = 0;
    if (!request.hasForm("openid") || !readInt(request.formValue("server_id"), channel))
        return Reply::text(std::to_string(MISSING_FIELD));
    std::lock_guard lock(mMutex);
    Player& p = player(request.formValue("openid"));
    p.lastLogin = channel;
    // Erasing before inserting keeps the list free of duplicates with the newest first: 3 entering
    // [1, 2, 3] gives [3, 1, 2].
    std::erase(p.logined, channel);
    p.logined.insert(p.logined.begin(), channel);
    return Reply::text("0");
}

Reply World::registration(const Request& request)
{
    // All six fields have to be sent, but just the name and the password must hold something.
    for (const char* field : { "account_name", "account_pass", "channel", "mobile", "fullname", "cardid" }) {
        if (!request.hasForm(field))
            return Reply::text(std::to_string(MISSING_FIELD));
    }
    std::string name = request.formValue("account_name");
    std::string password = request.formValue("account_pass");
    if (name.empty() || password.empty())
        return Reply::text(std::to_string(MISSING_FIELD));
    std::lock_guard lock(mMutex);
    // The check and the insertion happen under one lock, so of two registrations for the same name
    // the second is told it is taken.
    if (mAccounts.count(name))
        return Reply::text(std::to_string(ACCOUNT_TAKEN));
    // The open id follows the same "own-" pattern login uses. The account lives in memory;
    // accounts.json is not written.
    mAccounts[name] = Account { password, "own-" + name, "", false };
    return Reply::text(std::to_string(ACCOUNT_OK));
}

// Checks in a fixed order: missing fields, an empty new password, an unknown account, then the old
// password. Nothing is changed until all of them pass.
Reply World::changePassword(const Request& request)
{
    for (const char* field : { "account_name", "old_pass", "new_pass" }) {
        if (!request.hasForm(field))
            return Reply::text(std::to_string(MISSING_FIELD));
    }
    if (request.formValue("new_pass").empty())
        return Reply::text(std::to_string(MISSING_FIELD));
    std::lock_guard lock(mMutex);
    auto found = mAccounts.find(request.formValue("account_name"));
    if (found == mAccounts.end())
        return Reply::text(std::to_string(NO_ACCOUNT));
    if (found->second.password != request.formValue("old_pass"))
        return Reply::text(std::to_string(WRONG_PASSWORD));
    found->second.password = request.formValue("new_pass");
    return Reply::text(std::to_string(ACCOUNT_OK));
}

// Reports the outcome of a reset without changing the account or sending mail; the status depends
// on whether the account has an address.
Reply World::resetPassword(const Request& request)
{
    Value reply = Value::newObject();
    std::string name = request.formValue("username");
    std::lock_guard lock(mMutex);
    auto found = mAccounts.find(name);
    // Tested before the search result, so an empty name is reported as a missing field rather than
    // as an unknown account.
    if (name.empty())
        reply.set("status", MISSING_FIELD);
    else if (found == mAccounts.end())
        reply.set("status", NO_ACCOUNT);
    else
        reply.set("status", found->second.email.empty() ? NO_EMAIL : ACCOUNT_OK);
    return jsonReply(reply);
}

// Runs one game command and returns its list of messages. Requests that cannot be understood or
// have no script get "[]", an empty list, and a log line; a broken world file gives status 500.
Reply World::command(const Request& request, const std::string& origin, const Log& log)
{
    int mod = 0, act = 0;
    if (!readInt(request.queryValue("moduleId"), mod) || !readInt(request.queryValue("actId"), act)) {
        log("malformed command query: " + request.rawQuery.substr(0, 120));
        return Reply::json("[]");
    }
    std::string where = std::to_string(mod) + "/" + std::to_string(act);
    Value data = request.hasForm("data") ? parseJson(request.formValue("data")) : Value();
    // An absent field, broken JSON and a value of another type all end here, so the code below can
    // read `data` as an object.
    if (!data.isObject()) {
        log("unscripted " + where + ": data is not a JSON object");
        return Reply::json("[]");
    }
    // Held to the end of the command: commands run one after another, and the player's record
    // cannot change under the turn.
    std::lock_guard lock(mMutex);
    std::string openId = request.queryValue("_session");
    // Once a login has issued a token, every other command must show one of its tokens with
    // the open id it was issued to.
    if (!(mod == 2 && act == 2) && !mTokens.empty()) {
        auto issued = mTokens.find(request.queryValue("token"));
        if (issued == mTokens.end() || issued->second != openId) {
            log("unscripted " + where + ": no token or session of a login");
            return Reply::json("[]");
        }
    }
    if (mod == 2 && act == 2) {
        // The login command takes its open id from the signature and ignores _session. A signature
        // that login did not hand out gives "", which action answers with a refusal.
        auto signed_ = mSignatures.find(data["signature"].toString());
        openId = signed_ == mSignatures.end() ? "" : signed_->second;
    }
    Player& p = player(openId);
    ReplyBook book(mOptions.root, origin);
    world::Turn turn(book, openId, mod, act, data, p.kept);
    turn.setPlayer(p.playerId, p.lastLogin);
    turn.setCrewName(p.name);
    try {
        // The sources are asked in order and the first answer wins: the built-in actions, a
        // handler for mod/act, then the world's files.
        std::optional<Value> replyData = action(turn, p);
        std::string file;
        if (!replyData) {
            if (const world::Handler* handler = world::handlerFor(mod, act)) {
                // A handler that returns undefined passes, and the command goes on to the files.
                if (Value handled = (*handler)(turn); !handled.isUndefined())
                    replyData = std::move(handled);
            }
        }
        if (!replyData) {
            replyData = book.find(openId, mod, act, data);
            // `file` stays empty when an action or a handler answered; errors then name the
            // command, such as "3/7", in place of a file.
            file = book.lastFile();
        }
        if (!replyData) {
            log("unscripted " + where);
            return Reply::json("[]");
        }
        // The login's reply comes before the client can take a player's state.
        if (mod != 2)
            world::tellCoinCharges(turn);
        // Expanding the finished list resolves "$file" in handlers' replies and pushed messages as
        // well; what came from a file was already expanded in find.
        Value messages = book.expanded(ReplyBook::messages(mod, act, std::move(*replyData), turn.pushed(), file.empty() ? where : file), file.empty() ? where : file);
        // The fights the player starts are fought by its line-up; what they give is pushed after the reply.
        static const std::set<std::pair<int, int>> OWN_FIGHTS { { 4, 4 }, { 6, 6 }, { 13, 3 }, { 13, 25 }, { 24, 5 }, { 27, 3 }, { 99, 3 } };
        if (OWN_FIGHTS.count({ mod, act })) {
            // Marks how many pushed messages the list already holds. With 2 before the fights and
            // 3 after them, just the one at index 2 is appended, so none is sent twice.
            size_t told = turn.pushed().length();
            for (size_t i = 0; i < messages.length(); ++i) {
                // Messages of 11/0 are the ones handed to fightAsLineup, which gets their data
                // before the reply is written out.
                if (messages[i]["mod"].toInt32() == 11 && messages[i]["act"].toInt32() == 0)
                    world::fightAsLineup(turn, messages[i]["data"]);
            }
            for (size_t i = told; i < turn.pushed().length(); ++i)
                messages.push(turn.pushed()[i]);
        }
        // Whatever a reply tells of the player's values (a file's own update among them) is what it holds.
        for (size_t i = 0; i < messages.length(); ++i) {
            // This pass comes last so that 3/4 messages pushed by the fights are taken over as
            // well.
            if (messages[i]["mod"].toInt32() == 3 && messages[i]["act"].toInt32() == 4)
                world::setPlayer(turn, messages[i]["data"]);
        }
        return jsonReply(messages);
    } catch (const BadWorldFile& bad) {
        // The client sees a server error; the log says which file to mend.
        log("bad world file " + std::string(bad.what()));
        return Reply::text("fixture world: bad file " + bad.file(), 500);
    }
}

// Answers the commands that depend on logins and crews held in this class. No value passes the
// command on to the handlers and files. The caller holds mMutex.
std::optional<Value> World::action(world::Turn& turn, Player& p)
{
    const int mod = turn.mod(), act = turn.act();
    const Value& data = turn.request();
    if (mod == 2 && act == 2) {
        // The file supplies the remaining fields of the login reply; the ones set below replace
        // its values.
        Value reply = turn.file(2, 2);
        if (p.openId.empty()) {
            reply.set("result", LOGIN_REFUSED);
            reply.set("err_msg", "登录验证失败，请重新登录");
            reply.set("player_id", 0);
            // A refused login gets no token that would pass the checks.
            reply.set("token", "");
            return reply;
        }
        std::string token = freshToken();
        // Ties the token to the open id; command compares both on later requests. Earlier tokens
        // of the player stay valid.
        mTokens[token] = p.openId;
        reply.set("result", p.hasCrew ? LOGIN_OK : LOGIN_NO_CREW);
        reply.set("player_id", p.playerId);
        reply.set("token", token);
        return reply;
    }
    if (mod == 2 && act == 3) {
        auto initial = readJson("world/initial.json", "");
        // readJson gives no value for a missing file and for a broken one. A second look with
        // readFile tells them apart: a missing file falls back to the built-in name, a broken one
        // is reported.
        if (!initial && readFile("world/initial.json", ""))
            throw BadWorldFile("world/initial.json", "bad JSON");
        // The client asks with "m" or "f"; any other gender gets the first list.
        Value names;
        if (initial && (*initial)["names"].isObject()) {
            const Value& all = (*initial)["names"];
            names = all.has(data["gender"].toString()) ? all[data["gender"].toString()]
                : all.asObject().empty()                ? Value()
                                                        : all.asObject().entries().front().second;
        }
        Value reply = Value::newObject();
        // Used when there is no list or every name on it is taken; the counter makes the text
        // differ from one request to the next.
        std::string name = "无名氏" + std::to_string(mNameTurn);
        for (size_t i = 0; names.isArray() && i < names.length(); ++i) {
            // Starts at the turn counter and wraps around: with 3 names and a turn of 4, the
            // indexes tried are 1, 2 and 0.
            std::string candidate = names[(mNameTurn + i) % names.length()].toString();
            bool taken = std::any_of(mPlayers.begin(), mPlayers.end(), [&](auto& e) { return e.second->name == candidate; });
            if (!taken) {
                name = candidate;
                break;
            }
        }
        // Moves on even if the suggestion is not used, so asking again starts at the next name.
        ++mNameTurn;
        reply.set("name", name);
        return reply;
    }
    if (mod == 2 && act == 4) {
        std::string name = data["name"].isString() ? data["name"].asString() : "";
        bool taken = std::any_of(mPlayers.begin(), mPlayers.end(), [&](auto& e) { return e.second->hasCrew && e.second->name == name; });
        Value reply = Value::newObject();
        // Refuses a name of blanks, one held by another crew, a second crew for the same player,
        // and a player without an open id. Nothing has been stored at this point.
        if (name.find_first_not_of(" \t") == std::string::npos || taken || p.hasCrew || p.openId.empty()) {
            reply.set("result", CREATE_REFUSED);
            reply.set("err_msg", name.empty() ? "名字不能为空" : p.hasCrew ? "已经创建过角色" : "名字已被使用");
            return reply;
        }
        p.hasCrew = true;
        p.name = name;
        p.gender = data["role_id"].toInt32();
        // The chosen captain is the crew, whatever members the shared files list.
        world::seedCaptain(turn, data["role_id"].toInt32());
        reply.set("result", CREATE_OK);
        return reply;
    }
    if (mod == 3 && act == 3) {
        // The player and the line-up, named after the crew unless the player's own file names them.
        for (int pushed : { 1, 2 }) {
            Value record = pushed == 1 ? world::playerNow(turn) : turn.listing(3, pushed);
            if (!p.name.empty() && (!record["name"].isString() || record["name"].asString().empty()))
                record.set("name", p.name);
            // Pushed records follow the reply itself, so the client gets 3/3 first, then 3/1 and
            // 3/2, then any "_with" messages of the entry file.
            turn.push(3, pushed, record);
        }
        // A player's own entry file adds what the server pushes at entry (its `_with`).
        return turn.hasFile(3, 3) ? world::paidEntry(turn, turn.file(3, 3)) : Value::newObject();
    }
    if (mod == 3 && act == 6) {
        Value reply = Value::newObject();
        // The key is left out until the player has saved a config or the start file gave one.
        if (p.config.isObject())
            reply.set("config", p.config);
        return reply;
    }
    if (mod == 3 && act == 7) {
        // The round trip through text gives the player a copy that shares nothing with the
        // request.
        p.config = runtime::JSON::parse(json(data));
        return Value::newObject();
    }
    return std::nullopt;
}

// Reports a player's current values as one JSON object, built from the same records a command
// would use. Nothing is sent to the client's message list.
Reply World::playerState(const std::string& openId, const std::string& origin)
{
    std::lock_guard lock(mMutex);
    // Uses find and not player, so asking about an unknown open id does not create it. A player
    // without a crew also gets the 404.
    auto found = mPlayers.find(openId);
    if (openId.empty() || found == mPlayers.end() || !found->second->hasCrew)
        return Reply { Reply::Kind::Body, 404, "{\"error\":\"no player with that open id\"}", "application/json" };
    Player& p = *found->second;
    ReplyBook book(mOptions.root, origin);
    Value asked = Value::newObject();
    // The records are read through a turn, so one is made with module and action 0 and an empty
    // request.
    world::Turn turn(book, openId, 0, 0, asked, p.kept);
    turn.setPlayer(p.playerId, p.lastLogin);
    turn.setCrewName(p.name);
    try {
        Value record = world::playerNow(turn);
        Value state = Value::newObject();
        state.set("id", p.playerId);
        std::string name = record["name"].isString() ? record["name"].asString() : "";
        // A name in the player's record comes first; the one chosen at creation fills in when the
        // record has none.
        state.set("name", name.empty() ? p.name : name);
        state.set("level", record["level"].toInt32());
        state.set("exp", world::playerExp(turn));
        // What the player was told: a coin charge's gold comes with the next reply.
        state.set("gold", record["yuanbao"].toInt32() - world::untoldGold(turn));
        state.set("silver", record["yinbi"].toInt32());
        state.set("stamina", record["tili"].toInt32());
        Value lineup = Value::newArray();
        Value crew = turn.listing(3, 2);
        Value members = crew["team"]["members"];
        // A crew record without a member list leaves the lineup an empty list.
        for (size_t i = 0; members.isArray() && i < members.length(); ++i) {
            const Value& role = members[i]["role"];
            Value slot = Value::newObject();
            slot.set("pos", members[i]["teamMember"].toInt32());
            slot.set("roleId", role["role_id"].toInt32());
            // A player owns each role once: the role is the member's id.
            slot.set("id", role["role_id"].toInt32());
            slot.set("level", role["level"].toInt32());
            lineup.push(slot);
        }
        state.set("lineup", lineup);
        Value bag = Value::newObject();
        Value held = turn.listing(7, 1);
        Value items = held["items"];
        for (size_t i = 0; items.isArray() && i < items.length(); ++i) {
            // The bag maps item id to quantity and leaves out used-up items: an item 5 with
            // quantity 3 becomes "5": 3, and one with quantity 0 does not appear.
            if (items[i]["quantity"].toInt32() > 0)
                bag.set(items[i]["itemid"].toString(), items[i]["quantity"].toInt32());
        }
        state.set("bag", bag);
        return jsonReply(state);
    } catch (const BadWorldFile& bad) {
        // The same answer command gives for a broken world file, but without a log line.
        return Reply::text("fixture world: bad file " + bad.file(), 500);
    }
}

bool World::hasCrew(const std::string& openId) const
{
    std::lock_guard lock(mMutex);
    auto found = mPlayers.find(openId);
    return found != mPlayers.end() && found->second->hasCrew;
}

// An unknown player and one who has not created a crew yet both normally give "".
std::string World::crewName(const std::string& openId) const
{
    std::lock_guard lock(mMutex);
    auto found = mPlayers.find(openId);
    return found != mPlayers.end() ? found->second->name : "";
}

Value World::userData(const std::string& openId) const
{
    std::lock_guard lock(mMutex);
    auto found = mPlayers.find(openId);
    if (found == mPlayers.end() || found->second->config.isUndefined())
        return Value();
    // Copied through text while the lock is held, so the caller can keep the value while the
    // player's config changes.
    return runtime::JSON::parse(runtime::JSON::stringify(found->second->config));
}

std::vector<std::string> World::pushTokens() const
{
    std::lock_guard lock(mMutex);
    return mPushTokens;
}

// Gives "" for an unknown account and also for one that has no open id written down.
std::string World::openIdOf(const std::string& account) const
{
    std::lock_guard lock(mMutex);
    auto found = mAccounts.find(account);
    return found == mAccounts.end() ? "" : found->second.openId;
}

}

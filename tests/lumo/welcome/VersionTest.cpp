/*
 * Runs a Version through check, download and unpack against a local server, then compares its
 * events, the requests the server saw and the files on disk. The start helper builds a client
 * whose events are recorded in the fixture, and update takes it through the three phases in order.
 * Tests falsify the served list, stall or break a transfer, or stop a step half-way, and then look
 * at the live tree in vqResources and the stored version.json. The record is shared by the clients
 * of one test, so a test clears it before it starts a second one; an old event would otherwise end
 * the next wait at once.
 */
#include "lumo/welcome/Version.h"

#include <algorithm>
#include <atomic>

#include "lumo/welcome/ResourceStaging.h"
#include "lumo/welcome/VersionEvent.h"
#include "runtime/Errors.h"
#include "runtime/filesystem/AtomicWrite.h"
#include "support/ZipBuilder.h"
#include "lumo/welcome/UpdaterFixture.h"

using lumo::welcome::LocalParams_Welcome;
using lumo::welcome::Version;
using lumo::welcome::VersionEvent;
using runtime::Ref;
using testing_support::TempDir;
using testing_support::ZipBuilder;

namespace {

class UpdaterVersion : public welcome_test::UpdaterTest {
protected:
    Ref<Version> start()
    {
        auto version = runtime::make<Version>();
        // Unpack progress is not among these types; the test that needs it adds a listener of its
        // own.
        for (const char* type : { VersionEvent::EVENT_CHECK_VERSION_COMPLETE, VersionEvent::EVENT_CHECK_VERSION_ERROR,
                 VersionEvent::EVENT_FOUND_NEW_PACKAGE, VersionEvent::EVENT_DOWNLOAD_COMPLETE, VersionEvent::EVENT_DOWNLOAD_ERROR,
                 VersionEvent::EVENT_UNZIP_COMPLETE })
            version->addEventListener(type, runtime::Listener::fn([this](VersionEvent& e) {
                events.push_back(e.type());
                // Overwritten by each recorded event, so it belongs to the last entry in events.
                lastData = e.data();
            }));
        return version;
    }
    bool seen(const std::string& type)
    {
        // Searches the whole record, not just the newest event, so it stays true until events is
        // cleared.
        return std::find(events.begin(), events.end(), type) != events.end();
    }
    // Check, download and unpack; true when the whole update went through.
    bool update(const Ref<Version>& version)
    {
        version->checkVersion();
        // Waits for either outcome, so that a failed check ends the wait instead of using up the
        // time limit.
        if (!waitFor([&] { return seen(VersionEvent::EVENT_CHECK_VERSION_COMPLETE) || seen(VersionEvent::EVENT_CHECK_VERSION_ERROR); }))
            return false;
        version->downloadUpdates();
        if (!waitFor([&] { return seen(VersionEvent::EVENT_DOWNLOAD_COMPLETE) || seen(VersionEvent::EVENT_DOWNLOAD_ERROR); }))
            return false;
        // The wait above also ends on an error; this tells the two apart.
        if (!seen(VersionEvent::EVENT_DOWNLOAD_COMPLETE))
            return false;
        version->unzipUpdates();
        // A failed unpack is reported as EVENT_DOWNLOAD_ERROR too, hence that type in the wait and
        // the second test after it. The manual clock moves 200 ms a turn here, while the two waits
        // above leave it still.
        return waitFor([&] { return seen(VersionEvent::EVENT_UNZIP_COMPLETE) || seen(VersionEvent::EVENT_DOWNLOAD_ERROR); }, 200)
            && seen(VersionEvent::EVENT_UNZIP_COMPLETE);
    }

    // Types in order of arrival with repeats kept, so a test can also count them.
    std::vector<std::string> events;
    runtime::Value lastData;
};

}

TEST_F(UpdaterVersion, WithoutALocalListEveryFileIsFetchedAndTheListRecordedLast)
{
    std::string list = publish({ { "a.png", "AAAA" }, { "sub/b.dat", "BB" } });
    auto version = start();
    ASSERT_TRUE(update(version));
    // Four bytes of a.png and two of b.dat.
    EXPECT_EQ(version->totalBytesDownload(), 6);
    EXPECT_EQ(read("vqResources/a.png"), "AAAA");
    EXPECT_EQ(read("vqResources/sub/b.dat"), "BB");
    // Compared as text: the list is stored just as it was served, not written out again from
    // parsed values.
    EXPECT_EQ(read("version.json"), list);
    EXPECT_FALSE(exists("vqResources.staging"));
    EXPECT_EQ(LocalParams_Welcome::getInstance().readInt("finishMoveQEZip"), 1);
    // The check carries a cache-busting random number.
    auto requests = server.requests();
    // rfind with position 0 can match at the start only, so a result of 0 means the target begins
    // with this prefix.
    EXPECT_EQ(requests[0].target.rfind("/version.json?r=0.", 0), 0u) << requests[0].target;
}

TEST_F(UpdaterVersion, OnlyFilesWhoseDigestChangedAreFetchedAndOnlyTheyForceTheUpdate)
{
    // Against this list same.png keeps its digest m1, old.png differs from x, and new.png has no
    // entry, so two one-byte files are left to fetch.
    TempDir::write(storage + "/version.json",
        R"({"version":[{"path":"same.png","md5":"m1"},{"path":"old.png","md5":"x"}]})");
    publish({ { "new.png", "N" }, { "old.png", "O" }, { "same.png", "S" } }, [](runtime::Value& reply) {
        for (auto& entry : reply["version"].asArray()) {
            if (entry["path"].asString() == "same.png") {
                entry.set("md5", "m1");
                // This would force the update if the file were fetched, but its digest is
                // unchanged, so it does not count. The empty string on new.png below is fetched
                // but does not force.
                entry.set("qz", 1);
            }
            if (entry["path"].asString() == "new.png")
                entry.set("qz", "");
        }
    });
    auto version = start();
    version->checkVersion();
    ASSERT_TRUE(waitFor([&] { return seen(VersionEvent::EVENT_CHECK_VERSION_COMPLETE); }));
    std::vector<std::string> expected = { "new.png", "old.png" };
    EXPECT_EQ(version->downLoadList(), expected);
    EXPECT_FALSE(version->forcibly());
    EXPECT_EQ(version->totalBytesDownload(), 2);
}

TEST_F(UpdaterVersion, SizeOrDigestMismatchFailsTheDownloadAndLeavesTheLiveTree)
{
    TempDir::write(storage + "/vqResources/keep.txt", "live");
    // Four bytes are served but three are listed, so the size alone is wrong; the digest still
    // matches.
    publish({ { "a.png", "AAAA" } }, [](runtime::Value& reply) { reply["version"][size_t(0)].set("size", 3); });
    auto version = start();
    version->checkVersion();
    ASSERT_TRUE(waitFor([&] { return seen(VersionEvent::EVENT_CHECK_VERSION_COMPLETE); }));
    version->downloadUpdates();
    ASSERT_TRUE(waitFor([&] { return seen(VersionEvent::EVENT_DOWNLOAD_ERROR); }));
    EXPECT_FALSE(exists("vqResources/a.png"));

    events.clear();
    // Here the size is right and the digest is well formed but belongs to other content, so only
    // the digest comparison can fail the download.
    publish({ { "a.png", "AAAA" } }, [](runtime::Value& reply) { reply["version"][size_t(0)].set("md5", "0123456789abcdef0123456789abcdef"); });
    auto second = start();
    ASSERT_FALSE(update(second));
    EXPECT_TRUE(seen(VersionEvent::EVENT_DOWNLOAD_ERROR));
    EXPECT_EQ(read("vqResources/keep.txt"), "live");
    // The list is recorded after a complete update, so a failed one must leave none behind;
    // otherwise the next check would take the file as present.
    EXPECT_FALSE(exists("version.json"));
}

TEST_F(UpdaterVersion, AFailedFileIsFetchedAgainBeforeAnyOther)
{
    int calls = 0;
    server.on("GET", "/files/flaky.png", [&](const testing_support::HttpServer::Request&) {
        testing_support::HttpServer::Response r;
        // The first request gets a 500 and later ones succeed, so one retry is enough.
        r.status = ++calls == 1 ? 500 : 200;
        r.body = "F";
        return r;
    });
    publish({ { "first.png", "1" } }, [](runtime::Value& reply) {
        runtime::Value flaky = runtime::Value::newObject();
        flaky.set("path", "flaky.png");
        flaky.set("md5", com::toolbox::crypto::MD5::hash("F"));
        flaky.set("size", 1);
        // Pushed behind first.png and still asked for first, since downloads run from the end of
        // the list. After the error the same file has to come again before first.png.
        reply["version"].push(flaky);
    });
    auto version = start();
    version->checkVersion();
    ASSERT_TRUE(waitFor([&] { return seen(VersionEvent::EVENT_CHECK_VERSION_COMPLETE); }));
    version->downloadUpdates();
    ASSERT_TRUE(waitFor([&] { return seen(VersionEvent::EVENT_DOWNLOAD_ERROR); }));
    version->downloadUpdates();
    ASSERT_TRUE(waitFor([&] { return seen(VersionEvent::EVENT_DOWNLOAD_COMPLETE); }));
    std::vector<std::string> paths;
    // Keeps the version request out of the comparison.
    for (auto& r : server.requests())
        if (r.path.rfind("/files/", 0) == 0)
            paths.push_back(r.path);
    std::vector<std::string> expected = { "/files/flaky.png", "/files/flaky.png", "/files/first.png" };
    EXPECT_EQ(paths, expected);
}

TEST_F(UpdaterVersion, ArchivesUnpackBesideThemselvesOpenedLastFirst)
{
    ZipBuilder one;
    one.add("x.txt", "X").add("d/", "", 0).add("d/y.txt", "Y");
    ZipBuilder two;
    two.add("z.txt", "Z");
    publish({ { "pack/one.zip", one.build() }, { "two.zip", two.build() }, { "plain.bin", "P" } });
    auto version = start();
    std::vector<int32_t> left;
    // Takes the count at each progress event; it has to reach 0 with no step skipped or repeated.
    version->addEventListener(VersionEvent::EVENT_UNZIP_PROGRESS, runtime::Listener::fn([&] { left.push_back(version->numLeftUnzip()); }));
    ASSERT_TRUE(update(version));
    EXPECT_EQ(read("vqResources/pack/x.txt"), "X");
    EXPECT_EQ(read("vqResources/pack/d/y.txt"), "Y");
    EXPECT_EQ(read("vqResources/z.txt"), "Z");
    EXPECT_EQ(read("vqResources/plain.bin"), "P");
    // An archive is removed once unpacked, so the live tree holds its contents but not the zip
    // itself.
    EXPECT_FALSE(exists("vqResources/pack/one.zip"));
    EXPECT_FALSE(exists("vqResources/two.zip"));
    EXPECT_EQ(left, (std::vector<int32_t> { 3, 2, 1, 0 }));
}

TEST_F(UpdaterVersion, ADamagedOrEmptyArchiveEndsOnTheDamagedFlagAndChangesNothing)
{
    TempDir::write(storage + "/vqResources/keep.txt", "live");
    ZipBuilder badCrc;
    ZipBuilder::Entry e;
    e.name = "x.txt";
    e.content = "X";
    // Does not match the CRC-32 of "X", so the entry can be found but its content fails the check.
    e.crc = 7;
    badCrc.add(e);
    ZipBuilder escaping;
    escaping.add("../../evil.txt", "E");
    // In turn: bytes that are no zip, a zip without entries, an entry with a wrong checksum, and a
    // name that climbs out of the folder.
    for (std::string archive : { std::string("not a zip"), ZipBuilder().build(), badCrc.build(), escaping.build() }) {
        events.clear();
        // Digest and size are computed from the bad archive itself, so the download passes and the
        // failure comes from unpacking.
        publish({ { "u.zip", archive } });
        auto version = start();
        EXPECT_FALSE(update(version));
        ASSERT_TRUE(seen(VersionEvent::EVENT_DOWNLOAD_ERROR));
        EXPECT_TRUE(lastData["error"].toBoolean());
        EXPECT_FALSE(exists("version.json"));
        EXPECT_FALSE(exists("vqResources/x.txt"));
        EXPECT_FALSE(exists("evil.txt"));
        EXPECT_EQ(read("vqResources/keep.txt"), "live");
    }
}

TEST_F(UpdaterVersion, ARefusedReplyIsAFailedAttemptAndTenEndTheCheck)
{
    // In turn: text that does not parse, JSON that is not an object, a path climbing out of the
    // tree, a path with a drive letter, and an entry that is not an object.
    std::vector<std::string> replies = {
        "not json",
        "[1,2]",
        R"({"version":[{"path":"../outside.png","md5":"a","size":1}]})",
        R"({"version":[{"path":"C:/x.png"}]})",
        R"({"version":[3]})",
    };
    for (auto& reply : replies) {
        SCOPED_TRACE(reply);
        events.clear();
        // A server for each reply, so its request count starts at zero and covers the attempts of
        // this round only.
        testing_support::HttpServer local;
        local.serve("GET", "/version.json", reply);
        RequestConfig::versionUrl = local.url("/version.json");
        auto version = start();
        version->checkVersion();
        ASSERT_TRUE(waitFor([&] { return seen(VersionEvent::EVENT_CHECK_VERSION_ERROR); }));
        EXPECT_EQ(local.requestCount(), 10u);
        EXPECT_FALSE(seen(VersionEvent::EVENT_CHECK_VERSION_COMPLETE));
    }
}

TEST_F(UpdaterVersion, ANewPackageIsAnnouncedOnlyWhenOpenAndDifferent)
{
    struct Case {
        runtime::Value open;
        const char* number;
        bool announced;
    };
    // The open flag counts as a boolean, a string or a number. "0.9" is lower than 1.0.3 and still
    // announced, as the numbers are compared for difference and not for order; an equal number or
    // a closed flag announces nothing.
    std::vector<Case> cases = { { true, "1.0.4", true }, { "1", "0.9", true }, { 1, "1.0.3", false }, { false, "2.0", false } };
    for (auto& c : cases) {
        events.clear();
        publish({}, [&](runtime::Value& reply) {
            reply.set("openDownload", c.open);
            reply.set("versionNumber", c.number);
            reply.set("downloadUrl", "https://example.invalid/pkg");
        });
        auto version = start();
        version->checkVersion();
        // Waits for any event, because the cases without an announcement end on another type.
        ASSERT_TRUE(waitFor([&] { return !events.empty(); }));
        EXPECT_EQ(seen(VersionEvent::EVENT_FOUND_NEW_PACKAGE), c.announced) << c.number;
        if (c.announced) {
            EXPECT_EQ(lastData["downloadUrl"].toString(), "https://example.invalid/pkg");
        }
    }
}

TEST_F(UpdaterVersion, TheVersionFlagOfThisApplicationWinsOverTheGeneralOne)
{
    // The flag is a folder below the static URL. Nothing is published under rel1, so the file must
    // come from rel7.
    server.serve("GET", "/files/rel7/a.png", "A");
    publish({ { "a.png", "A" } }, [](runtime::Value& reply) {
        reply.set("flag", "rel1");
        reply.set("flag_1.0.3", "rel7");
    });
    auto version = start();
    ASSERT_TRUE(update(version));
    auto requests = server.requests();
    // One file is listed, so the last request is its download.
    EXPECT_EQ(requests.back().path, "/files/rel7/a.png");
}

TEST_F(UpdaterVersion, AStalledTransferEndsAfterThirtySecondsOfItsOwn)
{
    server.on("GET", "/version.json", [](const testing_support::HttpServer::Request&) {
        testing_support::HttpServer::Response r;
        // Holds the reply back in real time, long enough for the manual clock to jump over the
        // limit before it arrives.
        r.delayMs = 1500;
        r.body = "{}";
        return r;
    });
    auto version = start();
    version->checkVersion();
    // The clock may move only once the request is out; the time has to run against a transfer
    // under way.
    ASSERT_TRUE(waitFor([&] { return server.requestCount() >= 1; }));
    loop().advance(Version::STALL_TIMEOUT);
    ASSERT_TRUE(waitFor([&] { return server.requestCount() >= 2; }));
    // A stalled attempt is followed by another without an event; the error comes only when the
    // attempts are used up.
    EXPECT_TRUE(events.empty());
}

// A kill at any step leaves the old or the new tree whole; the next start finishes the job.
TEST_F(UpdaterVersion, AKillAtAnyStepLeavesAWholeTreeAndTheNextStartCompletesIt)
{
    TempDir::write(storage + "/vqResources/a.png", "old-a");
    TempDir::write(storage + "/vqResources/b.png", "old-b");
    std::string list = publish({ { "a.png", "new-a" }, { "b.png", "old-b" } });

    // Killed after the downloads: the staging copy is left, the live tree is untouched.
    {
        // Leaving this block drops the client before unzipUpdates is called, which stands for the
        // kill.
        auto version = start();
        version->checkVersion();
        ASSERT_TRUE(waitFor([&] { return seen(VersionEvent::EVENT_CHECK_VERSION_COMPLETE); }));
        version->downloadUpdates();
        ASSERT_TRUE(waitFor([&] { return seen(VersionEvent::EVENT_DOWNLOAD_COMPLETE); }));
    }
    EXPECT_TRUE(exists("vqResources.staging"));
    EXPECT_EQ(read("vqResources/a.png"), "old-a");
    // Done here by hand in place of the next start: the staging copy is thrown away rather than
    // resumed.
    lumo::welcome::ResourceStaging(storage).removeLeftover();
    EXPECT_FALSE(exists("vqResources.staging"));

    // Killed after the exchange, before the list is written: new tree, old list.
    events.clear();
    // Throws just before the temporary of version.json is renamed into place. Other renames go
    // through, so the new tree is already live when the list fails.
    runtime::filesystem::setBeforeRenameHook([](const std::string& temp) {
        if (temp.find("version.json") != std::string::npos)
            throw runtime::IOError("killed");
    });
    EXPECT_FALSE(update(start()));
    // The hook is global, so it must go before the next update, which has to write the list.
    runtime::filesystem::setBeforeRenameHook(nullptr);
    EXPECT_EQ(read("vqResources/a.png"), "new-a");
    EXPECT_FALSE(exists("version.json"));

    // The next start fetches again and records the list.
    events.clear();
    // Drops the parameters held in memory, as a new process would start without them.
    LocalParams_Welcome::resetInstance();
    ASSERT_TRUE(update(start()));
    EXPECT_EQ(read("vqResources/a.png"), "new-a");
    EXPECT_EQ(read("vqResources/b.png"), "old-b");
    EXPECT_EQ(read("version.json"), list);
}

TEST_F(UpdaterVersion, AnUnreadableLocalListIsEmpty)
{
    // Cut-off JSON counts as no list at all: the check still completes and a.png is due for
    // download.
    TempDir::write(storage + "/version.json", "{broken");
    publish({ { "a.png", "A" } });
    auto version = start();
    version->checkVersion();
    ASSERT_TRUE(waitFor([&] { return seen(VersionEvent::EVENT_CHECK_VERSION_COMPLETE); }));
    EXPECT_EQ(version->downLoadList().size(), 1u);
}

TEST_F(UpdaterVersion, DisposeRemovesItsListeners)
{
    auto version = start();
    version->dispose();
    EXPECT_FALSE(version->hasEventListener(VersionEvent::EVENT_CHECK_VERSION_COMPLETE));
}

// A transfer that stops sending ends thirty seconds after its last byte, and the next attempt
// asks for the rest only; the file is whole, as the list says, when it arrives.
TEST_F(UpdaterVersion, AStalledDownloadEndsAfterItsLastByteAndResumesFromThere)
{
    std::string content;
    // Varied bytes, so that a piece joined at the wrong offset changes the digest. The sum wraps
    // at 256: for i = 40 it is 280 + 3 = 283, stored as 27.
    for (int i = 0; i < 200000; ++i)
        content.push_back(char(i * 7 + i / 13));
    constexpr long kFirst = 70000;
    std::atomic<int> calls = 0;
    server.server().on("GET", "/files/big.bin", [&](const fixture::Request&) {
        fixture::Reply reply = fixture::Reply::text(content);
        reply.contentType = "application/octet-stream";
        if (++calls == 1)
            reply.stallAfter = kFirst;
        return reply;
    });
    // No file is passed, as publish would register its own reply for the path; the entry is added
    // by hand to keep the stalling handler above.
    publish({}, [&](runtime::Value& reply) {
        runtime::Value big = runtime::Value::newObject();
        big.set("path", "big.bin");
        big.set("md5", com::toolbox::crypto::MD5::hashBinary(*runtime::utils::ByteArray::fromString(content)));
        big.set("size", int32_t(content.size()));
        reply["version"].push(big);
    });
    auto version = start();
    version->checkVersion();
    ASSERT_TRUE(waitFor([&] { return seen(VersionEvent::EVENT_CHECK_VERSION_COMPLETE); }));
    version->downloadUpdates();
    // Runs until the first 70000 bytes are in without moving the manual clock, so the stall limit
    // is measured from the last of them.
    ASSERT_TRUE(loop().runUntil([&] { return version->bytesDownloaded() >= kFirst; }, 100000));
    // One millisecond short of the limit nothing may happen; the next one ends the transfer.
    loop().advance(Version::STALL_TIMEOUT - 1);
    EXPECT_FALSE(seen(VersionEvent::EVENT_DOWNLOAD_ERROR));
    loop().advance(1);
    ASSERT_TRUE(seen(VersionEvent::EVENT_DOWNLOAD_ERROR));
    EXPECT_EQ(version->bytesDownloaded(), kFirst);
    // The bytes so far wait on the disk, beside the staged tree, rather than in memory.
    EXPECT_EQ(read("vqResources.parts/download"), content.substr(0, kFirst));

    version->downloadUpdates();
    ASSERT_TRUE(waitFor([&] { return seen(VersionEvent::EVENT_DOWNLOAD_COMPLETE); }));
    auto asked = server.server().requestsTo("/files/big.bin");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].header("Range"), "");
    // Offsets count from 0, so with bytes 0 to 69999 on disk the first one missing is 70000; the
    // remaining 130000 follow.
    EXPECT_EQ(asked[1].header("Range"), "bytes=70000-");
    EXPECT_FALSE(exists("vqResources.parts/download"));
    EXPECT_FALSE(exists("vqResources.parts/download.attempt"));
    version->unzipUpdates();
    ASSERT_TRUE(waitFor([&] { return seen(VersionEvent::EVENT_UNZIP_COMPLETE); }, 200));
    EXPECT_EQ(read("vqResources/big.bin"), content);
}

// A reply to a range request whose bytes do not make the listed file is not kept: the attempt
// fails and the next one asks for the whole file.
TEST_F(UpdaterVersion, AResumedDownloadThatDoesNotFitIsFetchedAgainWhole)
{
    std::string content(50000, 'z');
    // Every seventh byte becomes a letter that changes along the file: a at 0, h at 7, c at 28.
    // Content shifted by 10000 no longer lines up, as 10000 is not a multiple of 7.
    for (size_t i = 0; i < content.size(); i += 7)
        content[i] = char('a' + i % 26);
    std::atomic<int> calls = 0;
    server.server().on("GET", "/files/f.bin", [&](const fixture::Request&) {
        int call = ++calls;
        // The first stalls after 20000 bytes; the second answers the range from a shorter
        // file (so its bytes go on from the wrong place); the third is sound.
        fixture::Reply reply = fixture::Reply::text(call == 2 ? content.substr(10000) : content);
        if (call == 1)
            reply.stallAfter = 20000;
        return reply;
    });
    publish({}, [&](runtime::Value& reply) {
        runtime::Value entry = runtime::Value::newObject();
        entry.set("path", "f.bin");
        entry.set("md5", com::toolbox::crypto::MD5::hashBinary(*runtime::utils::ByteArray::fromString(content)));
        entry.set("size", int32_t(content.size()));
        reply["version"].push(entry);
    });
    // Counted, because seen() stays true after the first error and could not show the second.
    auto errors = [&] { return std::count(events.begin(), events.end(), VersionEvent::EVENT_DOWNLOAD_ERROR); };
    auto version = start();
    version->checkVersion();
    ASSERT_TRUE(waitFor([&] { return seen(VersionEvent::EVENT_CHECK_VERSION_COMPLETE); }));
    version->downloadUpdates();
    ASSERT_TRUE(loop().runUntil([&] { return version->bytesDownloaded() >= 20000; }, 100000));
    loop().advance(Version::STALL_TIMEOUT);
    ASSERT_EQ(errors(), 1);
    version->downloadUpdates();
    // Completion ends the wait as well, so a misfit wrongly accepted shows in the next line
    // instead of running into the time limit. The 20000 bytes kept and the 20000 left of the
    // 40000-byte file fall short of the listed 50000.
    ASSERT_TRUE(waitFor([&] { return errors() == 2 || seen(VersionEvent::EVENT_DOWNLOAD_COMPLETE); }));
    EXPECT_EQ(errors(), 2);
    version->downloadUpdates();
    ASSERT_TRUE(waitFor([&] { return seen(VersionEvent::EVENT_DOWNLOAD_COMPLETE); }));
    std::vector<std::string> ranges;
    for (auto& request : server.server().requestsTo("/files/f.bin"))
        ranges.push_back(request.header("Range"));
    // The third request carries no range: after the misfit the bytes kept so far are dropped too,
    // since either piece could be the wrong one.
    EXPECT_EQ(ranges, (std::vector<std::string> { "", "bytes=20000-", "" }));
    version->unzipUpdates();
    ASSERT_TRUE(waitFor([&] { return seen(VersionEvent::EVENT_UNZIP_COMPLETE); }, 200));
    EXPECT_EQ(read("vqResources/f.bin"), content);
}

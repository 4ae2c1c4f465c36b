/*
 * Builds ZIP archives in memory, some deliberately damaged, writes them to a temporary folder and
 * checks how ZipFileReader lists, checks, decrypts and delivers their entries. Entries are queued
 * with unzipAsync and delivered as events on timed steps, which run only when a test advances the
 * loop by hand. Workers may prepare entries ahead of those steps and pass the contents to an entry
 * writer on their own threads, so what a writer shares with a test sits behind a mutex or in an
 * atomic. The last test checks the CRC-32 functions against known values and zlib.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <mutex>
#include <set>
#include <thread>
#include <zlib.h>

#include "support/ZipBuilder.h"
#include "com/zipreader/ZipCRC32.h"
#include "com/zipreader/ZipError.h"
#include "com/zipreader/ZipErrorEvent.h"
#include "com/zipreader/ZipEvent.h"
#include "com/zipreader/ZipFileReader.h"
#include "runtime/Errors.h"
#include "runtime/Listener.h"
#include "runtime/Log.h"
#include "runtime/utils/Timing.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

using namespace com::zipreader;
using runtime::Ref;
using testing_support::TempDir;
using testing_support::ZipBuilder;
using Entry = ZipBuilder::Entry;

namespace {

// What one run of unpack() saw. The entries of delivered and times match by index, in order of
// delivery.
struct Unpacked {
    std::vector<std::pair<std::string, std::string>> delivered;
    // Through a writer: the outputs that were finished, with what they took.
    std::map<std::string, std::string> finished;
    // Stays true once one event has carried data, so false means that no event of the run did.
    bool eventsCarriedData = false;
    std::vector<std::string> errors;
    std::vector<int32_t> times;
    bool listed = false;
    size_t entries = 0;
};

class ZipReaderTest : public testing_support::ManualLoopTest {
protected:
    void SetUp() override
    {
        ManualLoopTest::SetUp();
        // The sink refers to this fixture, so TearDown has to remove it while traces still exists.
        runtime::setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
    }
    void TearDown() override { runtime::setTraceSink(nullptr); }

    // The default name puts each archive of a test at the same path. open() gives no result to
    // check here; a bad archive shows as a null list from getEntries().
    Ref<ZipFileReader> openArchive(const std::string& bytes, const std::string& name = "a.zip")
    {
        TempDir::write(dir / name, bytes);
        auto reader = runtime::make<ZipFileReader>();
        reader->open(runtime::make<runtime::filesystem::File>(dir / name));
        return reader;
    }

    // Lists the archive, queues every entry and runs the loop until the reader goes quiet;
    // `throughWriter` takes the contents from the outputs of an entry writer.
    Unpacked unpack(const std::string& bytes, const std::string& password = {}, bool throughWriter = false)
    {
        // Declared before the reader, and so destroyed after it, because the listeners and outputs
        // the reader is given hold references to it.
        Unpacked run;
        auto reader = openArchive(bytes);
        if (!password.empty())
            reader->setPassword(password);
        auto entries = reader->getEntries();
        // Null means the archive was refused. An archive without entries gives an empty list,
        // which counts as listed.
        run.listed = entries != nullptr;
        if (!entries)
            return run;
        run.entries = entries->size();
        // Shared ownership lets each output hold the mutex for as long as the output itself lives,
        // independent of this function's locals.
        auto lock = std::make_shared<std::mutex>();
        if (throughWriter)
            reader->setEntryWriter([&run, lock](const std::string& name, bool, uint64_t) -> std::unique_ptr<EntryOutput> {
                // Collects one entry's pieces in its own buffer, without a lock, and publishes
                // them under the lock in finish(). An entry that fails midway never reaches
                // finish(), so its name does not appear in run.finished.
                struct Output : EntryOutput {
                    Unpacked& run;
                    std::shared_ptr<std::mutex> lock;
                    std::string name, taken;
                    Output(Unpacked& r, std::shared_ptr<std::mutex> l, std::string n) : run(r), lock(std::move(l)), name(std::move(n)) {}
                    void write(std::span<const uint8_t> piece) override { taken.append(piece.begin(), piece.end()); }
                    void finish() override
                    {
                        std::lock_guard guard(*lock);
                        run.finished[name] = taken;
                    }
                };
                return std::make_unique<Output>(run, lock, name);
            });
        reader->addEventListener(ZipEvent::ZIP_DATA_UNCOMPRESS, runtime::Listener::fn([&](ZipEvent& e) {
            std::string name = e.entry()->getFilename();
            // A worker may be finishing a later entry while this one is delivered.
            std::lock_guard guard(*lock);
            run.eventsCarriedData = run.eventsCarriedData || e.data()->length() > 0;
            // With a writer, the lookup by [] gives an empty string for an entry delivered without
            // having been finished, so such an entry shows up as wrong content in the tests that
            // compare contents.
            run.delivered.emplace_back(name, throughWriter ? run.finished[name] : e.data()->toString());
            run.times.push_back(runtime::utils::getTimer());
        }));
        // The four failure types go to one list, so a run that fails in the wrong way, or more
        // than once, differs from the expected list.
        for (const char* type : { ZipErrorEvent::ZIP_DATA_ERROR, ZipErrorEvent::ZIP_NO_SUCH_METHOD,
                 ZipErrorEvent::ZIP_PASSWORD_ERROR, "ioError" })
            reader->addEventListener(type, runtime::Listener::fn([&](runtime::events::Event& e) { run.errors.push_back(e.type()); }));
        for (auto& entry : *entries)
            reader->unzipAsync(entry);
        // The first step comes after 1000 ms. After that, 20 ms per entry is twice the step
        // interval, enough even if each entry needs a step of its own, with 100 ms to spare: three
        // entries give 1160 ms.
        loop().advance(1000 + 20 * double(entries->size()) + 100);
        return run;
    }

    TempDir dir;
    std::vector<std::string> traces;
};

std::string big(size_t n, char c = 'x') { return std::string(n, c); }

// Method 8 is deflate, the default, and 0 is stored.
Entry entry(std::string name, std::string content, uint16_t method = 8)
{
    Entry e;
    e.name = std::move(name);
    e.content = std::move(content);
    e.method = method;
    return e;
}

// Takes the entry by value and returns the changed copy, so a damaged entry can be written inline
// in a table.
template <class F>
Entry with(Entry e, F change)
{
    change(e);
    return e;
}

}

TEST_F(ZipReaderTest, ArchivesFromTheWriterListAndDeliverOrFailAsAWhole)
{
    // Computed from the index, so the content is the same on each run.
    std::string incompressible;
    for (int i = 0; i < 5000; ++i)
        incompressible.push_back(char((i * 7919) ^ (i >> 3)));
    // delivered holds the names that arrive before the first failure, since a failure ends the
    // run.
    struct Case {
        const char* what;
        ZipBuilder zip;
        bool listed;
        std::vector<std::string> delivered;
        std::vector<std::string> errors;
    };
    auto zipOf = [](std::vector<Entry> entries, std::string comment = {}) {
        ZipBuilder z;
        z.entries = std::move(entries);
        z.comment = std::move(comment);
        return z;
    };
    // Lies about position or count, such as an offset past the file, are found while listing and
    // refuse the archive. A wrong CRC, or a size the data contradicts, is found only when the
    // entry is unpacked, so the archive lists and the run stops there. The "comment" case ends its
    // comment with the signature of the end record, which a search from the end of the file meets
    // first and must reject.
    std::vector<Case> cases = {
        { "stored and deflated", zipOf({ entry("a.txt", "alpha", 0), entry("b/c.bin", incompressible) }), true, { "a.txt", "b/c.bin" }, {} },
        { "data descriptor", zipOf({ with(entry("d.txt", big(3000)), [](Entry& e) { e.dataDescriptor = true; }) }), true, { "d.txt" }, {} },
        { "comment", zipOf({ entry("a", "1") }, std::string(300, 'P') + "PK\x05\x06"), true, { "a" }, {} },
        { "folders", zipOf({ with(entry("dos", ""), [](Entry& e) { e.externalAttrs = 0x10; }), entry("f/", "", 0), entry("f/x", "y") }), true, { "dos", "f/", "f/x" }, {} },
        { "empty archive", zipOf({}), true, {}, {} },
        { "method 12 stops the run", zipOf({ entry("a", "1"), entry("b", "2", 12), entry("c", "3") }), true, { "a" }, { "ZipNoSuchMethod" } },
        { "encrypted without password", zipOf({ entry("a", "1"), with(entry("s", "secret"), [](Entry& e) { e.password = "pw"; }), entry("c", "3") }), true, { "a" }, { "ZipPasswordError" } },
        { "bad CRC", zipOf({ with(entry("a", "abc"), [](Entry& e) { e.crc = 1; }), entry("b", "2") }), true, {}, { "ZipDataError" } },
        { "stored size lies", zipOf({ with(entry("a", "abcdef", 0), [](Entry& e) { e.uncompressSize = 3; }) }), true, {}, { "ZipDataError" } },
        { "deflated size lies low", zipOf({ with(entry("a", big(4000)), [](Entry& e) { e.uncompressSize = 100; }) }), true, {}, { "ZipDataError" } },
        { "deflated size lies high", zipOf({ with(entry("a", big(4000)), [](Entry& e) { e.uncompressSize = 8000; }) }), true, {}, { "ZipDataError" } },
        { "not deflate data", zipOf({ with(entry("a", "abc"), [](Entry& e) { e.storedData = "\xff\xff\xff\xff"; }) }), true, {}, { "ZipDataError" } },
        { "compressed size past the directory", zipOf({ with(entry("a", "abc"), [](Entry& e) { e.compressSize = 100000; }) }), false, {}, {} },
        { "local offset past the file", zipOf({ with(entry("a", "abc"), [](Entry& e) { e.localOffset = 99999; }) }), false, {}, {} },
        { "entry count lies", [&] { auto z = zipOf({ entry("a", "1") }); z.totalEntries = 2; return z; }(), false, {}, {} },
        { "directory offset past the record", [&] { auto z = zipOf({ entry("a", "1") }); z.centralOffset = 5000; return z; }(), false, {}, {} },
        { "comment longer than the file", [&] { auto z = zipOf({ entry("a", "1") }, "abc"); return z; }(), true, { "a" }, {} },
    };
    // Through a writer, an entry that fails its checks is never finished, though it was
    // handed on in pieces before the checks could fail.
    for (bool throughWriter : { false, true })
        for (auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (throughWriter ? " through a writer" : ""));
            Unpacked run = unpack(c.zip.build(), {}, throughWriter);
            EXPECT_EQ(run.listed, c.listed);
            std::vector<std::string> names;
            for (auto& [name, content] : run.delivered)
                names.push_back(name);
            EXPECT_EQ(names, c.delivered);
            EXPECT_EQ(run.errors, c.errors);
            // Entries are queued in archive order, so the one that failed follows the delivered
            // ones: with "a" delivered, entries[1] is "b". Without an error that index would be
            // one past the end, hence the check.
            if (throughWriter && !c.errors.empty()) {
                EXPECT_FALSE(run.finished.count(c.zip.entries[c.delivered.size()].name));
            }
        }
}

TEST_F(ZipReaderTest, DeliveredBytesEqualTheContent)
{
    // Several of the pieces a writer's output takes.
    std::string text;
    // Gives well over half a million bytes, in numbers that repeat with a period of 977, so the
    // text also deflates.
    for (int i = 0; i < 150000; ++i)
        text += std::to_string(i * 31 % 977) + ",";
    ZipBuilder z;
    z.add("stored", text, 0).add("deflated", text).add(with(entry("descriptor", text), [](Entry& e) { e.dataDescriptor = true; }));
    // A local header longer than the directory says (its extra field is the local one's own).
    z.add(with(entry("local extra", text), [](Entry& e) { e.localExtra = std::string(300, 'X'); }));
    for (bool throughWriter : { false, true }) {
        SCOPED_TRACE(throughWriter ? "through a writer" : "in the events");
        Unpacked run = unpack(z.build(), {}, throughWriter);
        // Stops here if an entry was not delivered, since the loop below checks only what arrived.
        ASSERT_EQ(run.delivered.size(), 4u);
        for (auto& [name, content] : run.delivered)
            EXPECT_EQ(content, text) << name;
        // What a writer took is not kept for the events as well.
        EXPECT_EQ(run.eventsCarriedData, !throughWriter);
    }
}

TEST_F(ZipReaderTest, DamagedFilesListNothingAndTraceTheirAddress)
{
    ZipBuilder z;
    z.add("a", "1");
    std::string whole = z.build();
    auto sizeLie = z;
    sizeLie.trailer = "";
    std::vector<std::pair<const char*, std::string>> files = {
        { "not a ZIP", "hello, this is plain text and not an archive at all" },
        { "shorter than a record", "PK\x05\x06" },
        { "truncated", whole.substr(0, whole.size() - 5) },
        { "cut in the middle", whole.substr(0, whole.size() / 2) },
        { "comment does not fit", whole.substr(0, whole.size() - 2) + "\x10\x00" },
        { "empty file", "" },
    };
    for (auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        // The check below looks at the first trace line, which has to belong to this file.
        traces.clear();
        auto reader = openArchive(bytes);
        // Null rather than an empty list, which is what a sound archive without entries gives.
        EXPECT_EQ(reader->getEntries(), nullptr);
        ASSERT_FALSE(traces.empty());
        // rfind with position 0 tests for a prefix; the path after it depends on the temporary
        // folder.
        EXPECT_EQ(traces[0].rfind("文件损坏!file://", 0), 0u) << traces[0];
    }
}

TEST_F(ZipReaderTest, EndRecordIsSoughtOnlyWithinTheLargestComment)
{
    ZipBuilder z;
    z.add("a", "1");
    std::string archive = z.build();
    // An archive followed by more than a comment can hold is not found.
    auto reader = openArchive(archive + std::string(70000, 'x'));
    EXPECT_EQ(reader->getEntries(), nullptr);
    // The last two bytes of the archive are its comment length. Setting them to ffff and adding
    // exactly 65,535 bytes makes the longest comment possible, so the record is as far from the
    // end as it can be and must still be found.
    auto fits = openArchive(archive.substr(0, archive.size() - 2) + std::string("\xff\xff", 2) + std::string(65535, 'c'));
    ASSERT_NE(fits->getEntries(), nullptr);
    EXPECT_EQ(fits->getEntries()->size(), 1u);
}

TEST_F(ZipReaderTest, UnsafeNamesRefuseTheWholeArchive)
{
    // A ".." part is refused wherever it stands, even in "a/..", which would not leave the folder.
    // Absolute paths, empty parts, backslashes and drive letters are refused too.
    std::vector<std::string> unsafe = { "../evil", "a/../../b", "/etc/passwd", "a//b", "a\\b", "C:/x", "c:x", "", "..", "a/.." };
    for (auto& name : unsafe) {
        SCOPED_TRACE(name);
        ZipBuilder z;
        // The sound entry shows that one bad name is enough to lose the list.
        z.add("fine.txt", "ok").add(name, "bad");
        EXPECT_EQ(openArchive(z.build())->getEntries(), nullptr);
    }
    ZipBuilder nul;
    // The length is given because a string literal would otherwise end at the embedded null.
    nul.add("fine", "ok").add(with(entry("x", "bad"), [](Entry& e) { e.rawName = std::string("a\0b", 3); }));
    EXPECT_EQ(openArchive(nul.build())->getEntries(), nullptr);
    ZipBuilder link;
    // The upper 16 bits are the Unix mode: 0xA1FF is a symbolic link with all permissions, and the
    // content is its target.
    link.add(with(entry("link", "/etc"), [](Entry& e) { e.externalAttrs = 0xA1FFu << 16; e.method = 0; }));
    EXPECT_EQ(openArchive(link.build())->getEntries(), nullptr);

    // Dots are refused only as a whole ".." part, so "x..y", ".hidden" and a "." part pass.
    for (const char* name : { "a", "a/b/c.png", "dir/", "vqResources/x..y", ".hidden", "a/./b" })
        EXPECT_TRUE(ZipFileReader::isSafeName(name)) << name;
}

// A name unpacks below a folder that the system must still reach by path: at most 1,024
// bytes and 64 levels, a folder's trailing "/" not counting as a level.
TEST_F(ZipReaderTest, NamesAreBoundedInLengthAndDepth)
{
    // Joins n parts named "d", so levels(3) is "d/d/d". The 64 levels take just 127 bytes, far
    // below the length limit, so these cases test depth alone.
    auto levels = [](size_t n, const std::string& end = "") {
        std::string name;
        for (size_t i = 0; i < n; ++i)
            name += (i ? "/" : "") + std::string("d");
        return name + end;
    };
    // Adds parts of 200 letters and a slash while more than 201 bytes remain, then fills up the
    // rest. For 1,024 bytes that is five such parts (1,005 bytes) and 19 letters: six levels, so
    // these cases test length alone.
    auto longName = [](size_t bytes) {
        std::string name;
        while (name.size() + 201 < bytes)
            name += std::string(200, 'n') + "/";
        return name + std::string(bytes - name.size(), 'f');
    };
    struct Case {
        std::string name;
        bool safe;
    };
    std::vector<Case> cases = {
        { levels(ZipFileReader::MAX_NAME_DEPTH), true },
        { levels(ZipFileReader::MAX_NAME_DEPTH, "/"), true },
        { levels(ZipFileReader::MAX_NAME_DEPTH + 1), false },
        { longName(ZipFileReader::MAX_NAME_LENGTH), true },
        { longName(ZipFileReader::MAX_NAME_LENGTH + 1), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.size());
        EXPECT_EQ(ZipFileReader::isSafeName(c.name), c.safe);
        // The verdict must be the same through a real archive. A name ending in "/" is added as an
        // empty stored entry, because it stands for a folder.
        ZipBuilder z;
        z.add("fine.txt", "ok").add(c.name, c.name.back() == '/' ? "" : "x", c.name.back() == '/' ? 0 : 8);
        EXPECT_EQ(openArchive(z.build())->getEntries() != nullptr, c.safe);
    }
}

// Entries that share bytes would each inflate the same data again; an archive whose entries
// overlap anywhere, header or data, lists nothing.
TEST_F(ZipReaderTest, OverlappingEntriesRefuseTheWholeArchive)
{
    // "b" whole (header and data) as the stored content of "a", so its header is sound where
    // the directory points into "a".
    ZipBuilder inner;
    inner.add("b", "bb", 0);
    // Cuts out the local part of "b": 30 bytes of fixed header, 1 of name and 2 of content. The
    // central directory after it is left off.
    std::string nested = inner.build().substr(0, 30 + 1 + 2);
    struct Case {
        const char* what;
        // With no value the builder keeps the true offset.
        std::optional<uint32_t> offsetOfB;
        bool listed;
    };
    // "a" is the first entry, so its header starts at 0 and its data at 30 + 1 = 31, where the
    // nested copy of b's header begins.
    std::vector<Case> cases = {
        { "each entry its own bytes", std::nullopt, true },
        { "the same local header twice", 0u, false },
        { "a header inside the other's data", 30u + 1u, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ZipBuilder z;
        z.add("a", nested, 0).add(with(entry("b", "bb", 0), [&](Entry& e) { e.localOffset = c.offsetOfB; }));
        auto reader = openArchive(z.build());
        auto entries = reader->getEntries();
        EXPECT_EQ(entries != nullptr, c.listed);
        if (entries && c.listed) {
            // Unpacks at once, without the queue or the loop.
            EXPECT_EQ(reader->unzip((*entries)[1])->toString(), "bb");
        }
    }
}

TEST_F(ZipReaderTest, NamesDecodeByFlagAndHost)
{
    ZipBuilder z;
    // か + combining voiced mark becomes が on a Unix host.
    z.add(with(entry("k", "1"), [](Entry& e) { e.rawName = "\xE3\x81\x8B\xE3\x82\x99.png"; }));
    // ファイル in Shift_JIS from another host.
    z.add(with(entry("s", "2"), [](Entry& e) { e.rawName = "\x83\x74\x83\x40\x83\x43\x83\x8B"; e.versionBy = ZipBuilder::DOS_HOST; }));
    // Flag bit 11: UTF-8 even from another host.
    z.add(with(entry("u", "3"), [](Entry& e) { e.rawName = "\xE9\x9F\xB3.mp3"; e.versionBy = ZipBuilder::DOS_HOST; e.utf8Flag = true; }));
    // The reader is a temporary that is released at the end of this line; the list is read after
    // that.
    auto entries = openArchive(z.build())->getEntries();
    ASSERT_NE(entries, nullptr);
    EXPECT_EQ((*entries)[0]->getFilename(), "\xE3\x81\x8C.png");
    EXPECT_EQ((*entries)[1]->getFilename(), "ファイル");
    EXPECT_EQ((*entries)[2]->getFilename(), "音.mp3");
}

TEST_F(ZipReaderTest, DirectoriesByAttributesOrTrailingSlash)
{
    struct Case {
        const char* name;
        std::string content;
        uint32_t attrs;
        bool directory;
    };
    // In the attributes 0x10 is the DOS directory bit, while the upper half is the Unix mode:
    // 0x41ED is a folder and 0x81A4 a regular file. Content outweighs the bit: "sized" has it but
    // holds a byte, so it is a file.
    std::vector<Case> cases = {
        { "dos", "", 0x10, true },
        { "unix", "", 0x41EDu << 16, true },
        { "slash/", "", 0, true },
        { "empty", "", 0, false },
        { "plain", "", 0x81A4u << 16, false },
        { "sized", "x", 0x10, false },
    };
    ZipBuilder z;
    for (auto& c : cases)
        z.add(with(entry(c.name, c.content, 0), [&](Entry& e) { e.externalAttrs = c.attrs; }));
    auto entries = openArchive(z.build())->getEntries();
    ASSERT_NE(entries, nullptr);
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ((*entries)[i]->isDirectory(), cases[i].directory) << cases[i].name;
}

TEST_F(ZipReaderTest, EncryptedEntriesDecryptWithTheRightPasswordOnly)
{
    ZipBuilder z;
    z.add(with(entry("s", big(2000, 's')), [](Entry& e) { e.password = "open sesame"; }));
    z.add(with(entry("t", "streamed secret"), [](Entry& e) { e.password = "open sesame"; e.dataDescriptor = true; }));
    Unpacked right = unpack(z.build(), "open sesame");
    ASSERT_EQ(right.delivered.size(), 2u);
    EXPECT_EQ(right.delivered[0].second, big(2000, 's'));
    EXPECT_EQ(right.delivered[1].second, "streamed secret");
    Unpacked wrong = unpack(z.build(), "wrong");
    EXPECT_TRUE(wrong.delivered.empty());
    // One error for two encrypted entries: the first wrong password ends the run.
    EXPECT_EQ(wrong.errors, std::vector<std::string> { "ZipPasswordError" });

    auto reader = openArchive(z.build());
    auto entries = reader->getEntries();
    // The direct call throws where the queued one dispatches an event. FAIL() catches the case
    // that it returns normally.
    try {
        reader->unzip((*entries)[0]);
        FAIL();
    } catch (const ZipError& e) {
        EXPECT_EQ(e.message(), "password is NULL");
    }
}

TEST_F(ZipReaderTest, BombsStopAtTheDeclaredSizeAndTheCap)
{
    std::string huge = big(8 << 20, 0);
    // Declares 1 KiB but inflates to 8 MiB: stopped after 1 KiB + 1 byte.
    Unpacked lying = unpack(ZipBuilder().add(with(entry("bomb", huge), [](Entry& e) { e.uncompressSize = 1024; })).build());
    EXPECT_EQ(lying.errors, std::vector<std::string> { "ZipDataError" });
    // Declares its true size, above the cap.
    size_t cap = runtime::utils::ByteArray::maxInflatedSize();
    runtime::utils::ByteArray::setMaxInflatedSize(1 << 20);
    Unpacked capped = unpack(ZipBuilder().add("bomb", huge).build());
    runtime::utils::ByteArray::setMaxInflatedSize(cap);
    EXPECT_EQ(capped.errors, std::vector<std::string> { "ZipDataError" });
}

// The first step comes a second after the run starts, the next ones every ten milliseconds;
// a step delivers entries until it has spent its bytes or its entries, so small entries share
// a step and one of the step's size has a step of its own.
TEST_F(ZipReaderTest, AStepAfterASecondThenEveryTenMillisecondsEachBoundedByBytesAndEntries)
{
    const std::string full(ZipFileReader::STEP_BYTES, 'x');
    struct Case {
        const char* name;
        std::vector<std::string> contents;
        // Milliseconds after the start at which each step delivered, and how many.
        std::vector<std::pair<int32_t, size_t>> steps;
    };
    // Each case delivers one more entry than it lists, because "late" is queued during the run. A
    // step checks its budget before it takes an entry, not after, so it may overshoot: in the
    // half-step case the first entry leaves room, the second takes the total past the limit, and
    // the remaining two wait until 1010.
    std::vector<Case> cases = {
        { "tiny entries", { "1", "2", "3" }, { { 1000, 4 } } },
        { "entries of a step's bytes", { full, full, full }, { { 1000, 1 }, { 1010, 1 }, { 1020, 1 }, { 1030, 1 } } },
        { "half a step's bytes", { full.substr(0, full.size() / 2), full.substr(0, full.size() / 2 + 1), "3" }, { { 1000, 2 }, { 1010, 2 } } },
        { "more entries than a step takes", std::vector<std::string>(ZipFileReader::STEP_ENTRIES + 9, "e"),
            { { 1000, ZipFileReader::STEP_ENTRIES }, { 1010, 10 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZipBuilder z;
        for (size_t i = 0; i < c.contents.size(); ++i)
            z.add("e" + std::to_string(i), c.contents[i]);
        z.add("late", "4");
        auto reader = openArchive(z.build());
        auto entries = reader->getEntries();
        std::map<int32_t, size_t> seen;
        std::vector<std::string> order;
        int32_t start = runtime::utils::getTimer();
        reader->addEventListener(ZipEvent::ZIP_DATA_UNCOMPRESS, runtime::Listener::fn([&](ZipEvent& e) {
            // Counts deliveries by the milliseconds since the start. The map sorts by time, so it
            // can be compared with the list of steps directly.
            ++seen[runtime::utils::getTimer() - start];
            order.push_back(e.entry()->getFilename());
            // Queued from a listener: joins the end, no second one-second wait.
            if (order.size() == 1)
                reader->unzipAsync(entries->back());
        }));
        // Leaves out the last entry, "late", which the listener queues at the first delivery.
        for (size_t i = 0; i + 1 < entries->size(); ++i)
            reader->unzipAsync((*entries)[i]);
        loop().advance(999);
        EXPECT_TRUE(seen.empty());
        // Brings the time to 1099 ms, past the longest case, whose fourth step comes at 1030.
        loop().advance(100);
        EXPECT_EQ((std::vector<std::pair<int32_t, size_t>>(seen.begin(), seen.end())), c.steps);
        EXPECT_EQ(order.back(), "late");
        // The reader is idle again: the next entry waits a second.
        reader->unzipAsync((*entries)[0]);
        // 990 ms is not enough for a fresh start; the 20 ms after it cross the second and deliver
        // the entry.
        loop().advance(990);
        EXPECT_EQ(order.size(), entries->size());
        loop().advance(20);
        EXPECT_EQ(order.size(), entries->size() + 1);
    }
}

// Entries a worker wrote cost a step only its wait: large ones share a step up to its
// entries, where the same entries delivered with their content take a step each.
TEST_F(ZipReaderTest, WrittenEntriesAreBoundedByTheStepsEntriesNotItsBytes)
{
    const std::string full(ZipFileReader::STEP_BYTES, 'x');
    ZipBuilder z;
    for (int i = 0; i < 3; ++i)
        z.add("e" + std::to_string(i), full);
    auto reader = openArchive(z.build());
    auto entries = reader->getEntries();
    std::mutex lock;
    std::map<std::string, size_t> written;
    // wholeEntries turns a callback that wants the complete content into an entry writer.
    reader->setEntryWriter(ZipFileReader::wholeEntries([&](const std::string& name, bool, std::span<const uint8_t> data) {
        std::lock_guard guard(lock);
        written[name] = data.size();
    }));
    std::map<int32_t, size_t> seen;
    int32_t start = runtime::utils::getTimer();
    // Counts by step: the same three sizes would need three steps if the events carried the
    // content.
    reader->addEventListener(ZipEvent::ZIP_DATA_UNCOMPRESS, runtime::Listener::fn([&] { ++seen[runtime::utils::getTimer() - start]; }));
    for (auto& e : *entries)
        reader->unzipAsync(e);
    loop().advance(1100);
    EXPECT_EQ((std::vector<std::pair<int32_t, size_t>>(seen.begin(), seen.end())), (std::vector<std::pair<int32_t, size_t>> { { 1000, 3 } }));
    std::lock_guard guard(lock);
    EXPECT_EQ(written, (std::map<std::string, size_t> { { "e0", full.size() }, { "e1", full.size() }, { "e2", full.size() } }));
}

// Entries a worker writes keep nothing, so the workers write a pack of thousands of small
// files (more than the entries that keep their content may run ahead) during the first
// second, and its first step delivers a written step's worth of them at once.
TEST_F(ZipReaderTest, WorkersWriteAWholePackOfSmallFilesBeforeTheFirstStepWhichDeliversThemTogether)
{
    // Nine more than one step delivers, so a second step has to follow with exactly nine.
    const size_t count = ZipFileReader::STEP_WRITTEN_ENTRIES + 9;
    ZipBuilder z;
    for (size_t i = 0; i < count; ++i)
        z.add("d" + std::to_string(i % 7) + "/e" + std::to_string(i), "content " + std::to_string(i));
    auto reader = openArchive(z.build());
    auto entries = reader->getEntries();
    // Atomic because several workers may count at once while the test thread polls it.
    std::atomic<size_t> written = 0;
    reader->setEntryWriter(ZipFileReader::wholeEntries([&](const std::string&, bool, std::span<const uint8_t>) { ++written; }));
    std::map<int32_t, size_t> seen;
    int32_t start = runtime::utils::getTimer();
    reader->addEventListener(ZipEvent::ZIP_DATA_UNCOMPRESS, runtime::Listener::fn([&] { ++seen[runtime::utils::getTimer() - start]; }));
    for (auto& e : *entries)
        reader->unzipAsync(e);
    // No step has come yet; the workers alone write, on the wall clock.
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (written < count && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(written, count);
    EXPECT_TRUE(seen.empty());
    loop().advance(1100);
    EXPECT_EQ((std::vector<std::pair<int32_t, size_t>>(seen.begin(), seen.end())),
        (std::vector<std::pair<int32_t, size_t>> { { 1000, ZipFileReader::STEP_WRITTEN_ENTRIES }, { 1010, 9 } }));
}

TEST_F(ZipReaderTest, ClosingStopsTheRunAndDroppingTheReaderCancelsItsStep)
{
    ZipBuilder z;
    // "a" uses up the first step's bytes, which leaves "b" for the step at 1010.
    z.add("a", std::string(ZipFileReader::STEP_BYTES, '1')).add("b", "2");
    // Lives outside the block because the listener refers to it and the loop runs on after the
    // reader is gone.
    int delivered = 0;
    {
        auto reader = openArchive(z.build());
        auto entries = reader->getEntries();
        reader->addEventListener(ZipEvent::ZIP_DATA_UNCOMPRESS, runtime::Listener::fn([&] { ++delivered; }));
        reader->unzipAsync((*entries)[0]);
        reader->unzipAsync((*entries)[1]);
        // Stops between the steps at 1000 and 1010, so a step is still due when the reader is
        // closed and dropped.
        loop().advance(1005);
        EXPECT_EQ(delivered, 1);
        reader->close();
    }
    // Passes the time of the step that was due: it must neither deliver "b" nor touch the reader.
    loop().advance(2000);
    EXPECT_EQ(delivered, 1);
}

// More entries than the workers take ahead, stored, deflated and encrypted (made at their
// step) mixed: delivered in queue order, on steps ten milliseconds apart, with their own
// bytes; a damaged one
// late in the queue ends the run there although later entries were made ahead of it.
TEST_F(ZipReaderTest, ManyEntriesArriveInQueueOrderWithTheirBytes)
{
    // Depends on the index alone, so the expected text can be computed again when checking.
    // Lengths vary from 200 numbers up to 3,199, so entries prepared side by side are likely to be
    // ready out of order.
    auto contentOf = [](int i) {
        std::string text;
        for (int k = 0; k < 200 + i * 37 % 3000; ++k)
            text += std::to_string((i * 131 + k * 7) % 1009) + (k % 11 ? " " : "\n");
        return text;
    };
    auto archive = [&](int damaged) {
        ZipBuilder z;
        for (int i = 0; i < 300; ++i) {
            // Every fifth entry is stored, the others are deflated.
            Entry e = entry("d" + std::to_string(i % 7) + "/f" + std::to_string(i), contentOf(i), i % 5 == 0 ? 0 : 8);
            // Picks entries 3, 44, 85 and so on, eight of the 300.
            if (i % 41 == 3)
                e.password = "pw";
            if (i == damaged)
                e.crc = 7;
            z.add(std::move(e));
        }
        return z.build();
    };
    // No entry has index -1, so this archive is whole.
    Unpacked whole = unpack(archive(-1), "pw");
    ASSERT_EQ(whole.delivered.size(), 300u);
    EXPECT_TRUE(whole.errors.empty());
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(whole.delivered[size_t(i)].first, "d" + std::to_string(i % 7) + "/f" + std::to_string(i));
        EXPECT_EQ(whole.delivered[size_t(i)].second, contentOf(i)) << i;
        // Deliveries may share a step, but each falls on a multiple of ten milliseconds after the
        // first, and none comes earlier than the one before it.
        int32_t after = whole.times[size_t(i)] - whole.times[0];
        EXPECT_EQ(after % 10, 0);
        EXPECT_GE(after, i ? whole.times[size_t(i) - 1] - whole.times[0] : 0);
    }
    // Entry 250 is stored and not encrypted, so its wrong CRC is the only reason to stop. Entries
    // 0 to 249 are delivered, which makes 250.
    Unpacked cut = unpack(archive(250), "pw");
    EXPECT_EQ(cut.delivered.size(), 250u);
    EXPECT_EQ(cut.errors, std::vector<std::string> { "ZipDataError" });
}

// The writer sees every entry (folders, encrypted ones) before its step; one it cannot store
// ends the run at that entry's step with "ioError".
TEST_F(ZipReaderTest, TheEntryWriterStoresEachEntryBeforeItsStep)
{
    ZipBuilder z;
    z.add("f/", "", 0).add("f/a", "alpha").add(with(entry("f/s", "secret"), [](Entry& e) { e.password = "pw"; })).add("f/b", "beta");
    // "full" is the name the writer rejects. "f/c" stands behind it and must not be delivered;
    // whether a worker had already written it is left open.
    z.add("full", "x").add("f/c", "gamma");
    auto reader = openArchive(z.build());
    reader->setPassword("pw");
    auto entries = reader->getEntries();
    ASSERT_NE(entries, nullptr);
    std::mutex lock;
    std::map<std::string, std::pair<bool, std::string>> written;
    reader->setEntryWriter(ZipFileReader::wholeEntries([&](const std::string& name, bool isDirectory, std::span<const uint8_t> data) {
        // The exception leaves the writer callback, perhaps on a worker, and has to arrive as an
        // event on the loop, after the entries queued before it.
        if (name == "full")
            throw runtime::IOError("Error #2038: File I/O Error. no space left");
        std::lock_guard guard(lock);
        written[name] = { isDirectory, std::string(data.begin(), data.end()) };
    }));
    std::vector<std::string> delivered, errors, writtenFirst;
    reader->addEventListener(ZipEvent::ZIP_DATA_UNCOMPRESS, runtime::Listener::fn([&](ZipEvent& e) {
        std::lock_guard guard(lock);
        delivered.push_back(e.entry()->getFilename());
        // Records the name only if its content was stored by the time of the event. Comparing this
        // list with the delivered one proves the order of write and step.
        if (written.count(e.entry()->getFilename()))
            writtenFirst.push_back(e.entry()->getFilename());
    }));
    reader->addEventListener("ioError", runtime::Listener::fn([&](runtime::events::Event& e) { errors.push_back(e.type()); }));
    for (auto& e : *entries)
        reader->unzipAsync(e);
    loop().advance(2000);
    std::vector<std::string> expected = { "f/", "f/a", "f/s", "f/b" };
    EXPECT_EQ(delivered, expected);
    EXPECT_EQ(writtenFirst, expected);
    EXPECT_EQ(errors, std::vector<std::string> { "ioError" });
    EXPECT_TRUE(reader->hasFailed());
    std::lock_guard guard(lock);
    // A folder reaches the writer as well, marked as one and with no bytes.
    EXPECT_EQ(written["f/"], std::make_pair(true, std::string()));
    EXPECT_EQ(written["f/s"], std::make_pair(false, std::string("secret")));
    EXPECT_EQ(written["f/b"], std::make_pair(false, std::string("beta")));
}

// Entries whose names clash (the same name again, a file and a folder of one name) are
// written in queue order, the later one at its own step, however far ahead the others go.
TEST_F(ZipReaderTest, ClashingNamesAreWrittenInQueueOrder)
{
    ZipBuilder z;
    // "d" comes back later with other content, and "x" is a file that "x/y" would need as a
    // folder, so in both pairs the order of writing decides the result.
    z.add("d", "one").add("x", "file");
    for (int i = 0; i < 30; ++i)
        z.add("fill/" + std::to_string(i), big(3000, 'f'));
    z.add("d", "two").add("x/y", "below a file").add("fill/z", "last");
    auto reader = openArchive(z.build());
    auto entries = reader->getEntries();
    std::mutex lock;
    std::vector<std::pair<std::string, std::string>> writes;
    reader->setEntryWriter(ZipFileReader::wholeEntries([&](const std::string& name, bool, std::span<const uint8_t> data) {
        std::string content(data.begin(), data.end());
        // A slow first write gives the others every chance to overtake it.
        if (content == "one")
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::lock_guard guard(lock);
        writes.emplace_back(name, content);
    }));
    // Takes a copy of the writes at the second delivery. It is a list so that the size check below
    // proves the copy was taken exactly once.
    std::vector<std::vector<std::pair<std::string, std::string>>> seenAtStep;
    std::vector<std::string> delivered;
    reader->addEventListener(ZipEvent::ZIP_DATA_UNCOMPRESS, runtime::Listener::fn([&](ZipEvent& e) {
        std::lock_guard guard(lock);
        delivered.push_back(e.entry()->getFilename());
        if (delivered.size() == 2)
            seenAtStep.push_back(writes);
    }));
    for (auto& e : *entries)
        reader->unzipAsync(e);
    loop().advance(2000);
    ASSERT_EQ(delivered.size(), 35u);
    // When "x" is delivered, the later "d" and "x/y" are not written yet.
    ASSERT_EQ(seenAtStep.size(), 1u);
    for (auto& [name, content] : seenAtStep[0])
        EXPECT_TRUE(content != "two" && name != "x/y") << name;
    // Gives the position of a write, or -1 if it did not happen. Since -1 would also satisfy the
    // "less than" checks, the first write of each pair is checked to be at least 0 as well.
    auto at = [&](const std::string& name, const std::string& content) {
        auto found = std::find(writes.begin(), writes.end(), std::make_pair(name, content));
        return found == writes.end() ? -1 : int(found - writes.begin());
    };
    EXPECT_LT(at("d", "one"), at("d", "two"));
    EXPECT_LT(at("x", "file"), at("x/y", "below a file"));
    EXPECT_GE(at("d", "one"), 0);
    EXPECT_GE(at("x", "file"), 0);
}

// Closing waits for the entries in hand: no write runs or starts once close() returned.
TEST_F(ZipReaderTest, NoWriteRunsAfterClose)
{
    // Far more entries than the first step delivers and the workers may run ahead of it.
    const int count = 4 * int(ZipFileReader::STEP_WRITTEN_ENTRIES);
    ZipBuilder z;
    for (int i = 0; i < count; ++i)
        z.add("e" + std::to_string(i), big(200, char('a' + i % 26)));
    auto reader = openArchive(z.build());
    auto entries = reader->getEntries();
    std::atomic<int> writes = 0;
    // Both are atomic because the workers use them while the test thread sets or reads them.
    std::atomic<bool> closed = false, lateWrite = false;
    reader->setEntryWriter(ZipFileReader::wholeEntries([&](const std::string&, bool, std::span<const uint8_t>) {
        if (closed)
            lateWrite = true;
        ++writes;
    }));
    int delivered = 0;
    reader->addEventListener(ZipEvent::ZIP_DATA_UNCOMPRESS, runtime::Listener::fn([&] { ++delivered; }));
    for (auto& e : *entries)
        reader->unzipAsync(e);
    // Exactly one step runs, and most of the pack is still undelivered when the reader is closed.
    loop().advance(1000);
    int deliveredAtClose = delivered;
    EXPECT_GT(deliveredAtClose, 0);
    reader->close();
    // Set only after close() has returned, so a write that sees it true has started too late.
    closed = true;
    int atClose = writes;
    // An entry is written before it is delivered, so there are at least as many writes as
    // deliveries.
    EXPECT_GE(atClose, deliveredAtClose);
    // Shows that work was left to stop; had the workers finished the pack, the checks below would
    // prove nothing.
    EXPECT_LT(atClose, count);
    // Gives steps and workers the chance to go on, which must change neither count.
    loop().advance(5000);
    EXPECT_EQ(delivered, deliveredAtClose);
    EXPECT_EQ(writes, atClose);
    EXPECT_FALSE(lateWrite);
}

TEST(ZipCRC32Test, MatchesTheStandardCheckValueAndZlib)
{
    // The widely published check value of CRC-32 for these nine digits.
    EXPECT_EQ(ZipCRC32::getStringValue("123456789"), 0xCBF43926u);
    EXPECT_EQ(ZipCRC32::getByteArrayValue(runtime::utils::ByteArray()), 0u);
    // Includes bytes above 127, which are negative where char is signed, so an index taken without
    // converting to unsigned would show as a difference from zlib.
    std::string data;
    for (int i = 0; i < 4096; ++i)
        data.push_back(char(i * 131 + (i >> 5)));
    EXPECT_EQ(ZipCRC32::getStringValue(data), uint32_t(::crc32(0, reinterpret_cast<const Bytef*>(data.data()), uInt(data.size()))));
    // From a start value of 0, a single byte gives the plain table entry for that byte, without
    // the inversion before and after that a complete CRC has. Bytes 1 and 255 check both ends of
    // the table.
    EXPECT_EQ(ZipCRC32::getCRC32(0, 1), 0x77073096u);
    EXPECT_EQ(ZipCRC32::getCRC32(0, 255), 0x2D02EF8Du);
}

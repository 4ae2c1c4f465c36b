/*
 * Gives the pack tests their view of the build's result: the manifest, files below the pack's
 * folder, and small readers that turn raw bytes into values a test can compare. The manifest is
 * parsed on first use and shared from then on, and the lookups into its lists, atlases and sets go
 * through that one copy. The ZIP reader, the atlas reader and the pixel scan work on byte vectors
 * alone, so they serve files read from disk and files a test has just built in memory. Faults are
 * reported as test failures where possible, while a read past a ZIP's end throws.
 */
#include "PackFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "PackBuilder.h"
#include "ZipWriter.h"
#include "runtime/JSON.h"
#include "runtime/utils/ByteArray.h"
#include "runtime/xml/XML.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace pack_test {

using runtime::Value;

std::string manifestPath()
{
    return testing_support::sourcePath("fixtures/respack/manifest.json");
}

const Value& manifest()
{
    // The static lives until the program ends, so references into it, such as those entry()
    // returns, stay valid across tests.
    static Value parsed = [] {
        return runtime::JSON::parse(testing_support::TempDir::read(manifestPath()));
    }();
    return parsed;
}

std::string packPath(const std::string& relative)
{
    return testing_support::respackPath(relative);
}

std::vector<uint8_t> packFile(const std::string& relative)
{
    // An EXPECT, since an ASSERT cannot be used in a function that returns a value; the read below
    // therefore still runs after a failure.
    EXPECT_TRUE(std::filesystem::is_regular_file(packPath(relative))) << "missing from the pack: " << relative;
    return testing_support::TempDir::readBytes(packPath(relative));
}

const Value& entry(const char* list, const char* key, const std::string& value)
{
    const Value& items = manifest()[list];
    for (size_t i = 0; i < items.length(); ++i) {
        if (items[i][key].isString() && items[i][key].asString() == value)
            return items[i];
    }
    ADD_FAILURE() << "no " << list << " entry with " << key << " " << value;
    static Value none;
    return none;
}

namespace {

// An item is a bare pattern, which takes the atlas's size, or an object with a name and perhaps
// its own size. Names made from one pattern share one size.
void addRegions(const Value& list, const Value& defaultSize, std::vector<Region>& out)
{
    for (size_t i = 0; i < list.length(); ++i) {
        const Value& item = list[i];
        std::string pattern = item.isString() ? item.asString() : item["name"].asString();
        const Value& size = item.isObject() && item.has("size") ? item["size"] : defaultSize;
        for (const std::string& name : respack::PackBuilder::expand(pattern))
            out.push_back({ name, size[size_t(0)].toInt32(), size[size_t(1)].toInt32() });
    }
}

}

std::vector<Region> regionsOf(const Value& atlas)
{
    std::vector<Region> out;
    addRegions(atlas["regions"], atlas["size"], out);
    const Value& sets = atlas["sets"];
    for (size_t i = 0; i < sets.length(); ++i)
        addRegions(manifest()["sets"][sets[i].asString()], atlas["size"], out);
    return out;
}

namespace {

// Reads n bytes as a little-endian number, highest byte first: 34 12 gives 0x12, then 0x1234. at()
// throws past the end.
uint32_t le(const std::vector<uint8_t>& b, size_t at, int n)
{
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | b.at(at + i);
    return v;
}

}

std::vector<ZipEntryRead> readZip(const std::vector<uint8_t>& zip)
{
    // The end record is 22 bytes when the archive has no comment, so it must be the file's last 22
    // bytes.
    size_t end = zip.size() - 22;
    EXPECT_EQ(le(zip, end, 4), 0x06054b50u);
    size_t count = le(zip, end + 10, 2), at = le(zip, end + 16, 4);
    std::vector<ZipEntryRead> out;
    for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(le(zip, at, 4), 0x02014b50u);
        ZipEntryRead e;
        e.method = le(zip, at + 10, 2);
        e.time = le(zip, at + 12, 2);
        e.date = le(zip, at + 14, 2);
        e.flags = le(zip, at + 8, 2);
        uint32_t packed = le(zip, at + 20, 4), size = le(zip, at + 24, 4);
        size_t nameLength = le(zip, at + 28, 2), extra = le(zip, at + 30, 2), comment = le(zip, at + 32, 2);
        size_t local = le(zip, at + 42, 4);
        e.name.assign(zip.begin() + at + 46, zip.begin() + at + 46 + nameLength);
        // The local header has its own name and extra lengths, which may differ from the central
        // ones. With local at 100, a 5-byte name and no extra, the data starts at 135.
        size_t data = local + 30 + le(zip, local + 26, 2) + le(zip, local + 28, 2);
        runtime::utils::ByteArray bytes(std::vector<uint8_t>(zip.begin() + data, zip.begin() + data + packed));
        if (e.method == 8)
            bytes.uncompress("deflate");
        e.data = bytes.bytes();
        EXPECT_EQ(e.data.size(), size) << e.name;
        EXPECT_EQ(le(zip, at + 16, 4), respack::ZipWriter::crc32(e.data)) << e.name;
        EXPECT_EQ(le(zip, local, 4), 0x04034b50u) << e.name;
        out.push_back(std::move(e));
        at += 46 + nameLength + extra + comment;
    }
    return out;
}


std::map<std::string, Box> subTextures(const std::vector<uint8_t>& xml)
{
    std::map<std::string, Box> out;
    auto document = runtime::xml::XML::parse(std::string(xml.begin(), xml.end()));
    for (const auto& sub : document->child("SubTexture")) {
        const int x = std::stoi(sub->attribute("x")), y = std::stoi(sub->attribute("y"));
        out[sub->attribute("name")] = { x, y, x + std::stoi(sub->attribute("width")), y + std::stoi(sub->attribute("height")) };
    }
    return out;
}

Box drawnBox(const std::vector<uint8_t>& rgba, int sheetWidth, const Box& region)
{
    // Starts inside out, so the first visible pixel sets all four sides; with none, the box stays
    // empty.
    Box drawn { region.right, region.bottom, region.left, region.top };
    for (int y = region.top; y < region.bottom; ++y) {
        for (int x = region.left; x < region.right; ++x) {
            if (rgba[(size_t(y) * sheetWidth + x) * 4 + 3] == 0)
                continue;
            drawn = { std::min(drawn.left, x), std::min(drawn.top, y), std::max(drawn.right, x + 1), std::max(drawn.bottom, y + 1) };
        }
    }
    if (drawn.empty())
        return {};
    return { drawn.left - region.left, drawn.top - region.top, drawn.right - region.left, drawn.bottom - region.top };
}

}

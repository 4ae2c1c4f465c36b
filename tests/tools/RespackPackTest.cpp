// The built pack read back through the real loaders: atlases, fonts, tables, sounds, the
// archive and the configuration files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "AtlasWriter.h"
#include "EmbeddedPack.h"
#include "PackBuilder.h"
#include "PackFixture.h"
#include "Theme.h"
#include "com/toolbox/crypto/MD5.h"
#include "engine/core/Engine.h"
#include "lumo/common/Assets.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "runtime/JSON.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/CtfContainer.h"
#include "runtime/media/Sound.h"
#include "runtime/utils/ByteArray.h"
#include "runtime/xml/XML.h"
#include "support/GoldenImage.h"
#include "support/HeadlessEngine.h"
#include "support/ManualLoop.h"
#include "support/StrictMode.h"
#include "vexil/ConvertedMovieClip.h"
#include "vexil/TimelineClipImporter.h"

using runtime::Ref;
using runtime::Value;
using runtime::make;
using runtime::utils::ByteArray;
using namespace pack_test;

namespace {

// An engine with a GPU context, for the texture factories.
class RespackLoaderTest : public testing_support::ManualLoopTest, protected testing_support::HeadlessEngine {
protected:
    void SetUp() override
    {
        // The base set-up runs before the engine starts. A fatal failure here makes the test
        // framework skip the test body, so the loader tests do not run without a GPU context.
        ManualLoopTest::SetUp();
        start(64, 64);
        ASSERT_TRUE(engine->context()) << engine->fatalError();
    }
    void TearDown() override
    {
        // TearDown also runs after a set-up that stopped early, when there may be no engine to
        // dispose.
        if (engine)
            engine->dispose();
    }

    static Ref<engine::textures::TextureAtlas> atlas(const std::vector<uint8_t>& xml, const std::vector<uint8_t>& ctf)
    {
        auto texture = engine::textures::Texture::fromCtfData(make<ByteArray>(ctf), 1, false);
        auto description = runtime::xml::XML::parse(std::string(xml.begin(), xml.end()));
        return make<engine::textures::TextureAtlas>(texture, description);
    }

    // Returns a value, so it can't use ASSERT, which needs a void function. An unknown name is
    // recorded as a failure and yields an empty vector, and the caller carries on with that.
    static std::vector<uint8_t> embedded(const std::string& name)
    {
        const lumo::embedded::Asset* asset = lumo::embedded::find(name);
        EXPECT_TRUE(asset) << "not embedded: " << name;
        return asset ? std::vector<uint8_t>(asset->data, asset->data + asset->size) : std::vector<uint8_t>();
    }

    // Equal counts together with a lookup of every expected name mean the atlas has no extra
    // regions, provided the expected names are distinct. ASSERT leaves only this helper, so the
    // calling test goes on to its next atlas.
    static void expectRegions(engine::textures::TextureAtlas& atlas, const std::vector<Region>& regions, const std::string& where)
    {
        EXPECT_EQ(atlas.getNames().size(), regions.size()) << where;
        for (const Region& r : regions) {
            auto texture = atlas.getTexture(r.name);
            ASSERT_TRUE(texture) << where << " lacks " << r.name;
            EXPECT_EQ(texture->width(), r.width) << where << " " << r.name;
            EXPECT_EQ(texture->height(), r.height) << where << " " << r.name;
        }
    }
};

// The part before the first underscore is the folder: "ui2_family_join" gives
// "resources/ui2/ui2_family_join". A name without an underscore becomes its own folder.
std::string uiAtlasPath(const std::string& name)
{
    return "resources/" + name.substr(0, name.find('_')) + "/" + name;
}

// Reads the one object at the start of the file. Compressed records come back inside it as
// ByteArray values, which the callers have to inflate themselves.
Value readTable(const std::vector<uint8_t>& bytes)
{
    ByteArray file(bytes);
    return file.readObject();
}

}

TEST_F(RespackLoaderTest, UiAndEmbeddedAtlasesHoldEveryRegionAtItsSize)
{
    testing_support::StrictModeScope strict;
    const Value& atlases = manifest()["atlases"];
    // A floor on the count, so that a short or empty manifest list can't pass by giving the loop
    // nothing to do.
    ASSERT_GT(atlases.length(), 40u);
    for (size_t i = 0; i < atlases.length(); ++i) {
        const Value& entry = atlases[i];
        std::string name = entry["name"].asString();
        auto regions = regionsOf(entry);
        if (entry.has("embed")) {
            auto a = atlas(embedded(entry["embed"]["xml"].asString()), embedded(entry["embed"]["ctf"].asString()));
            expectRegions(*a, regions, "embedded " + name);
        } else {
            // An atlas may name its files (the battle's) instead of taking the UI atlases' place.
            std::string path = "unpacked/vqResources/" + (entry.has("path") ? entry["path"].asString() : uiAtlasPath(name));
            // The XML can be named apart from the texture, in which case path supplies only the
            // .ctf file.
            std::string xml = entry.has("xml") ? "unpacked/vqResources/" + entry["xml"].asString() : path + ".xml";
            auto a = atlas(packFile(xml), packFile(path + ".ctf"));
            expectRegions(*a, regions, path);
            a->dispose();
        }
    }
}

TEST_F(RespackLoaderTest, ItemAtlasesHoldTheRegionsTheirRecordsName)
{
    testing_support::StrictModeScope strict;
    // Expected regions per atlas file, from the table sources and the manifest's rules.
    std::map<std::string, std::map<std::string, std::pair<int, int>>> expected;
    const Value& rules = manifest()["itemTextures"];
    for (size_t i = 0; i < rules.length(); ++i) {
        const Value& rule = rules[i];
        std::string table = rule["table"].asString();
        Value records = readTable(packFile("unpacked/vqResources/dat/" + table + ".dat"));
        if (rule.has("record")) {
            // The inner value is held on its own before records is overwritten, so the assignment
            // does not read from the value it is replacing.
            Value inner = records[rule["record"].asString()];
            records = inner;
        }
        // The selected value can itself be compressed as a whole. This is separate from the loop
        // below, which inflates single records.
        if (records.as<ByteArray>()) {
            auto bytes = records.as<ByteArray>();
            bytes->uncompress();
            records = bytes->readObject();
        }
        ASSERT_TRUE(records.isObject()) << table;
        std::string field = rule["field"].asString();
        // Splits a field such as "icon.texture" into "icon" and "texture". The field needs its
        // dot: without one, both halves would be the whole string.
        std::string first = field.substr(0, field.find('.')), second = field.substr(field.find('.') + 1);
        for (const auto& entry : records.asObject().entries()) {
            // Plain names: some compilers cannot capture a structured binding in a lambda.
            const std::string& id = entry.first;
            Value r = entry.second;
            if (auto bytes = r.as<ByteArray>()) {
                bytes->uncompress();
                r = bytes->readObject();
            }
            const Value& texture = r[first][second];
            // A record with no string in this field has no picture, so the rule expects nothing
            // for it.
            if (!texture.isString())
                continue;
            // The same placeholders the builder fills.
            auto fill = [&](const std::string& pattern) {
                std::string out;
                for (size_t k = 0; k < pattern.size(); ++k) {
                    // Each branch advances k to the last character of its placeholder, and the
                    // loop's own ++k steps past it. Here that is 3 for the four characters of
                    // "{id}".
                    if (pattern.compare(k, 4, "{id}") == 0) {
                        out += id;
                        k += 3;
                    } else if (pattern.compare(k, 4, "{id%") == 0) {
                        size_t end = pattern.find('}', k);
                        // For "{id%10}" the substring between "%" and "}" is "10", so id 52010004
                        // adds "4" to the output.
                        out += std::to_string(std::stol(id) % std::stol(pattern.substr(k + 4, end - k - 4)));
                        k = end;
                    } else if (pattern.compare(k, 8, "{name.1}") == 0) {
                        std::string n = texture.asString();
                        // Takes the part after the first underscore, so "Face_12" gives "12". With
                        // no underscore, find returns npos, npos + 1 wraps to 0 and the whole name
                        // is used.
                        out += n.substr(n.find('_') + 1);
                        k += 7;
                    } else if (pattern.compare(k, 6, "{name}") == 0) {
                        out += texture.asString();
                        k += 5;
                    } else {
                        out += pattern[k];
                    }
                }
                return out;
            };
            // Without a "regions" list a rule expects one region, named exactly as the record's
            // texture.
            Value names = rule.has("regions") ? rule["regions"] : runtime::JSON::parse(R"(["{name}"])");
            // Many records can fall into one atlas file, so regions gather per file. A region
            // named by several records is stored once, which keeps the later count equal to the
            // number of distinct names.
            for (size_t n = 0; n < names.length(); ++n)
                expected[fill(rule["atlas"].asString())][fill(names[n].asString())] = { rule["size"][size_t(0)].toInt32(), rule["size"][size_t(1)].toInt32() };
        }
    }
    // A face carries the names its record gives and the names the battle and effect clips
    // build from its id: "Face_<id>_icon" beside the icon, "Face_<n>_body" beside the body.
    Value faces = readTable(packFile("unpacked/vqResources/dat/Face.dat"));
    // Without this floor an empty face table would pass the loop below unchecked.
    ASSERT_GT(faces.asObject().entries().size(), 0u);
    for (const auto& [id, face] : faces.asObject().entries()) {
        std::string icon = "Face/icon/icon_" + std::to_string(std::stol(id) % 10);
        // Indexing adds an empty region map when no rule produced this file, so count gives 0 and
        // the expectation fails with the face's id.
        EXPECT_TRUE(expected[icon].count(face["icon"]["texture"].asString())) << id;
        EXPECT_TRUE(expected[icon].count("Face_" + id + "_icon")) << id;
        // A body texture "Face_12" gives n = "12", so file "Face/body/Face_12" must hold both
        // "Face_12" and "Face_12_body".
        std::string body = face["body"]["texture"].asString(), n = body.substr(body.find('_') + 1);
        EXPECT_TRUE(expected["Face/body/Face_" + n].count(body)) << id;
        EXPECT_TRUE(expected["Face/body/Face_" + n].count("Face_" + n + "_body")) << id;
    }
    // Every kind of item picture is there: ten face icon files, three small-icon files per kind.
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(expected.count("Face/icon/icon_" + std::to_string(i))) << i;
    for (const char* kind : { "ZhuangBei", "Skill", "Spirit", "TeShu" }) {
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(expected.count(std::string(kind) + "/smallIcon_" + std::to_string(i))) << kind << i;
    }
    // Runs after all the rules have been applied, because expectRegions compares counts and a
    // half-filled map would be too small. Going by file also loads each atlas only once.
    for (const auto& [path, regions] : expected) {
        std::string file = "unpacked/vqResources/texture/" + path;
        auto a = atlas(packFile(file + ".xml"), packFile(file + ".ctf"));
        std::vector<Region> list;
        for (const auto& [name, size] : regions)
            list.push_back({ name, size.first, size.second });
        expectRegions(*a, list, file);
        a->dispose();
    }
}

TEST(RespackAtlas, SheetMatchesGoldenAndItsTextureHoldsTheSamePixels)
{
    // An atlas no feature adds to: shared sheets repack whenever a feature adds a region.
    std::string path = uiAtlasPath("ui_setting");
    auto png = packFile("preview/" + path + ".png");
    std::string error;
    auto preview = runtime::display::ImageCodec::decode(png.data(), png.size(), error);
    ASSERT_TRUE(preview) << error;
    EXPECT_EQ(testing_support::compareWithGolden(*preview, "tools/golden/ui_setting.png", 0), "");

    // Its buttons and captions survive block compression: the texture is DXT5 (their rims
    // are anti-aliased), a quarter of the plain bytes on the GPU, and shows the sheet within
    // the bounds; the file leaves the sheet's clear blocks out.
    auto ctfBytes = packFile("unpacked/vqResources/" + path + ".ctf");
    auto ctf = runtime::gpu::CtfContainer::parse(ctfBytes.data(), ctfBytes.size());
    EXPECT_EQ(ctf.format, "compressedAlpha");
    ASSERT_EQ(ctf.levels.size(), 1u);
    // DXT5 stores a 4x4 block in 16 bytes, one byte per texel, so a full payload is width times
    // height: a 64 by 32 sheet takes 2048 bytes against 8192 as RGBA.
    EXPECT_EQ(runtime::gpu::CtfContainer::fullPayload(ctf.format, ctf.levels[0]).size(), size_t(ctf.width) * ctf.height);
    EXPECT_LT(ctfBytes.size(), size_t(ctf.width) * ctf.height);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    // Decoded a second time into a bare RGBA buffer, the form in which fidelity and the comparison
    // below take their pixels.
    ASSERT_TRUE(runtime::display::ImageCodec::decodeRgba(png.data(), png.size(), rgba, w, h, error));
    ASSERT_EQ(w, ctf.width);
    ASSERT_EQ(h, ctf.height);
    auto shown = runtime::gpu::CtfContainer::levelToRgba(ctf.format, ctf.levels[0]);
    // Measures the whole sheet as one rectangle starting at 0, 0. Width and height were asserted
    // equal beforehand, since both buffers are read with the same row width.
    EXPECT_TRUE(respack::AtlasWriter::acceptable(respack::AtlasWriter::fidelity(rgba.data(), shown.data(), w, 0, 0, w, h)));
    // Block compression loses detail on anti-aliased rims, so identical pixels would mean the
    // texture had not really been through it.
    EXPECT_FALSE(rgba == shown);
}

TEST_F(RespackLoaderTest, FontsLayOutEveryGlyphUnderDistinctFaces)
{
    const Value& fonts = manifest()["fonts"];
    ASSERT_EQ(fonts.length(), 4u);
    std::set<std::string> faces;
    for (size_t i = 0; i < fonts.length(); ++i) {
        const Value& entry = fonts[i];
        std::string face = entry["face"].asString();
        auto texture = engine::textures::Texture::fromCtfData(make<ByteArray>(embedded(entry["embed"]["ctf"].asString())), 1, false);
        auto xml = embedded(entry["embed"]["xml"].asString());
        auto font = make<engine::text::BitmapFont>(texture, runtime::xml::XML::parse(std::string(xml.begin(), xml.end())));
        EXPECT_EQ(font->name(), face);
        EXPECT_EQ(font->size(), entry["size"].toNumber());
        // insert reports false in second when the face is already in the set, which catches two
        // fonts sharing one name.
        EXPECT_TRUE(faces.insert(font->name()).second) << "face used twice: " << face;

        // Every listed character has a glyph, and a line of them is laid out whole.
        std::string chars = entry["chars"].asString();
        std::string sample;
        int visible = 0;
        // k counts bytes and n counts characters. Spaces use up some of the twelve, so visible can
        // be lower than n.
        for (size_t k = 0, n = 0; k < chars.size() && n < 12; ++n) {
            // Finds the length of a UTF-8 character from its first byte: 0x41 gives 1, 0xC3 gives
            // 2, 0xE5 gives 3 and 0xF0 gives 4. Stepping by this length keeps k on a first byte,
            // which the next turn depends on.
            size_t len = (static_cast<unsigned char>(chars[k]) < 0x80) ? 1 : (static_cast<unsigned char>(chars[k]) < 0xE0 ? 2 : (static_cast<unsigned char>(chars[k]) < 0xF0 ? 3 : 4));
            std::string c = chars.substr(k, len);
            k += len;
            if (c != " ") {
                sample += c;
                ++visible;
            }
        }
        // The sprite gets one child for each glyph drawn, so a character without a glyph, or one
        // cut off by the box, shows up as a lower count.
        auto sprite = font->createSprite(4000, 200, sample, -1, 0xFFFFFF, "left", "top", false, false);
        EXPECT_EQ(sprite->numChildren(), visible) << face << ": " << sample;
        font->dispose();
    }
}

TEST(RespackTable, EveryTableDecodesInBothFormsAndEqualsItsSource)
{
    const Value& tables = manifest()["tables"];
    EXPECT_EQ(tables.length(), 36u);
    int compressedSeen = 0;
    for (size_t i = 0; i < tables.length(); ++i) {
        const Value& entry = tables[i];
        std::string name = entry["name"].asString();
        Value table = readTable(packFile("unpacked/vqResources/dat/" + name + ".dat"));
        ASSERT_TRUE(table.isObject()) << name;
        // Stays an empty object for an entry without "source", so such a table is expected to
        // decode to an empty one.
        Value source = Value::newObject();
        if (entry.has("source")) {
            std::ifstream in(testing_support::sourcePath("fixtures/respack/" + entry["source"].asString()), std::ios::binary);
            source = runtime::JSON::parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
        }
        std::set<std::string> compressed;
        for (size_t k = 0; k < entry["compressed"].length(); ++k)
            compressed.insert(entry["compressed"][k].asString());
        // Rebuilt in the order of the packed table, so the text comparison at the end can see a
        // changed order as well as a changed value.
        Value decoded = Value::newObject();
        for (const auto& [key, record] : table.asObject().entries()) {
            auto bytes = record.as<ByteArray>();
            // Fails both ways: for a listed record stored plain and for an unlisted one stored
            // compressed.
            EXPECT_EQ(bool(bytes), compressed.count(key) == 1) << name << " " << key;
            if (bytes) {
                // Inflates the record's buffer in place, and readObject then reads the object from
                // it, so the two calls can't be swapped.
                bytes->uncompress("zlib");
                decoded.set(key, bytes->readObject());
                ++compressedSeen;
            } else {
                decoded.set(key, record);
            }
        }
        // Key order included.
        EXPECT_EQ(runtime::JSON::stringify(decoded), runtime::JSON::stringify(source)) << name;
    }
    // Makes sure the compressed branch ran at least once. Otherwise the test could pass on plain
    // records alone.
    EXPECT_GT(compressedSeen, 0);
}

TEST(RespackSound, EveryMp3DecodesToItsLength)
{
    const Value& sounds = manifest()["sounds"];
    ASSERT_EQ(sounds.length(), 12u);
    for (size_t i = 0; i < sounds.length(); ++i) {
        std::string path = sounds[i]["path"].asString();
        ByteArray bytes(packFile("unpacked/vqResources/" + path));
        auto sound = make<runtime::media::Sound>();
        sound->loadCompressedDataFromByteArray(bytes, bytes.length());
        // The encoder adds up to two frames of delay and padding.
        EXPECT_NEAR(sound->length(), sounds[i]["ms"].toNumber(), 120) << path;
    }
}

TEST(RespackArchive, EntriesAreSortedTimelessAndMatchTheUnpackedTreeAndTheVersionList)
{
    auto entries = readZip(packFile("app/vqResources.zip"));
    ASSERT_FALSE(entries.empty());
    std::set<std::string> files;
    for (size_t i = 0; i < entries.size(); ++i) {
        const ZipEntryRead& e = entries[i];
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(e.name.rfind("vqResources/", 0), 0u) << e.name;
        if (i > 0) {
            // A strict comparison, so it rejects a repeated name as well as a wrong order.
            EXPECT_LT(entries[i - 1].name, e.name);
        }
        EXPECT_EQ(e.time, 0);
        // The ZIP date field keeps the day in bits 0 to 4, the month in bits 5 to 8 and the years
        // since 1980 above them. The value 33 is therefore 1 January 1980, the earliest valid
        // date.
        EXPECT_EQ(e.date, (1 << 5) | 1) << e.name;
        // Folder entries end in a slash. Their name and time have been tested by now, but they
        // have no file in the unpacked tree to compare with.
        if (e.name.back() == '/')
            continue;
        files.insert(e.name);
        EXPECT_TRUE(e.data == packFile("unpacked/" + e.name)) << e.name;
    }
    std::set<std::string> tree;
    for (const auto& f : std::filesystem::recursive_directory_iterator(packPath("unpacked"))) {
        // Folders are left out here just as they are on the archive side, so the two sets hold
        // files only.
        if (f.is_regular_file())
            tree.insert(std::filesystem::relative(f.path(), packPath("unpacked")).string());
    }
    EXPECT_EQ(files, tree);

    auto text = packFile("server/version.json");
    Value version = runtime::JSON::parse(std::string(text.begin(), text.end()))["version"];
    // The version list has one item per archived file. Its paths leave out the "vqResources/"
    // prefix that the archive names carry, so the loop adds it back.
    ASSERT_EQ(version.length(), files.size());
    for (size_t i = 0; i < version.length(); ++i) {
        std::string path = version[i]["path"].asString();
        auto bytes = packFile("unpacked/vqResources/" + path);
        EXPECT_EQ(version[i]["md5"].asString(), com::toolbox::crypto::MD5::hashBinary(ByteArray(bytes))) << path;
        EXPECT_EQ(version[i]["size"].toNumber(), bytes.size()) << path;
    }
    auto empty = packFile("server/version_empty.json");
    EXPECT_EQ(runtime::JSON::parse(std::string(empty.begin(), empty.end()))["version"].length(), 0u);
}

TEST(RespackApp, ConfigurationHoldsTheKeysTheClientReads)
{
    auto text = packFile("app/appConfig.json");
    Value config = runtime::JSON::parse(std::string(text.begin(), text.end()));
    // Asks only that each key is present as a string and leaves its content open.
    for (const char* key : { "cid", "iosupdateurl", "countlykey" })
        EXPECT_TRUE(config[key].isString()) << key;
}

TEST(RespackBuild, SameInputsGiveTheSameBytesAsTheBuild)
{
    // Builds the pack again in memory from the same manifest, to be compared with the files on
    // disk. Anything that varies between runs, such as a time stamp or an unstable order, would
    // show up as differing bytes.
    respack::PackFiles files = respack::PackBuilder::build(manifestPath());
    size_t compared = 0;
    for (const auto& [path, bytes] : files) {
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole files. The path is
        // enough to find it.
        EXPECT_TRUE(bytes == packFile(path)) << path;
        ++compared;
    }
    EXPECT_EQ(compared, files.size());
}

TEST_F(RespackLoaderTest, TheClientsBuiltInAtlasComesFromThePack)
{
    testing_support::StrictModeScope strict;
    // Goes through the client's own asset class and not the fixture's atlas helper, so the lookup
    // by "MAIN" is tested too.
    auto atlas = lumo::common::Assets::getAtlas("MAIN");
    ASSERT_TRUE(atlas);
    for (const Region& r : regionsOf(entry("atlases", "name", "MAIN"))) {
        auto texture = atlas->getTexture(r.name);
        ASSERT_TRUE(texture) << r.name;
        EXPECT_EQ(texture->width(), r.width);
    }
    // Assets is used through static calls and can outlast this test, so its textures are released
    // while the engine is still there. TearDown disposes the engine afterwards.
    lumo::common::Assets::dispose();
}

TEST(RespackAtlas, RegionsLieInsideTheirSheetWithoutOverlapping)
{
    int atlases = 0;
    for (const auto& f : std::filesystem::recursive_directory_iterator(packPath("unpacked/vqResources"))) {
        // Clip documents carry their atlas inside (ClipsAreDocumentsWithTheirAtlas).
        if (f.path().extension() != ".xml" || f.path().filename().string().ends_with("-clipData.xml"))
            continue;
        // The iterator gives full paths while packFile takes paths from the pack's root, hence the
        // conversion.
        auto xml = packFile(std::filesystem::relative(f.path(), packPath("")).string());
        auto atlas = runtime::xml::XML::parse(std::string(xml.begin(), xml.end()));
        std::string ctfPath = std::filesystem::relative(f.path(), packPath("")).replace_extension(".ctf").string();
        auto ctfBytes = packFile(ctfPath);
        auto ctf = runtime::gpu::CtfContainer::parse(ctfBytes.data(), ctfBytes.size());
        struct Box {
            int x, y, w, h;
        };
        std::vector<Box> boxes;
        for (const auto& sub : atlas->child("SubTexture")) {
            Box b { std::stoi(sub->attribute("x")), std::stoi(sub->attribute("y")), std::stoi(sub->attribute("width")), std::stoi(sub->attribute("height")) };
            // Coordinates start at 1, which leaves a texel of border on the left and top. On the
            // right and bottom a region may reach the edge: on a sheet 64 wide, x 1 with width 63
            // passes and x 2 with width 63 does not.
            EXPECT_TRUE(b.x >= 1 && b.y >= 1 && b.x + b.w < ctf.width + 1 && b.y + b.h < ctf.height + 1) << ctfPath << " " << sub->attribute("name");
            // A compressed sheet gives each region (with its clear border) 4x4 blocks of its own.
            if (ctf.format != "bgra") {
                // Rounds the bordered region down to the start of its block: x 5 has its border at
                // 4, which begins a block, while x 4 has its border at 3 and goes back to 0.
                int x0 = (b.x - 1) / 4 * 4, y0 = (b.y - 1) / 4 * 4;
                // Rounds the far edge up to a whole block. With x 5 and width 6 the end is (5 + 6
                // + 1 + 3) / 4 * 4 = 12, so the box covers texels 4 to 11.
                b = { x0, y0, (b.x + b.w + 1 + 3) / 4 * 4 - x0, (b.y + b.h + 1 + 3) / 4 * 4 - y0 };
            }
            for (const Box& o : boxes) {
                // Boxes that only touch count as apart, because the far edge is exclusive.
                bool apart = b.x + b.w <= o.x || o.x + o.w <= b.x || b.y + b.h <= o.y || o.y + o.h <= b.y;
                EXPECT_TRUE(apart) << ctfPath << " " << sub->attribute("name");
            }
            // Stores the widened box, so later regions on a compressed sheet are compared block
            // against block.
            boxes.push_back(b);
        }
        ++atlases;
    }
    // Shows that the walk really found the pack's atlases.
    EXPECT_GT(atlases, 100);
}

// Every texture of the pack shows the picture drawn for it (its preview): plain sheets
// exactly, compressed ones region by region within the writer's bounds; a sheet stays plain
// only where the manifest names it, so the plain list is the one a reader consults.
// The pack's item pictures that stand inside a larger texture (a spirit shell in its 183-pixel
// square) show only inside their rule's centred box: the client's texture is clear around it.
TEST(RespackAtlas, ItemPicturesOfAContentBoxLeaveTheirMarginClear)
{
    const Value& rules = manifest()["itemTextures"];
    int rulesWithBox = 0;
    for (size_t i = 0; i < rules.length(); ++i) {
        const Value& rule = rules[i];
        if (!rule.has("content"))
            continue;
        ++rulesWithBox;
        const int w = rule["size"][size_t(0)].toInt32(), h = rule["size"][size_t(1)].toInt32();
        const int cw = rule["content"][size_t(0)].toInt32(), ch = rule["content"][size_t(1)].toInt32();
        // The centred box in the region's own coordinates. For a size of 183 and a content width
        // of 101 it runs from 41 to 142.
        const Box box { (w - cw) / 2, (h - ch) / 2, (w + cw) / 2, (h + ch) / 2 };
        // The text before the first placeholder is shared by all files the rule writes. A pattern
        // like "Spirit/smallIcon_{id%3}" gives the prefix "Spirit/smallIcon_" and the folder
        // "Spirit".
        const std::string pattern = rule["atlas"].asString(), prefix = pattern.substr(0, pattern.find('{'));
        const std::string folder = "unpacked/vqResources/texture/" + prefix.substr(0, prefix.rfind('/'));
        int regions = 0;
        for (const auto& f : std::filesystem::directory_iterator(packPath(folder))) {
            const std::string stem = "texture/" + std::filesystem::relative(f.path(), packPath("unpacked/vqResources/texture")).string();
            // The prefix test is needed because one folder can hold the atlases of several rules,
            // whose pictures may have other sizes.
            if (f.path().extension() != ".xml" || stem.rfind("texture/" + prefix, 0) != 0)
                continue;
            const std::string file = stem.substr(0, stem.size() - 4);
            auto bytes = packFile("unpacked/vqResources/" + file + ".ctf");
            auto ctf = runtime::gpu::CtfContainer::parse(bytes.data(), bytes.size());
            auto shown = runtime::gpu::CtfContainer::levelToRgba(ctf.format, ctf.levels[0]);
            for (const auto& [name, region] : subTextures(packFile("unpacked/vqResources/" + file + ".xml"))) {
                // The box was worked out for a region of exactly this size, so any other size
                // would make the comparison below meaningless.
                ASSERT_EQ(region.right - region.left, w) << file << " " << name;
                ASSERT_EQ(region.bottom - region.top, h) << file << " " << name;
                // The result is compared directly with box, so both are measured from the region's
                // corner and not from the sheet's.
                Box seen = drawnBox(shown, ctf.width, region);
                // A picture with nothing drawn fails here instead of counting as one that stays
                // inside its box.
                ASSERT_FALSE(seen.empty()) << file << " " << name;
                EXPECT_TRUE(seen.left >= box.left && seen.top >= box.top && seen.right <= box.right && seen.bottom <= box.bottom)
                    << file << " " << name << " shows (" << seen.left << ", " << seen.top << ")-(" << seen.right << ", " << seen.bottom
                    << "), past its box (" << box.left << ", " << box.top << ")-(" << box.right << ", " << box.bottom << ")";
                ++regions;
            }
        }
        // A prefix that matches no file would otherwise leave the rule untested.
        EXPECT_GT(regions, 0) << pattern;
    }
    // The shells' pictures, large and small.
    EXPECT_GE(rulesWithBox, 2);
}

TEST(RespackAtlas, EveryTextureShowsItsPictureAndOnlyNamedSheetsStayPlain)
{
    std::vector<std::string> plainNames;
    for (size_t i = 0; i < manifest()["uncompressed"].length(); ++i)
        plainNames.push_back(manifest()["uncompressed"][i].asString());
    int sheets = 0, compressed = 0;
    for (const auto& f : std::filesystem::recursive_directory_iterator(packPath("unpacked/vqResources"))) {
        if (f.path().extension() != ".ctf")
            continue;
        std::string relative = std::filesystem::relative(f.path(), packPath("unpacked/vqResources")).string();
        std::string stem = relative.substr(0, relative.size() - 4);
        std::string previewPath = packPath("preview/" + stem + ".png");
        // Textures without a preview have no drawn picture to compare with, so they are left out
        // of both totals.
        if (!std::filesystem::exists(previewPath))
            continue;
        auto png = packFile("preview/" + stem + ".png");
        std::vector<uint8_t> drawn;
        int w = 0, h = 0;
        std::string error;
        ASSERT_TRUE(runtime::display::ImageCodec::decodeRgba(png.data(), png.size(), drawn, w, h, error)) << relative;
        auto bytes = packFile("unpacked/vqResources/" + relative);
        auto ctf = runtime::gpu::CtfContainer::parse(bytes.data(), bytes.size());
        // The comparisons below read both buffers with one width, so the sizes have to agree
        // first.
        ASSERT_EQ(w, ctf.width) << relative;
        ASSERT_EQ(h, ctf.height) << relative;
        auto shown = runtime::gpu::CtfContainer::levelToRgba(ctf.format, ctf.levels[0]);
        // The manifest's names are matched through Theme::matches, the same function the pack's
        // tools offer, and not by plain equality.
        bool named = std::any_of(plainNames.begin(), plainNames.end(), [&](const std::string& p) {
            return respack::Theme::matches(p, stem);
        });
        if (ctf.format == "bgra") {
            // Plain pixels went through no lossy step, so they must equal the preview byte for
            // byte.
            EXPECT_TRUE(drawn == shown) << relative;
            EXPECT_TRUE(named) << relative << " stays plain pixels: name it in the manifest's \"uncompressed\"";
        } else {
            // The reverse of the rule for plain sheets: a compressed sheet must not be named, so
            // the list can't keep stale entries.
            EXPECT_FALSE(named) << relative;
            // The sheet's list: its atlas file, or the clip document that carries it inside.
            std::string sheetName = std::filesystem::path(stem).filename().string() + ".png", text;
            if (std::filesystem::exists(packPath("unpacked/vqResources/" + stem + ".xml"))) {
                auto xml = packFile("unpacked/vqResources/" + stem + ".xml");
                text.assign(xml.begin(), xml.end());
            }
            // Used when the sheet has no atlas file of its own. Once some clip document in the
            // same folder has supplied the text, the remaining ones are skipped.
            for (const auto& x : std::filesystem::directory_iterator(f.path().parent_path())) {
                if (!text.empty() || !x.path().string().ends_with("-clipData.xml"))
                    continue;
                auto xml = packFile(std::filesystem::relative(x.path(), packPath("")).string());
                std::string doc(xml.begin(), xml.end());
                // The name is escaped before the search because the document holds it as an XML
                // attribute value.
                size_t at = doc.find("<TextureAtlas imagePath=\"" + respack::AtlasWriter::escapeXml(sheetName) + "\"");
                // Cuts from the opening tag up to the closing tag. The piece is not a complete XML
                // document, which is why the regions are picked out by text search below.
                if (at != std::string::npos)
                    text = doc.substr(at, doc.find("</TextureAtlas>", at) - at);
            }
            ASSERT_FALSE(text.empty()) << relative;
            int regions = 0;
            for (size_t at = text.find("<SubTexture "); at != std::string::npos; at = text.find("<SubTexture ", at + 1)) {
                std::string element = text.substr(at, text.find('>', at) - at);
                auto number = [&](const std::string& key) {
                    // The leading space stops a key from matching the end of a longer attribute
                    // name. The offset skips the space, the equals sign and the quote, and
                    // std::stoi stops at the closing quote.
                    size_t from = element.find(" " + key + "=\"") + key.size() + 3;
                    return std::stoi(element.substr(from));
                };
                // 7 is the length of the searched text: a space, "name", an equals sign and a
                // quote.
                size_t nameFrom = element.find(" name=\"") + 7;
                std::string name = element.substr(nameFrom, element.find('"', nameFrom) - nameFrom);
                respack::Fidelity fit = respack::AtlasWriter::fidelity(
                    drawn.data(), shown.data(), w, number("x"), number("y"), number("width"), number("height"));
                EXPECT_TRUE(respack::AtlasWriter::acceptable(fit))
                    << relative << " " << name << ": rms " << fit.rms << ", share " << fit.noticedShare << ", alpha " << fit.worstAlpha;
                ++regions;
            }
            // An atlas text with no regions would otherwise count as a compressed sheet that
            // passed.
            EXPECT_GT(regions, 0) << relative;
            ++compressed;
        }
        ++sheets;
    }
    EXPECT_GT(sheets, 300);
    // Keeps compression the normal case: more than half of the sheets compared must be compressed.
    EXPECT_GT(compressed, sheets / 2);
}

// A plain sheet costs four times the memory of its compressed blocks on a phone's GPU, so a
// sheet is plain for most of its pictures, never for one or two: those go on a small sheet of
// their own, or carry their words on a plate that compresses. Each plain sheet's pictures are
// compressed as they lie (a picture sharing its edge blocks fares no better than in the
// writer's own layout, so none is counted as fine that would not be), each with its words'
// box, and the area of those that do not survive is weighed against the rest.
TEST(RespackAtlas, NoSheetStaysPlainForAFewOfItsPictures)
{
    // The pictures that need plain pixels must cover at least this share of the sheet's.
    constexpr double MIN_PLAIN_SHARE = 0.25;
    // Sheets plain for a few of their pictures when this rule came, each still to be split:
    // a sheet not listed fails, and a listed one that is mended must leave the list.
    const std::set<std::string> known = { "resources/ui/ui_bag", "resources/ui/ui_buzhen", "resources/ui/ui_enyuan",
        "resources/ui/ui_foster", "resources/ui/ui_icon", "resources/ui/ui_mail", "resources/ui/ui_xuezhan_index",
        "resources/ui2/ui2_family_join", "resources/ui2/ui2_family_member" };
    // Collects the listed sheets that still fall short. The loop at the end compares it with
    // known, so a sheet that has been mended, renamed or removed is reported until its entry is
    // taken out.
    std::set<std::string> stillKnown;
    auto captionsText = packFile("preview/captions.json");
    const Value captionSheets = runtime::JSON::parse(std::string(captionsText.begin(), captionsText.end()))["sheets"];
    int plainSheets = 0;
    for (const auto& f : std::filesystem::recursive_directory_iterator(packPath("unpacked/vqResources"))) {
        if (f.path().extension() != ".ctf")
            continue;
        std::string relative = std::filesystem::relative(f.path(), packPath("unpacked/vqResources")).string();
        std::string stem = relative.substr(0, relative.size() - 4);
        if (!std::filesystem::exists(packPath("preview/" + stem + ".png"))
            || !std::filesystem::exists(packPath("unpacked/vqResources/" + stem + ".xml")))
            continue;
        auto bytes = packFile("unpacked/vqResources/" + relative);
        // Only plain sheets are weighed here. The compressed ones are measured in the test above.
        if (runtime::gpu::CtfContainer::parse(bytes.data(), bytes.size()).format != "bgra")
            continue;
        ++plainSheets;
        auto png = packFile("preview/" + stem + ".png");
        std::vector<uint8_t> drawn;
        int w = 0, h = 0;
        std::string error;
        ASSERT_TRUE(runtime::display::ImageCodec::decodeRgba(png.data(), png.size(), drawn, w, h, error)) << relative;
        // Blocks are whole: the sheet grows by clear texels to its next multiple of four.
        const int bw = (w + 3) / 4 * 4, bh = (h + 3) / 4 * 4;
        // Starts as zeros, so the added columns and rows are fully transparent.
        std::vector<uint8_t> padded(size_t(bw) * bh * 4, 0);
        // Copied row by row because the row length changes: with w 30 and bw 32, row 1 starts at
        // byte 120 in the source and at byte 128 in the copy.
        for (int y = 0; y < h; ++y)
            std::copy_n(&drawn[size_t(y) * w * 4], size_t(w) * 4, &padded[size_t(y) * bw * 4]);
        auto blocks = runtime::gpu::CtfContainer::encode(padded.data(), bw, bh, "compressedAlpha", false, false, true);
        auto ctf = runtime::gpu::CtfContainer::parse(blocks.data(), blocks.size());
        auto shown = runtime::gpu::CtfContainer::levelToRgba(ctf.format, ctf.levels[0]);
        // Sheet coordinates stay valid in the padded copy, since the padding is added only on the
        // right and at the bottom. The row width passed on must be bw, not w.
        auto survives = [&](int x, int y, int width, int height) {
            return respack::AtlasWriter::acceptable(respack::AtlasWriter::fidelity(padded.data(), shown.data(), bw, x, y, width, height));
        };
        // A picture's words are judged on their own box too, as the writer judges them.
        std::set<std::string> wordsLost;
        for (size_t i = 0; i < captionSheets.length(); ++i) {
            if (captionSheets[i]["sheet"].asString() != "preview/" + stem + ".png")
                continue;
            const Value& boxes = captionSheets[i]["captions"];
            for (size_t j = 0; j < boxes.length(); ++j) {
                const Value& b = boxes[j];
                // A caption is a list of x, y, width, height and the name of its picture. One
                // caption that does not survive is enough to put that picture among those needing
                // plain pixels.
                if (!survives(b[size_t(0)].toInt32(), b[size_t(1)].toInt32(), b[size_t(2)].toInt32(), b[size_t(3)].toInt32()))
                    wordsLost.insert(b[size_t(4)].asString());
            }
        }
        double all = 0, plain = 0;
        std::string needing;
        for (const auto& [name, box] : subTextures(packFile("unpacked/vqResources/" + stem + ".xml"))) {
            double area = double(box.right - box.left) * (box.bottom - box.top);
            all += area;
            // A picture counts as fine only if its words and its whole box both survive. Small
            // lettering can be spoilt while the average over a large picture still looks good.
            if (!wordsLost.count(name) && survives(box.left, box.top, box.right - box.left, box.bottom - box.top))
                continue;
            plain += area;
            needing += (needing.empty() ? "" : ", ") + name;
        }
        // A share of exactly a quarter is enough: with 10000 texels of pictures, 2500 pass and
        // 2400 do not. A sheet whose pictures have no area also leaves here, as 0 >= 0, so the
        // percentage below does not divide by zero.
        if (plain >= MIN_PLAIN_SHARE * all)
            continue;
        // A listed sheet is noted and let through, so only sheets outside the list reach the
        // failure below.
        if (known.count(stem)) {
            stillKnown.insert(stem);
            continue;
        }
        ADD_FAILURE() << relative << " is plain pixels for " << (needing.empty() ? "none" : needing) << " ("
                      << int(100 * plain / all)
                      << "% of its pictures' area): put them on a small plain sheet of their own and keep the rest compressed";
    }
    EXPECT_GT(plainSheets, 0);
    for (const std::string& stem : known)
        EXPECT_TRUE(stillKnown.count(stem)) << stem << " is no longer plain for a few pictures: take it off the list";
}

// Every clip of the manifest is a clip document the importer can read: its atlas element and
// texture load as an atlas holding each picture with its border, every frame shows every part
// by its index in the object list, and its one scene spans the frames.
TEST_F(RespackLoaderTest, ClipsAreDocumentsWithTheirAtlas)
{
    testing_support::StrictModeScope strict;
    const Value& clips = manifest()["clips"];
    ASSERT_GT(clips.length(), 0u);
    for (size_t i = 0; i < clips.length(); ++i) {
        const Value& entry = clips[i];
        std::string path = entry["path"].asString();
        // A clip can use the texture of another path. Its document still carries the atlas
        // description itself.
        std::string atlasPath = entry.has("atlas") ? entry["atlas"].asString() : path;
        // Defaults to the last part of the path. Without a slash, npos + 1 wraps to 0 and the
        // whole path is the name.
        std::string name = entry.has("name") ? entry["name"].asString() : path.substr(path.rfind('/') + 1);
        std::vector<std::string> images { name }, sprites;
        if (entry.has("images")) {
            // An explicit list replaces the default single picture, so the name put in above has
            // to go first.
            images.clear();
            for (size_t k = 0; k < entry["images"].length(); ++k)
                images.push_back(entry["images"][k].asString());
        }
        for (size_t k = 0; k < entry["sprites"].length(); ++k)
            sprites.push_back(entry["sprites"][k].asString());
        int w = entry.has("size") ? entry["size"][size_t(0)].toInt32() : 100, h = entry.has("size") ? entry["size"][size_t(1)].toInt32() : 100;

        auto bytes = packFile("unpacked/vqResources/" + path + "-clipData.xml");
        auto doc = runtime::xml::XML::parse(std::string(bytes.begin(), bytes.end()));
        auto description = doc->child("atlases").at(0)->child("TextureAtlas").at(0);
        auto texture = engine::textures::Texture::fromCtfData(make<ByteArray>(packFile("unpacked/vqResources/" + atlasPath + ".ctf")), 1, false);
        auto atlas = make<engine::textures::TextureAtlas>(texture, description);
        std::vector<Region> regions;
        for (const auto& image : images)
            regions.push_back({ image, w + 2, h + 2 });
        expectRegions(*atlas, regions, path);
        // Released before the importer below loads the same texture file for itself.
        atlas->dispose();

        auto objects = doc->child("objects").at(0)->child("object");
        const int32_t parts = static_cast<int32_t>(images.size() + sprites.size());
        // Object 0 is the clip, followed by the pictures and then the sprites. Asserting the count
        // first keeps the indexing below in range.
        ASSERT_EQ(objects.length(), 1 + parts) << path;
        EXPECT_EQ(objects.at(0)->attribute("type"), "movie clip") << path;
        for (int32_t k = 1; k <= parts; ++k) {
            bool image = k <= static_cast<int32_t>(images.size());
            EXPECT_EQ(objects.at(k)->attribute("type"), image ? "image" : "sprite") << path;
            // With two pictures and one sprite, objects 1 and 2 take images[0] and images[1], and
            // object 3 takes sprites[3 - 1 - 2], which is sprites[0].
            EXPECT_EQ(objects.at(k)->attribute("name"), image ? images[k - 1] : sprites[k - 1 - images.size()]) << path;
        }
        auto frames = objects.at(0)->child("frames").at(0)->child("frame");
        EXPECT_EQ(frames.length(), entry["frames"].toInt32()) << path;
        for (int32_t f = 0; f < frames.length(); ++f) {
            auto shown = frames.at(f)->child("child");
            ASSERT_EQ(shown.length(), parts) << path << " frame " << f;
            // Child k points to object k + 1 because object 0 is the clip that contains them.
            for (int32_t k = 0; k < parts; ++k)
                EXPECT_EQ(shown.at(k)->attribute("object"), std::to_string(k + 1)) << path;
        }
        auto scene = objects.at(0)->child("scenes").at(0)->child("scene").at(0);
        EXPECT_EQ(scene->attribute("numFrames"), std::to_string(frames.length())) << path;

        // The game's importer makes it a clip: the sprites replaced, each picture without its border.
        vexil::ReplaceMap replace;
        for (const auto& sprite : sprites)
            replace[sprite] = make<engine::display::Sprite>();
        auto clip = vexil::TimelineClipImporter::importFromXMLReplace(
            *doc, { make<ByteArray>(packFile("unpacked/vqResources/" + atlasPath + ".ctf")) }, true, replace);
        EXPECT_EQ(clip->totalFrames(), frames.length()) << path;
        ASSERT_EQ(clip->numChildren(), parts) << path;
        auto picture = clip->getChildAt(0);
        EXPECT_EQ(picture->name(), images[0]) << path;
        // Dividing by the scale undoes whatever the first frame applies, leaving the picture's own
        // size. That is w and not w + 2, since the clip shows it without the border.
        EXPECT_NEAR(picture->width() / picture->scaleX(), w, 0.01) << path;
        EXPECT_NEAR(picture->height() / picture->scaleY(), h, 0.01) << path;
        // Compares pointers: the clip must contain the very sprites passed in, placed after the
        // pictures and in the manifest's order.
        for (size_t k = 0; k < sprites.size(); ++k)
            EXPECT_EQ(clip->getChildAt(static_cast<int32_t>(images.size() + k)).get(), replace[sprites[k]].get()) << path;
        clip->dispose();
    }
}

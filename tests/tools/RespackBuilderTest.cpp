// The builder on small manifests: its faults, where it writes, and pattern expansion.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "ClipWriter.h"
#include "PackBuilder.h"
#include "PackFixture.h"
#include "runtime/JSON.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/gpu/CtfContainer.h"
#include "support/TempDir.h"

using pack_test::Box;
using respack::BuildError;
using respack::PackBuilder;
using runtime::Value;

namespace {

// A minimal manifest with one of everything, in a temporary folder.
struct SmallPack {
    // Each SmallPack has its own folder, so a test may change files and manifest without touching
    // another's.
    testing_support::TempDir dir;
    Value manifest;

    SmallPack()
    {
        // The fault cases below change this manifest by position and name (r1, t_a, c/hit, T), so
        // a new entry belongs at the end of its list. Table T is read from dat/T.json in the same
        // folder. Its record a has the icon.texture field the item rule reads, while b has none
        // and is the record listed as compressed.
        manifest = runtime::JSON::parse(R"({
          "resourceFolder": "vqResources", "archive": "vqResources.zip", "appConfig": {"cid": "1"},
          "tables": [{"name": "T", "source": "dat/T.json", "compressed": ["b"]}],
          "atlases": [{"name": "ui_a", "size": [8, 8], "regions": ["r1", "r2"]},
                      {"name": "E", "regions": [{"name": "e", "size": [4, 4]}], "embed": {"xml": "E_xml", "ctf": "E_ctf"}}],
          "itemTextures": [{"table": "T", "field": "icon.texture", "atlas": "T/T_{id}", "size": [6, 6]}],
          "clips": [{"path": "c/hit", "frames": 3, "motion": "grow", "size": [10, 8], "sprites": ["rw01"]}],
          "fonts": [{"face": "F", "size": 12, "chars": "ab"}],
          "sounds": [{"path": "s/a.mp3", "tone": 0, "ms": 50}]})");
        // The face comes from the pack's own manifest, so these tests need the font file that the
        // real build uses.
        manifest.set("fontFile", pack_test::manifest()["fontFile"]);
        testing_support::TempDir::write(dir / "dat/T.json", R"({"a": {"icon": {"texture": "t_a"}}, "b": {"n": 1}})");
    }

    std::string path() { return dir / "manifest.json"; }

    // Writes the manifest out on each call, so changes made to it in memory, or to files in the
    // folder, count up to this point. The result is held in memory as contents by path; putting it
    // on disk is left to PackBuilder::write.
    respack::PackFiles build()
    {
        testing_support::TempDir::write(path(), runtime::JSON::stringify(manifest));
        return PackBuilder::build(path());
    }

    // The build's error message; empty when it succeeded.
    std::string fault()
    {
        // Only a BuildError becomes a message. An exception of another type passes through and
        // fails the test, so a case below also proves that the fault is reported as a BuildError.
        try {
            build();
        } catch (const BuildError& e) {
            return e.what();
        }
        return "";
    }
};

Value json(const char* text)
{
    return runtime::JSON::parse(text);
}

}

TEST(RespackBuilder, SmallManifestBuildsEveryKindOfFile)
{
    SmallPack pack;
    auto files = pack.build();
    // One path or more for each kind of entry, each following from a name in the manifest: the
    // item atlas T/T_{id} becomes T/T_a for record a, the clip c/hit gives both hit-clipData.xml
    // and hit.ctf, and the embedded texture is filed under its identifier E_ctf, not under the
    // atlas's name E.
    for (const char* path : { "app/vqResources.zip", "app/appConfig.json", "unpacked/vqResources/dat/T.dat",
             "unpacked/vqResources/resources/ui/ui_a.xml", "unpacked/vqResources/resources/ui/ui_a.ctf",
             "unpacked/vqResources/texture/T/T_a.ctf", "unpacked/vqResources/s/a.mp3", "embedded/data/E_ctf.bin",
             "unpacked/vqResources/c/hit-clipData.xml", "unpacked/vqResources/c/hit.ctf",
             "embedded/EmbeddedPack.cpp", "server/version.json", "preview/fonts/F.png" })
        EXPECT_TRUE(files.count(path)) << path;
}

TEST(RespackBuilder, FaultsStopTheBuildNamingTheEntry)
{
    // A case changes a fresh pack before it is built. Each expected part must occur somewhere in
    // the message, in no set order, so the wording around the parts may change freely.
    struct Case {
        const char* what;
        std::function<void(SmallPack&)> change;
        std::vector<const char*> expected; // parts of the message
    };
    // Each case breaks one rule, so the numbers are chosen with care. The pattern r{1,2} yields a
    // second r1. Regions of 4000 pass the 4096 limit that 5000 fails, so five of them fail only at
    // packing. The content box [4, 0, 8, 10] ends at 4 + 8 = 12 in a region 10 wide. Item content
    // 3 wide in a texture of 6 leaves 3 pixels, which two equal sides cannot share.
    // T/{name}/../../../x becomes T/t_a/../../../x, one level above its folder.
    const std::vector<Case> cases = {
        { "atlas name leaving its folder", [](SmallPack& p) { p.manifest["atlases"][size_t(0)].set("name", "../ui_evil"); }, { "../ui_evil", "escapes" } },
        { "absolute atlas path", [](SmallPack& p) { p.manifest["atlases"][size_t(0)].set("path", "/etc/ui_a"); }, { "/etc/ui_a", "absolute" } },
        { "backslash in a sound path", [](SmallPack& p) { p.manifest["sounds"][size_t(0)].set("path", "s\\..\\a.mp3"); }, { "s\\..\\a.mp3", "backslash" } },
        { "table source leaving the folder", [](SmallPack& p) { p.manifest["tables"][size_t(0)].set("source", "../../etc/passwd"); }, { "table \"T\"", "escapes" } },
        { "table name that is no file name", [](SmallPack& p) { p.manifest["tables"][size_t(0)].set("name", "../T"); }, { "../T" } },
        { "item atlas built from a record's texture name", [](SmallPack& p) { p.manifest["itemTextures"][size_t(0)].set("atlas", "T/{name}/../../../x"); }, { "record a", "escapes" } },
        { "region named twice", [](SmallPack& p) { p.manifest["atlases"][size_t(0)].set("regions", json(R"(["r1", "r{1,2}"])")); }, { "ui_a", "\"r1\"", "twice" } },
        { "region over 4096", [](SmallPack& p) { p.manifest["atlases"][size_t(0)].set("regions", json(R"([{"name": "big", "size": [5000, 10]}])")); }, { "ui_a", "\"big\"", "5000x10" } },
        { "regions that fit no sheet", [](SmallPack& p) { p.manifest["atlases"][size_t(0)].set("regions", json(R"([{"name": "q{1..5}", "size": [4000, 4000]}])")); }, { "ui_a", "do not fit" } },
        { "grid outside its region", [](SmallPack& p) { p.manifest["atlases"][size_t(0)].set("regions", json(R"([{"name": "g", "size": [10, 10], "grid": [5, 5, 10, 2]}])")); }, { "\"g\"", "grid" } },
        { "region content outside its region", [](SmallPack& p) { p.manifest["atlases"][size_t(0)].set("regions", json(R"([{"name": "c", "size": [10, 10], "content": [4, 0, 8, 10]}])")); }, { "\"c\"", "content box" } },
        { "region content of two numbers", [](SmallPack& p) { p.manifest["atlases"][size_t(0)].set("regions", json(R"([{"name": "c", "size": [10, 10], "content": [8, 8]}])")); }, { "\"c\" content", "4 whole numbers" } },
        { "table source that is a list", [](SmallPack& p) { testing_support::TempDir::write(p.dir / "dat/T.json", "[1, 2]"); }, { "table \"T\"", "not a JSON object" } },
        { "table source that is not JSON", [](SmallPack& p) { testing_support::TempDir::write(p.dir / "dat/T.json", "{\"a\": "); }, { "table \"T\"" } },
        { "compressed record the table lacks", [](SmallPack& p) { p.manifest["tables"][size_t(0)].set("compressed", json(R"(["zz"])")); }, { "table \"T\"", "zz" } },
        { "glyph the face lacks", [](SmallPack& p) { p.manifest["fonts"][size_t(0)].set("chars", "a\xF4\x8F\xBF\xBD"); }, { "font \"F\"", "U+10FFFD" } },
        { "embedded name that is no identifier", [](SmallPack& p) { p.manifest["atlases"][size_t(1)].set("embed", json(R"({"xml": "a-b", "ctf": "E_ctf"})")); }, { "\"a-b\"" } },
        { "file written twice", [](SmallPack& p) { p.manifest["sounds"].push(json(R"({"path": "s/a.mp3", "tone": 0, "ms": 50})")); }, { "s/a.mp3", "twice" } },
        { "list that is no list", [](SmallPack& p) { p.manifest.set("atlases", json(R"({"name": "ui_a"})")); }, { "atlases", "list" } },
        { "clip of an unknown motion", [](SmallPack& p) { p.manifest["clips"][size_t(0)].set("motion", "bounce"); }, { "clip \"c/hit\"", "bounce" } },
        { "clip without frames", [](SmallPack& p) { p.manifest["clips"][size_t(0)].set("frames", 0); }, { "clip \"c/hit\"", "frames" } },
        { "clip leaving its folder", [](SmallPack& p) { p.manifest["clips"][size_t(0)].set("path", "../hit"); }, { "../hit", "escapes" } },
        { "clip atlas leaving its folder", [](SmallPack& p) { p.manifest["clips"][size_t(0)].set("atlas", "/tmp/hit"); }, { "/tmp/hit", "absolute" } },
        { "clip part named twice", [](SmallPack& p) { p.manifest["clips"][size_t(0)].set("sprites", json(R"(["hit"])")); }, { "clip \"c/hit\"", "twice" } },
        { "clip picture of no size", [](SmallPack& p) { p.manifest["clips"][size_t(0)].set("size", json("[0, 8]")); }, { "clip \"c/hit\"", "sides" } },
        { "clip without pictures", [](SmallPack& p) { p.manifest["clips"][size_t(0)].set("images", json("[]")); }, { "clip \"c/hit\"", "no pictures" } },
        { "clip origin of one number", [](SmallPack& p) { p.manifest["clips"][size_t(0)].set("origin", json("[5]")); }, { "clip \"c/hit\"", "origin" } },
        { "clip and atlas writing one file", [](SmallPack& p) { p.manifest["clips"].push(json(R"({"path": "c/hit", "frames": 1})")); }, { "c/hit", "twice" } },
        { "item region list that is no list", [](SmallPack& p) { p.manifest["itemTextures"][size_t(0)].set("regions", "x"); }, { "item textures of T", "regions" } },
        { "item content larger than its texture", [](SmallPack& p) { p.manifest["itemTextures"][size_t(0)].set("content", json("[8, 4]")); }, { "item textures of T", "content 8x4", "6x6" } },
        { "item content off the texture's centre", [](SmallPack& p) { p.manifest["itemTextures"][size_t(0)].set("content", json("[3, 4]")); }, { "item textures of T", "content 3x4", "even margin" } },
        { "item content of no pixels", [](SmallPack& p) { p.manifest["itemTextures"][size_t(0)].set("content", json("[0, 0]")); }, { "item textures of T", "content 0x0" } },
        { "item content of one number", [](SmallPack& p) { p.manifest["itemTextures"][size_t(0)].set("content", json("[4]")); }, { "item textures of T icon.texture content", "2 whole numbers" } },
        { "item region drawn in two content boxes",
            [](SmallPack& p) {
                // Goes through text to get a separate rule: a plain copy of a Value shares its
                // object, and setting the content would then change the first rule too. Both rules
                // now draw region t_a of the same atlas, one filling the texture and one in a 4x4
                // box.
                Value twin = runtime::JSON::parse(runtime::JSON::stringify(p.manifest["itemTextures"][size_t(0)]));
                twin.set("content", json("[4, 4]"));
                p.manifest["itemTextures"].push(twin);
            },
            { "record a", "\"t_a\"", "two content boxes" } },
        { "item region of an unknown placeholder", [](SmallPack& p) { p.manifest["itemTextures"][size_t(0)].set("regions", json(R"(["{zz}"])")); }, { "item textures of T", "{zz}" } },
        { "item picture of an unknown kind", [](SmallPack& p) { p.manifest["itemTextures"][size_t(0)].set("kind", "knob"); }, { "item textures of T", "knob" } },
        { "item picture's words the record lacks", [](SmallPack& p) { p.manifest["itemTextures"][size_t(0)].set("caption", "name"); }, { "record a", "\"name\"" } },
        { "one picture naming two records",
            [](SmallPack& p) {
                // With no {id} in the atlas name, both records lead to the same atlas, and both
                // name the texture t. The caption comes from each record's name, so one picture
                // would have to carry two different words, and the message must show both.
                p.manifest["itemTextures"][size_t(0)].set("atlas", "T/T_all");
                p.manifest["itemTextures"][size_t(0)].set("caption", "name");
                testing_support::TempDir::write(p.dir / "dat/T.json",
                    R"({"a": {"name": "甲", "icon": {"texture": "t"}}, "b": {"name": "乙", "icon": {"texture": "t"}}})");
            },
            { "\"t\"", "甲", "乙" } },
        { "missing face file", [](SmallPack& p) { p.manifest.set("fontFile", "/nonexistent/face.ttf"); }, { "fontFile" } },
        { "kind row of an unknown kind", [](SmallPack& p) { p.manifest.set("art", json(R"({"kinds": [["btn*", "knob"]]})")); }, { "btn*", "knob" } },
        { "kind row that is no pair", [](SmallPack& p) { p.manifest.set("art", json(R"({"kinds": [["btn*"]]})")); }, { "kinds row 0" } },
        { "override of an unknown kind", [](SmallPack& p) { p.manifest.set("art", json(R"({"overrides": {"r1": "knob"}})")); }, { "\"r1\"", "knob" } },
        { "caption that is no text", [](SmallPack& p) { p.manifest.set("art", json(R"({"captions": {"r1": 3}})")); }, { "captions", "\"r1\"" } },
        { "palette colour that is no colour", [](SmallPack& p) { p.manifest.set("art", json(R"({"palette": {"panel": "blue"}})")); }, { "palette panel" } },
        { "palette colour the theme lacks", [](SmallPack& p) { p.manifest.set("art", json(R"({"palette": {"sky": "#000000"}})")); }, { "\"sky\"" } },
        { "labels flag that is no flag", [](SmallPack& p) { p.manifest.set("art", json(R"({"labels": "yes"})")); }, { "labels" } },
    };
    // A new pack for each case keeps one change from reaching the next. The checks are EXPECTs, so
    // a failing case does not hide those after it, and c.what tells which one failed.
    for (const Case& c : cases) {
        SmallPack pack;
        c.change(pack);
        std::string message = pack.fault();
        EXPECT_FALSE(message.empty()) << c.what << ": the build went through";
        for (const char* part : c.expected)
            EXPECT_NE(message.find(part), std::string::npos) << c.what << ": \"" << message << "\" lacks " << part;
    }
}

TEST(RespackBuilder, PartsBesideTheManifestAddToItsLists)
{
    SmallPack pack;
    // Parts lie in manifest.d beside the manifest. This one adds to a list (sounds) and to an
    // object keyed by name (sets), where the base manifest has no sets at all.
    testing_support::TempDir::write(pack.dir / "manifest.d/b.json",
        R"({"sounds": [{"path": "s/b.mp3", "tone": 1, "ms": 50}], "sets": {"S": ["r1"]}})");
    testing_support::TempDir::write(pack.dir / "manifest.d/a.json",
        R"({"atlases": [{"name": "ui_part", "size": [8, 8], "regions": ["p"]}]})");
    // This text is no JSON, and a part that cannot be parsed stops the build, as the "{" case
    // below shows. The build going through therefore proves that the file was passed over.
    testing_support::TempDir::write(pack.dir / "manifest.d/notes.txt", "not a part");
    auto files = pack.build();
    EXPECT_TRUE(files.count("unpacked/vqResources/s/b.mp3"));
    EXPECT_TRUE(files.count("unpacked/vqResources/resources/ui/ui_part.xml"));

    // A part may add entries to lists and captions, but may not give a single value such as
    // archive, nor a palette. What it adds is held to the same rules as the manifest's own
    // entries: the sound s/a.mp3 is already in the small manifest and so counts as written twice.
    const struct {
        const char* text;
        const char* expected;
    } faults[] = {
        { "[1]", "not a JSON object" },
        { R"({"archive": "x.zip"})", "\"archive\" cannot be added" },
        { R"({"clips": {"path": "c/x"}})", "clips must be a list" },
        { R"({"sounds": [{"path": "s/a.mp3", "tone": 0, "ms": 50}]})", "twice" },
        { "{", "manifest part z.json" },
        { R"({"art": {"captions": {"denglu": "x"}}})", "\"denglu\" is named twice" },
        { R"({"art": {"palette": {"panel": "#000000"}}})", "art \"palette\" cannot be added" },
    };
    for (const auto& f : faults) {
        SmallPack bad;
        // Sets the caption that the "denglu" part names again. Without it in the base manifest
        // that part would be a plain addition and no fault.
        bad.manifest.set("art", json(R"({"captions": {"denglu": "登录"}})"));
        testing_support::TempDir::write(bad.dir / "manifest.d/z.json", f.text);
        std::string message = bad.fault();
        EXPECT_NE(message.find(f.expected), std::string::npos) << f.text << ": \"" << message << "\"";
    }
}

TEST(RespackBuilder, WritesOnlyChangedFilesAndOnlyBelowTheOutputFolder)
{
    SmallPack pack;
    auto files = pack.build();
    testing_support::TempDir out;
    // write() returns how many files it changed on disk. Into an empty folder that is all of them;
    // the second call finds equal contents and returns 0.
    EXPECT_EQ(PackBuilder::write(files, out.path()), files.size());
    EXPECT_EQ(PackBuilder::write(files, out.path()), 0u);
    files["app/appConfig.json"] = { '{', '}' };
    EXPECT_EQ(PackBuilder::write(files, out.path()), 1u);
    // A file the manifest no longer lists goes; files beside the pack's folders stay.
    testing_support::TempDir::write(out / "unpacked/vqResources/old.dat", "x");
    testing_support::TempDir::write(out / "notes.txt", "mine");
    // The contents are the same as before, so the 1 counts the removal of old.dat. It lies in one
    // of the pack's folders but is not in the list, while notes.txt lies beside those folders and
    // is left alone.
    EXPECT_EQ(PackBuilder::write(files, out.path()), 1u);
    EXPECT_FALSE(std::filesystem::exists(out / "unpacked/vqResources/old.dat"));
    EXPECT_TRUE(std::filesystem::exists(out / "notes.txt"));
    // Runs after several writes, and looks through all subfolders for names holding ".tmp", so
    // that no half-finished file stays beside the real ones.
    for (const auto& f : std::filesystem::recursive_directory_iterator(out.path()))
        EXPECT_EQ(f.path().filename().string().find(".tmp"), std::string::npos) << "left behind: " << f.path();

    // A folder respack did not make is never swept.
    testing_support::TempDir foreign;
    // The same position as old.dat above, inside unpacked and not in the list. The difference is
    // that nothing was written to this folder before, so the sweep must not run on the first
    // write.
    testing_support::TempDir::write(foreign / "unpacked/keep.txt", "x");
    PackBuilder::write(files, foreign.path());
    EXPECT_TRUE(std::filesystem::exists(foreign / "unpacked/keep.txt"));

    // A link inside the folder that leads out is not followed.
    testing_support::TempDir elsewhere;
    std::filesystem::create_directory_symlink(elsewhere.path(), out / "link");
    // The path itself has no ".." and looks as if it lay below the folder; only following the link
    // shows that it ends up elsewhere. The write must refuse before it creates anything there.
    EXPECT_THROW(PackBuilder::write({ { "link/x.bin", { 1 } } }, out.path()), BuildError);
    EXPECT_FALSE(std::filesystem::exists(elsewhere / "x.bin"));
    // Here the output folder is out/sub, so "../x.bin" would land in out itself, which is where
    // the next line looks for it.
    EXPECT_THROW(PackBuilder::write({ { "../x.bin", { 1 } } }, out / "sub"), BuildError);
    EXPECT_FALSE(std::filesystem::exists(out / "x.bin"));
}

TEST(RespackBuilder, PatternsExpandLeftToRight)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(PackBuilder::expand("plain"), V { "plain" });
    // Both ends of a range are included. The extra parentheses are for the macro: the preprocessor
    // does not treat braces as grouping and would split the list at its commas.
    EXPECT_EQ(PackBuilder::expand("a_{1..3}"), (V { "a_1", "a_2", "a_3" }));
    // The leftmost group varies slowest, and an empty choice adds nothing: first "" with 0 and -,
    // then hei_ with 0 and -. Callers that rely on the order of regions depend on this.
    EXPECT_EQ(PackBuilder::expand("{,hei_}{0,-}"), (V { "0", "-", "hei_0", "hei_-" }));
    EXPECT_EQ(PackBuilder::expand("b{1,2}{,_down}"), (V { "b1", "b1_down", "b2", "b2_down" }));
    EXPECT_THROW(PackBuilder::expand("a_{1..3"), BuildError);
    // Would give 100 * 100 * 100 = 1,000,000 names, which expand() refuses instead of building the
    // list.
    EXPECT_THROW(PackBuilder::expand("{1..100}{1..100}{1..100}"), BuildError);
}

// An item rule's region patterns give each record's atlas more names than its texture name.
TEST(RespackBuilder, ItemRulesNameRegionsByPattern)
{
    SmallPack pack;
    // {name} stands for the record's texture name and {id} for its key, so record a gets t_a and
    // T_a_icon. Listing {name} keeps the usual region beside the new one.
    pack.manifest["itemTextures"][size_t(0)].set("regions", json(R"(["{name}", "T_{id}_icon"])"));
    auto files = pack.build();
    auto& xml = files["unpacked/vqResources/texture/T/T_a.xml"];
    std::string text(xml.begin(), xml.end());
    EXPECT_NE(text.find("name=\"t_a\""), std::string::npos) << text;
    EXPECT_NE(text.find("name=\"T_a_icon\""), std::string::npos) << text;
}

// Art that stands inside a larger texture: the placeholder picture fills the rule's content box
// at the region's centre, and the margin stays clear in the drawn sheet and in the texture the
// client loads, so a page that lays the texture out for the real art shows no more than it.
TEST(RespackBuilder, ItemPicturesStandInTheirContentBoxWithAClearMargin)
{
    // The box follows from the two sizes, relative to the region: (41 - 17) / 2 = 12 and 12 + 17 =
    // 29; for the pill (30 - 16) / 2 = 7 across and (40 - 8) / 2 = 16 down. A new case needs
    // differences that are even on both axes, or the build refuses it.
    const struct {
        const char* what;
        const char* size;
        const char* content; // nullptr: none
        Box box;
    } cases[] = {
        { "a disc in the middle of a large square", "[41, 41]", "[17, 17]", { 12, 12, 29, 29 } },
        { "a pill in a wide box of a tall region", "[30, 40]", "[16, 8]", { 7, 16, 23, 24 } },
        { "a box as large as the region", "[20, 20]", "[20, 20]", { 0, 0, 20, 20 } },
        { "no box: the picture fills the region", "[20, 20]", nullptr, { 0, 0, 20, 20 } },
    };
    for (const auto& c : cases) {
        SmallPack pack;
        // The copy shares its object with the manifest, so the settings below reach the file that
        // build() writes, without being put back into the list.
        Value rule = pack.manifest["itemTextures"][size_t(0)];
        rule.set("size", json(c.size));
        if (c.content)
            rule.set("content", json(c.content));
        auto files = pack.build();
        // The packer chooses where the region lies in the sheet, so its place is read from the
        // atlas document. at() throws when t_a is missing, which ends the test there.
        auto region = pack_test::subTextures(files["unpacked/vqResources/texture/T/T_a.xml"]).at("t_a");
        const auto& png = files["preview/texture/T/T_a.png"];
        std::vector<uint8_t> drawn;
        int w = 0, h = 0;
        std::string error;
        ASSERT_TRUE(runtime::display::ImageCodec::decodeRgba(png.data(), png.size(), drawn, w, h, error)) << c.what << error;
        const auto& bytes = files["unpacked/vqResources/texture/T/T_a.ctf"];
        auto ctf = runtime::gpu::CtfContainer::parse(bytes.data(), bytes.size());
        // The region's coordinates and the row length w are used for both pictures, so the texture
        // must be as wide as the preview. An ASSERT, because with another width the scan below
        // would read the wrong pixels.
        ASSERT_EQ(ctf.width, w) << c.what;
        // Decodes the largest level back to RGBA, so the margin is checked after texture
        // compression as well, which could spread colour into clear pixels.
        auto shown = runtime::gpu::CtfContainer::levelToRgba(ctf.format, ctf.levels[0]);
        EXPECT_EQ(region.right - region.left, json(c.size)[size_t(0)].toInt32()) << c.what << ": the texture keeps its size";
        for (const auto* pixels : { &drawn, &shown }) {
            const char* which = pixels == &drawn ? "drawn" : "shown";
            // drawnBox() gives a box relative to the region, as the expected one is, so the two
            // compare directly wherever the region was packed.
            Box seen = pack_test::drawnBox(*pixels, w, region);
            ASSERT_FALSE(seen.empty()) << c.what << " " << which << ": nothing drawn";
            // Inside the box, and reaching within a pixel of each of its sides (the disc's
            // anti-aliased rim may leave the outermost row clear).
            EXPECT_GE(seen.left, c.box.left) << c.what << " " << which;
            EXPECT_GE(seen.top, c.box.top) << c.what << " " << which;
            EXPECT_LE(seen.right, c.box.right) << c.what << " " << which;
            EXPECT_LE(seen.bottom, c.box.bottom) << c.what << " " << which;
            // For the disc's box from 12 to 29, the left side may be 12 or 13 and the right 28 or
            // 29. Without these lower bounds on its extent, a picture drawn far too small would
            // pass.
            EXPECT_LE(seen.left, c.box.left + 1) << c.what << " " << which;
            EXPECT_LE(seen.top, c.box.top + 1) << c.what << " " << which;
            EXPECT_GE(seen.right, c.box.right - 1) << c.what << " " << which;
            EXPECT_GE(seen.bottom, c.box.bottom - 1) << c.what << " " << which;
        }
    }
}

// Each motion moves the pictures about their centre, the clip's origin; sprites stand at the
// origin and move with them; an identity transform and a full alpha are left out.
TEST(RespackClip, MotionsPoseThePartsFrameByFrame)
{
    // The picture is 10 by 8, so centring it on the origin gives tx -5 and ty -4. Growing over
    // three frames scales by 0.5, 1 and 1.5, and the offset scales too: -2.5, -5, -7.5. A half
    // turn has a and d at -1 and moves the corner to 5, 4. With the origin at 20, -300 the first
    // grown frame has 20 - 2.5 = 17.5 and -300 - 2 = -302. The fade lists no alpha for its first
    // frame, where it is full.
    struct Case {
        const char* motion;
        std::vector<std::string> expected; // in order in the document
        double originX = 0, originY = 0;
    } cases[] = {
        { "still",
            { R"(<child object="1" name="hit"><transform a="1" b="0" c="0" d="1" tx="-5" ty="-4"/></child>)",
                R"(<child object="2" name="rw01"></child>)" } },
        { "grow",
            { R"(name="hit"><transform a="0.5" b="0" c="0" d="0.5" tx="-2.5" ty="-2"/>)",
                R"(name="hit"><transform a="1" b="0" c="0" d="1" tx="-5" ty="-4"/>)",
                R"(name="hit"><transform a="1.5" b="0" c="0" d="1.5" tx="-7.5" ty="-6"/>)",
                R"(name="rw01"><transform a="1.5" b="0" c="0" d="1.5" tx="0" ty="0"/>)" } },
        { "slide", { R"(tx="-5" ty="-4")", R"(tx="0" ty="-4")", R"(tx="5" ty="-4")" } },
        { "fade", { R"(name="hit"><alpha>0.5</alpha>)", R"(name="hit"><alpha>0</alpha>)" } },
        { "turn", { R"(name="hit"><transform a="-1" b="0" c="0" d="-1" tx="5" ty="4"/>)" } },
        // Moved away from the origin, pictures and placeholders alike.
        { "grow",
            { R"(name="hit"><transform a="0.5" b="0" c="0" d="0.5" tx="17.5" ty="-302"/>)",
                R"(name="rw01"><transform a="1.5" b="0" c="0" d="1.5" tx="20" ty="-300"/>)" },
            20, -300 },
    };
    for (const Case& c : cases) {
        // Filled by position, so the order of the fields matters: name, frame count, motion,
        // picture width and height, frame rate, pictures, sprites, origin. Pictures are numbered
        // before sprites, which makes hit object 1 and rw01 object 2.
        respack::ClipSpec spec { "hit", 3, c.motion, 10, 8, 12, { "hit" }, { "rw01" }, c.originX, c.originY };
        std::string xml = respack::ClipWriter::document(spec, "<?xml version=\"1.0\"?>\n<TextureAtlas imagePath=\"hit.png\"/>\n");
        size_t at = 0;
        for (const auto& part : c.expected) {
            size_t found = xml.find(part, at);
            // Each search starts where the last match ended, so the parts must occur in frame
            // order and not merely somewhere. An ASSERT, since moving on from npos would give a
            // meaningless start.
            ASSERT_NE(found, std::string::npos) << c.motion << ": " << part << " after " << at << " in\n" << xml;
            at = found + part.size();
        }
        // The atlas document goes in without its XML declaration, which is allowed only at the
        // very start of a document and would make the clip's XML malformed in the middle.
        EXPECT_NE(xml.find("<clip frameRate=\"12\">\n  <atlases>\n<TextureAtlas imagePath=\"hit.png\"/>\n  </atlases>"), std::string::npos) << xml;
        EXPECT_NE(xml.find("<scene name=\"hit\" numFrames=\"3\"/>"), std::string::npos);
        EXPECT_NE(xml.find("<object type=\"sprite\" name=\"rw01\"><children/></object>"), std::string::npos);
    }
    // Fixes both the names and their order, so a motion added to the writer must be added here,
    // preferably with a case above that traces its transforms.
    EXPECT_EQ(respack::ClipWriter::motions(), (std::vector<std::string> { "still", "slide", "grow", "fade", "turn" }));
}

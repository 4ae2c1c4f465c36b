// The general bitmap fonts draw every character the game's texts use: the text table and the
// other texts of the code, the fixture world's replies and the data tables' records. A
// character they lack is dropped from the line on screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GlyphRenderer.h"
#include "PackBuilder.h"
#include "PackFixture.h"
#include "runtime/JSON.h"
#include "runtime/xml/XML.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void addNonAscii(std::string_view utf8, std::set<uint32_t>& out)
{
    for (uint32_t c : respack::GlyphRenderer::decodeUtf8(utf8)) {
        if (c >= 0x80)
            out.insert(c);
    }
}

// The contents of a C++ file's string literals (raw ones included); comments are skipped.
std::string literalsOf(const std::string& code)
{
    std::string out;
    size_t i = 0;
    while (i < code.size()) {
        if (code.compare(i, 2, "//") == 0) {
            i = code.find('\n', i);
        } else if (code.compare(i, 2, "/*") == 0) {
            i = code.find("*/", i + 2);
            i = i == std::string::npos ? i : i + 2;
        } else if (code.compare(i, 2, "R\"") == 0) {
            size_t open = code.find('(', i + 2);
            if (open == std::string::npos)
                break;
            std::string close = ")" + code.substr(i + 2, open - i - 2) + "\"";
            size_t end = code.find(close, open + 1);
            out += code.substr(open + 1, end == std::string::npos ? std::string::npos : end - open - 1);
            i = end == std::string::npos ? end : end + close.size();
        } else if (code[i] == '"' || code[i] == '\'') {
            char quote = code[i++];
            while (i < code.size() && code[i] != quote && code[i] != '\n') {
                if (code[i] == '\\')
                    ++i;
                else
                    out += code[i];
                ++i;
            }
            ++i;
        } else {
            ++i;
        }
        if (i == std::string::npos)
            break;
    }
    return out;
}

std::set<uint32_t> charactersOfTheTexts()
{
    std::set<uint32_t> out;
    for (const auto& entry : fs::recursive_directory_iterator(testing_support::sourcePath("src"))) {
        std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h"))
            addNonAscii(literalsOf(readText(entry.path())), out);
    }
    for (const char* folder : { "fixtures/server", "fixtures/respack/dat" }) {
        for (const auto& entry : fs::recursive_directory_iterator(testing_support::sourcePath(folder))) {
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                addNonAscii(readText(entry.path()), out);
        }
    }
    return out;
}

// The characters of a built font, by its descriptor's char ids.
std::set<uint32_t> charactersOfFont(const std::string& face)
{
    std::vector<uint8_t> bytes = pack_test::packFile("embedded/data/" + face + "_FontXML.bin");
    std::string xml(bytes.begin(), bytes.end());
    std::set<uint32_t> out;
    for (size_t at = xml.find("<char id=\""); at != std::string::npos; at = xml.find("<char id=\"", at + 1))
        out.insert(static_cast<uint32_t>(std::stoul(xml.substr(at + 10))));
    return out;
}

std::string utf8(uint32_t c)
{
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | c >> 6);
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | c >> 12);
        s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | c >> 18);
        s += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

}

TEST(FontCoverage, TheGeneralFontsHoldEveryCharacterOfTheGamesTexts)
{
    std::set<uint32_t> used = charactersOfTheTexts();
    ASSERT_TRUE(used.count(0x5355)) << "the scan finds the texts (单 is in the text table)";
    // What the face itself cannot draw (a player's emoji) no bitmap font can hold.
    respack::GlyphRenderer face(pack_test::manifest()["fontFile"].asString());
    for (const char* font : { "CommonFont", "LabelFont" }) {
        std::set<uint32_t> held = charactersOfFont(font);
        std::string missing;
        for (uint32_t c : used) {
            if (!held.count(c) && face.hasGlyph(c))
                missing += utf8(c);
        }
        EXPECT_EQ(missing, "") << font << " lacks these characters of the game's texts (add them to fixtures/respack/fonts/texts.txt)";
    }
}

TEST(FontCoverage, TheScanReadsStringLiteralsNotComments)
{
    std::string code = "// 注释\nauto a = \"甲\\\"乙\"; /* 丙 */ char b = '丁'; auto c = R\"x(戊\"己)x\";\n";
    std::set<uint32_t> found;
    addNonAscii(literalsOf(code), found);
    std::string text;
    for (uint32_t c : found)
        text += utf8(c);
    std::set<uint32_t> expected;
    addNonAscii("甲乙丁戊己", expected);
    EXPECT_EQ(found, expected) << text;
}

// A font's characters may come from a file beside the manifest; its line breaks only lay it
// out, and a path out of the manifest's folder is refused.
TEST(FontCoverage, AFontTakesTheCharactersOfItsCharsFile)
{
    auto build = [](const std::string& charsFile) {
        testing_support::TempDir dir;
        runtime::Value manifest = runtime::JSON::parse(R"({"resourceFolder": "vqResources", "archive": "vqResources.zip", "appConfig": {},
            "fonts": [{"face": "F", "size": 12, "chars": "a", "charsFile": ")" + charsFile + R"(", "embed": {"xml": "F_xml", "ctf": "F_ctf"}}]})");
        manifest.set("fontFile", pack_test::manifest()["fontFile"]);
        testing_support::TempDir::write(dir / "manifest.json", runtime::JSON::stringify(manifest));
        testing_support::TempDir::write(dir / "fonts/t.txt", "单双\n胜\r\n");
        auto files = respack::PackBuilder::build(dir / "manifest.json");
        return std::string(files["embedded/data/F_xml.bin"].begin(), files["embedded/data/F_xml.bin"].end());
    };
    std::string xml = build("fonts/t.txt");
    for (uint32_t c : { 0x61u, 0x5355u, 0x53CCu, 0x80DCu })
        EXPECT_NE(xml.find("<char id=\"" + std::to_string(c) + "\""), std::string::npos) << c;
    EXPECT_EQ(xml.find("<char id=\"10\""), std::string::npos);
    EXPECT_EQ(xml.find("<char id=\"13\""), std::string::npos);
    EXPECT_THROW(build("../t.txt"), respack::BuildError);
    EXPECT_THROW(build("fonts/none.txt"), respack::BuildError);
}

// Every bitmap font of the pack has a line as high as its size: the pages give a text of a
// size a field a few units taller (a 36-pixel title, 40 units), and a taller line pushed the
// glyphs past the field into the line below. The ideographs lie on that line, within a pixel
// of rounding, so two lines a size apart do not meet.
TEST(FontCoverage, EveryFontsLineIsAsHighAsItsSizeAndHoldsItsIdeographs)
{
    const runtime::Value& fonts = pack_test::manifest()["fonts"];
    ASSERT_GT(fonts.length(), 0u);
    for (size_t i = 0; i < fonts.length(); ++i) {
        const std::string face = fonts[i]["face"].asString();
        auto bytes = pack_test::packFile("embedded/data/" + fonts[i]["embed"]["xml"].asString() + ".bin");
        auto xml = runtime::xml::XML::parse(std::string(bytes.begin(), bytes.end()));
        const int size = std::stoi(xml->firstChild("info")->attribute("size"));
        const int lineHeight = std::stoi(xml->firstChild("common")->attribute("lineHeight"));
        const int base = std::stoi(xml->firstChild("common")->attribute("base"));
        EXPECT_EQ(size, fonts[i]["size"].toInt32()) << face;
        EXPECT_EQ(lineHeight, size) << face;
        EXPECT_GT(base, size / 2) << face;
        EXPECT_LT(base, size) << face;
        int ideographs = 0;
        for (const auto& glyph : xml->firstChild("chars")->child("char")) {
            if (std::stoul(glyph->attribute("id")) < 0x4E00)
                continue;
            const int top = std::stoi(glyph->attribute("yoffset")), height = std::stoi(glyph->attribute("height"));
            EXPECT_GE(top, -1) << face << " " << glyph->attribute("id");
            EXPECT_LE(top + height, lineHeight + 1) << face << " " << glyph->attribute("id");
            ++ideographs;
        }
        EXPECT_GT(ideographs, 0) << face;
    }
}

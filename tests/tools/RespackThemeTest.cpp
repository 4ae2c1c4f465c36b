// The pack's theme: kinds by name, captions, states, and the contrast of the game's text
// colours over the pack's own pixels.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "AtlasWriter.h"
#include "Canvas.h"
#include "GlyphRenderer.h"
#include "PackBuilder.h"
#include "PackFixture.h"
#include "Theme.h"
#include "runtime/JSON.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/gpu/CtfContainer.h"
#include "runtime/xml/XML.h"
#include "support/TempDir.h"

using respack::Kind;
using respack::RegionSpec;
using respack::Theme;
using runtime::Value;

namespace {

// The theme of the manifest the build uses, its parts' rows included.
const Theme& packTheme()
{
    static const Theme theme = [] {
        Value art = pack_test::manifest()["art"];
        Theme t = Theme::fromManifest(art);
        for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(pack_test::manifestPath()).parent_path() / "manifest.d")) {
            std::ifstream in(f.path());
            Value part = runtime::JSON::parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
            if (part.has("art")) {
                Theme more = Theme::fromManifest(part["art"]);
                t.patterns.insert(t.patterns.end(), more.patterns.begin(), more.patterns.end());
                t.overrides.insert(more.overrides.begin(), more.overrides.end());
                t.captions.insert(more.captions.begin(), more.captions.end());
                t.insets.insert(more.insets.begin(), more.insets.end());
            }
        }
        t.labels = false;
        return t;
    }();
    return theme;
}

RegionSpec region(const std::string& name, int w = 96, int h = 48) { return RegionSpec { name, w, h, {}, {}, {}, {} }; }

const respack::GlyphRenderer& face()
{
    static respack::GlyphRenderer glyphs(pack_test::manifest()["fontFile"].asString());
    return glyphs;
}

// The whole pack as the default (unlabelled) theme draws it, built once.
const respack::PackFiles& themedPack()
{
    static const respack::PackFiles files = respack::PackBuilder::build(pack_test::manifestPath(), { .labels = false });
    return files;
}

uint32_t pixelAt(const std::vector<uint8_t>& rgba, int width, int x, int y)
{
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
}

}

TEST(RespackTheme, GlobsMatchWholeNames)
{
    const struct {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        { "btn*", "btn_upSkin1", true }, { "btn*", "xbtn", false }, { "*_bg", "exp_bg", true }, { "*_bg", "exp_bg2", false },
        { "*Bg", "propBg", true }, { "?", "7", true }, { "?", "77", false }, { "hei_?", "hei_-", true }, { "*exp*", "exp", true },
        { "a*b*c", "aXbYbZc", true }, { "a*b*c", "aXbYbZ", false }, { "", "", true }, { "*", "", true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Theme::matches(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}

TEST(RespackTheme, RegionsGetTheirKindByTheNamingThePackUses)
{
    const struct {
        const char* name;
        Kind kind;
    } cases[] = {
        { "btn_upSkin1", Kind::Button }, { "denglu_downSkin", Kind::Button }, { "fb_normal", Kind::Button },
        { "btn_disabled", Kind::Button }, { "notice_bg", Kind::Panel }, { "propBg", Kind::Panel }, { "bg", Kind::Panel },
        { "pan", Kind::Panel }, { "kuangkuang", Kind::Paper }, { "item_bg", Kind::Paper }, { "popup_bg", Kind::Paper }, { "icon_gold", Kind::Icon },
        { "icon_exp", Kind::Icon }, { "head_3", Kind::Portrait }, { "Face_10010001_body", Kind::Portrait },
        { "text_ok", Kind::Text }, { "txt_setting", Kind::Text }, { "exp_bg", Kind::Bar }, { "exp_bar", Kind::Bar },
        { "tab_skin1", Kind::Tab }, { "tab_text_1", Kind::Text }, { "weihu", Kind::Badge }, { "tuijian", Kind::Badge },
        { "7", Kind::Digit }, { "red_3", Kind::Digit },
        // A bar's fill, its track and the frame laid over both.
        { "bar_hp_fillskin", Kind::Bar }, { "bar_hp_bg", Kind::Bar }, { "bar_hp_mask", Kind::Mask }, { "bar_hp_yun", Kind::Effect },
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(Theme::nameOf(packTheme().kindOf(region(c.name)))), Theme::nameOf(c.kind)) << c.name;

    // An override naming the atlas beats one naming the region alone.
    EXPECT_EQ(packTheme().kindOf(region("bg", 540, 100), "ui_bag"), Kind::Paper);
    EXPECT_EQ(packTheme().kindOf(region("bg", 540, 100), "ui_index"), Kind::Panel);

    // The ground a region is drawn as follows the game's texts on it: rows and cells under dark
    // brown or black text are light paper, grounds under near-white text dark frames, whatever
    // "_bg" or "content" in their names would say; where one name serves both in different
    // features, the atlas decides.
    const struct {
        const char* atlas;
        const char* name;
        Kind kind;
    } grounds[] = {
        { "ui2_family_member", "info_bg", Kind::Paper }, { "ui_war", "list_1", Kind::Paper },
        { "ui_enyuan", "friend_item_cellSkin", Kind::Paper }, { "ui_selectlist", "equip_diwen", Kind::Paper },
        { "ui_pk", "qe_ui_list_pk_me", Kind::Paper }, { "ui_war", "qe_ui_btn_warskin1", Kind::Paper },
        { "ui_popupwindow", "contentHuaWeb", Kind::Panel }, { "ui2_rendao_jingqi", "rendao_cell_bg", Kind::Panel },
        { "ui_xuezhan", "info_bg", Kind::Panel }, { "ui2_family_rank", "family_level_bg", Kind::Paper },
        { "ui_title", "level_bg", Kind::Panel }, { "ui_disciple", "tiaowen", Kind::Paper }, { "ui_xuezhan_rank", "tiaowen", Kind::Panel },
        { "biping", "xue", Kind::Bar }, { "biping", "qihai", Kind::Bar }, { "biping", "tiao", Kind::Bar },
    };
    for (const auto& g : grounds)
        EXPECT_EQ(std::string(Theme::nameOf(packTheme().kindOf(region(g.name, 300, 60), g.atlas))), Theme::nameOf(g.kind))
            << g.atlas << "/" << g.name;

    // Art that lies under the page's own pictures and words: the forge's ring is a ring round
    // the piece's picture, and the title panel's corner ornament a faint flourish over the
    // content ground, neither a blank box hiding what is under it.
    EXPECT_EQ(packTheme().kindOf(region("huangYuan", 130, 130), "ui3_chongzhu"), Kind::Icon);
    EXPECT_EQ(packTheme().kindOf(region("diwen", 100, 100), "ui_tab"), Kind::Ornament);
    EXPECT_EQ(packTheme().kindOf(region("diwen", 520, 80), "ui_xuezhan_rank"), Kind::Paper) << "only the title panel's";

    // An override beats the table; a region the table does not name keeps its fallback, else
    // small is a button and large a panel.
    Theme theme = packTheme();
    theme.overrides["btn_upSkin1"] = Kind::Panel;
    EXPECT_EQ(theme.kindOf(region("btn_upSkin1")), Kind::Panel);
    RegionSpec picture = region("zz_picture");
    picture.fallback = Kind::Effect;
    EXPECT_EQ(theme.kindOf(picture), Kind::Effect);
    EXPECT_EQ(theme.kindOf(region("zz_picture")), Kind::Button);
    EXPECT_EQ(theme.kindOf(region("zz_picture", 640, 400)), Kind::Panel);
}

// A region name is never written on a picture: what no table captions stays blank (and strict
// mode names it).
TEST(RespackTheme, CaptionsComeFromTheTablesOnly)
{
    const Theme& theme = packTheme();
    const struct {
        const char* name;
        const char* caption;
    } cases[] = {
        { "denglu_upSkin", "登录" }, { "denglu_downSkin", "登录" }, { "weihu", "维护" }, { "text_ok_down", "确定" },
        { "text_chuangjianduiwu", "创建队伍" }, { "btn_zz_kaiqi_upSkin", "" }, { "btn1_upSkin", "" }, { "btn_upSkin1", "" },
        { "icon_gold", "金" }, { "icon_zzqiang", "" }, { "notice_bg", "" }, { "head_1", "" }, { "exp_bar", "" },
    };
    for (const auto& c : cases) {
        RegionSpec r = region(c.name);
        EXPECT_EQ(theme.captionOf(r, theme.kindOf(r)), c.caption) << c.name;
    }
    // A button always carries words, even one named by its skin and state alone; a text only
    // when its name says more than that; an icon is a picture and may go without.
    const struct {
        const char* name;
        bool lacks;
    } blanks[] = { { "btn_zz_kaiqi_upSkin", true }, { "text_zz", true }, { "btn_upSkin1", true }, { "btn_skin7", true },
        { "denglu_upSkin", false }, { "icon_zzqiang", false }, { "notice_bg", false } };
    for (const auto& c : blanks) {
        RegionSpec r = region(c.name);
        EXPECT_EQ(theme.lacksCaption(r, theme.kindOf(r)), c.lacks) << c.name;
    }
    // An atlas's own entry beats the region's and the short form's.
    Theme own = theme;
    own.captions["ui_zz/text_ok"] = "好";
    EXPECT_EQ(own.captionOf(region("text_ok"), Kind::Text, "ui_zz"), "好");
    EXPECT_EQ(own.captionOf(region("text_ok"), Kind::Text, "ui_yy"), "确定");
}

TEST(RespackTheme, ButtonStatesDifferAndCaptionsStayInsideTheirRegion)
{
    const Theme& theme = packTheme();
    std::vector<RegionSpec> regions { region("btn_zz_upSkin"), region("btn_zz_downSkin"), region("btn_zz_disabled"),
        region("text_a_very_long_caption_that_cannot_fit", 40, 12), region("denglu_upSkin", 160, 64) };
    respack::AtlasImage image = respack::AtlasWriter::build("ui_zz", regions, face(), theme);
    auto faceColour = [&](const std::string& name) {
        std::string tag = "name=\"" + name + "\" x=\"";
        size_t at = image.xml.find(tag);
        int x = std::stoi(image.xml.substr(at + tag.size()));
        int y = std::stoi(image.xml.substr(image.xml.find("y=\"", at) + 3));
        return image.pixels.pixel(x + 6, y + 48 / 2);
    };
    uint32_t up = faceColour("btn_zz_upSkin"), down = faceColour("btn_zz_downSkin"), off = faceColour("btn_zz_disabled");
    EXPECT_NE(up, down);
    EXPECT_NE(up, off);
    EXPECT_NE(down, off);
    EXPECT_GT(Theme::luminance(up), Theme::luminance(down)) << "a pressed button is darker";

    ASSERT_FALSE(image.captions.empty());
    for (const respack::CaptionBox& box : image.captions) {
        EXPECT_NE(box.region, "text_a_very_long_caption_that_cannot_fit") << "too long a caption is left out, not shrunk below 8 px";
        EXPECT_GT(box.width, 0);
        EXPECT_GT(box.height, 0);
    }
    bool login = false;
    for (const respack::CaptionBox& box : image.captions)
        login = login || box.region == "denglu_upSkin";
    EXPECT_TRUE(login);

    // The label look draws names, no captions.
    Theme labelled = theme;
    labelled.labels = true;
    EXPECT_TRUE(respack::AtlasWriter::build("ui_zz", regions, face(), labelled).captions.empty());
}

TEST(RespackTheme, PartsAddKindRowsAndCaptions)
{
    testing_support::TempDir dir;
    Value manifest = runtime::JSON::parse(R"({"resourceFolder": "vqResources", "archive": "vqResources.zip", "appConfig": {},
        "art": {"kinds": [["zz*", "icon"]]},
        "atlases": [{"name": "ui_a", "size": [64, 64], "regions": ["zz_a", "yy_b"]}],
        "fonts": [{"face": "F", "size": 12, "chars": "a", "embed": {"xml": "F_xml", "ctf": "F_ctf"}}]})");
    manifest.set("fontFile", pack_test::manifest()["fontFile"]);
    testing_support::TempDir::write(dir / "manifest.json", runtime::JSON::stringify(manifest));
    testing_support::TempDir::write(dir / "manifest.d/p.json",
        R"({"art": {"kinds": [["zz*", "panel"], ["yy*", "badge"]], "captions": {"yy_b": "乙"}}})");
    auto files = respack::PackBuilder::build(dir / "manifest.json");
    Value captions = runtime::JSON::parse(std::string(files["preview/captions.json"].begin(), files["preview/captions.json"].end()));
    EXPECT_FALSE(captions["labels"].toBoolean());
    std::map<std::string, int> boxes;
    for (size_t s = 0; s < captions["sheets"].length(); ++s)
        for (size_t b = 0; b < captions["sheets"][s]["captions"].length(); ++b)
            ++boxes[captions["sheets"][s]["captions"][b][size_t(4)].asString()];
    // The manifest's row wins over the part's for zz (an icon, with no caption given: no
    // letters of its name); yy is a badge with the part's caption.
    EXPECT_EQ(boxes["zz_a"], 0);
    EXPECT_EQ(boxes["yy_b"], 1);

    // A part gives the grounds of its own atlas's pictures; one named by two parts stops the build.
    testing_support::TempDir::write(dir / "manifest.d/q.json", R"({"art": {"insets": {"ui_a/zz_a": [["paper", 0, 0, 64, 64]]}}})");
    auto grounded = respack::PackBuilder::build(dir / "manifest.json");
    EXPECT_NE(grounded["preview/resources/ui/ui_a.png"], files["preview/resources/ui/ui_a.png"]);
    testing_support::TempDir::write(dir / "manifest.d/r.json", R"({"art": {"insets": {"ui_a/zz_a": [["track", 0, 0, 8, 8]]}}})");
    try {
        respack::PackBuilder::build(dir / "manifest.json");
        ADD_FAILURE() << "an inset named by two parts was taken";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("art insets \"ui_a/zz_a\" is named twice"), std::string::npos) << e.what();
    }
    std::filesystem::remove(dir / "manifest.d/q.json");
    std::filesystem::remove(dir / "manifest.d/r.json");

    // --labels brings the names back.
    auto labelled = respack::PackBuilder::build(dir / "manifest.json", { .labels = true });
    EXPECT_NE(labelled["preview/resources/ui/ui_a.png"], files["preview/resources/ui/ui_a.png"]);
    EXPECT_NE(std::string(labelled["preview/captions.json"].begin(), labelled["preview/captions.json"].end()).find("\"labels\":true"),
        std::string::npos);
}

// One picture carrying dark and light texts gets each its ground: the inset is painted in the
// region's own pixels, inside the region only, and a malformed inset row stops the build.
// A bar reads by its fill against its track; the frame laid over both (a mask) leaves its
// window clear, else the fill under it never shows.
TEST(RespackTheme, ABarsFillStandsOutFromItsTrackAndItsMaskLeavesTheWindowClear)
{
    std::vector<RegionSpec> regions { region("bar_hp_bg", 200, 24), region("bar_hp_fillskin", 200, 24),
        region("bar_hp_mask", 200, 24), region("exp_bar", 200, 24), region("qihai", 200, 24) };
    respack::AtlasImage image = respack::AtlasWriter::build("ui_zz", regions, face(), packTheme());
    auto centre = [&](const std::string& name) {
        std::string tag = "name=\"" + name + "\" x=\"";
        size_t at = image.xml.find(tag);
        EXPECT_NE(at, std::string::npos) << name;
        int x = std::stoi(image.xml.substr(at + tag.size())), y = std::stoi(image.xml.substr(image.xml.find("y=\"", at) + 3));
        return std::pair(x, y);
    };
    auto [tx, ty] = centre("bar_hp_bg");
    uint32_t track = image.pixels.pixel(tx + 100, ty + 16);
    for (const char* fill : { "bar_hp_fillskin", "exp_bar" }) {
        auto [fx, fy] = centre(fill);
        uint32_t colour = image.pixels.pixel(fx + 100, fy + 16);
        EXPECT_EQ(colour >> 24, 0xFFu) << fill;
        EXPECT_GE(Theme::contrast(colour, track), 3.0) << fill;
        EXPECT_GE(Theme::contrast(colour, 0xFFFFFFFF), 4.5) << fill << ": the figures written over it";
    }
    auto [qx, qy] = centre("qihai");
    EXPECT_GE(Theme::contrast(image.pixels.pixel(qx + 100, qy + 16), 0xFFFFFFFF), 4.5);
    auto [mx, my] = centre("bar_hp_mask");
    EXPECT_EQ(image.pixels.pixel(mx + 100, my + 16) >> 24, 0u) << "the mask's window";
    EXPECT_EQ(image.pixels.pixel(mx, my + 12) >> 24, 0xFFu) << "the mask's rim";
}

TEST(RespackTheme, InsetsPaintTheirGroundOverPartOfARegion)
{
    Value art = runtime::JSON::parse(R"({"overrides": {"back": "panel"}, "insets": {"ui_zz/back": [["paper", 10, 40, 60, 20], ["plate", 0, 70, 400, 30], ["mid", 50, 5, 40, 30]]}})");
    Theme theme = Theme::fromManifest(art);
    std::vector<RegionSpec> regions { region("back", 96, 96) };
    respack::AtlasImage image = respack::AtlasWriter::build("ui_zz", regions, face(), theme);
    respack::AtlasImage plain = respack::AtlasWriter::build("ui_yy", regions, face(), theme);
    std::string tag = "name=\"back\" x=\"";
    auto originOf = [&](const respack::AtlasImage& sheet) {
        size_t at = sheet.xml.find(tag);
        return std::pair(std::stoi(sheet.xml.substr(at + tag.size())), std::stoi(sheet.xml.substr(sheet.xml.find("y=\"", at) + 3)));
    };
    auto [x, y] = originOf(image);
    EXPECT_EQ(image.pixels.pixel(x + 40, y + 50), theme.palette.paper);
    EXPECT_EQ(image.pixels.pixel(x + 20, y + 85), theme.palette.plate);
    EXPECT_EQ(image.pixels.pixel(x + 70, y + 20), theme.palette.mid);
    EXPECT_EQ(image.pixels.pixel(x + 40, y + 20), theme.palette.panel) << "outside the insets the region keeps its kind";
    auto [px, py] = originOf(plain);
    EXPECT_EQ(plain.pixels.pixel(px + 40, py + 50), theme.palette.panel) << "an inset is keyed by its atlas";
    EXPECT_GE(Theme::contrast(0xFF000000, theme.palette.plate), 3.0);
    EXPECT_GE(Theme::contrast(0xFFFFFFFE, theme.palette.plate), 4.5);
    // Both colours the pages write on a mid ground keep 4.5:1 with room for the sheets'
    // compression to move it a step.
    EXPECT_GE(Theme::contrast(0xFFFFFFFE, theme.palette.mid), 4.55);
    EXPECT_GE(Theme::contrast(0xFF000000, theme.palette.mid), 4.55);

    for (const char* bad : { R"({"insets": {"a": [["gold", 0, 0, 4, 4]]}})", R"({"insets": {"a": [["paper", 0, 0, 0, 4]]}})",
             R"({"insets": {"a": [["paper", -1, 0, 4, 4]]}})", R"({"insets": {"a": [["paper", 0, 0, 4]]}})",
             R"({"insets": {"a": [["paper", 0.5, 0, 4, 4]]}})", R"({"insets": {"a": []}})", R"({"insets": []})" })
        EXPECT_THROW(Theme::fromManifest(runtime::JSON::parse(bad)), std::invalid_argument) << bad;
}

// The game writes white, yellow and black texts. Over every panel, button, tab and bar of the
// default pack (sampled away from captions and edges), white and yellow keep a contrast of
// 4.5:1; over every paper panel (the windows' light ground) black does. A ground painted over
// part of a region holds its own: paper as paper, a dark one as a panel, a header plate white
// at 4.5:1 and black at the 3:1 of the header's large texts; a mid ground, whole or inset,
// white and black both at 4.5:1.
TEST(RespackTheme, TheGamesTextColoursKeepTheirContrastOverThePacksPixels)
{
    const respack::PackFiles& files = themedPack();
    Value captions = runtime::JSON::parse(std::string(files.at("preview/captions.json").begin(), files.at("preview/captions.json").end()));
    ASSERT_FALSE(captions["labels"].toBoolean());
    std::map<std::string, std::vector<std::array<int, 4>>> boxesOf; // sheet -> caption boxes
    for (size_t s = 0; s < captions["sheets"].length(); ++s) {
        const Value& sheet = captions["sheets"][s];
        for (size_t b = 0; b < sheet["captions"].length(); ++b) {
            const Value& box = sheet["captions"][b];
            boxesOf[sheet["sheet"].asString()].push_back({ box[size_t(0)].toInt32(), box[size_t(1)].toInt32(), box[size_t(2)].toInt32(), box[size_t(3)].toInt32() });
        }
    }
    const Theme& theme = packTheme();
    int checked = 0;
    for (const auto& [path, bytes] : files) {
        if (!path.starts_with("unpacked/vqResources/resources/") || !path.ends_with(".xml") || path.ends_with("-clipData.xml"))
            continue;
        std::string sheetPath = "preview/" + path.substr(std::string("unpacked/vqResources/").size());
        sheetPath.replace(sheetPath.size() - 4, 4, ".png");
        auto png = files.find(sheetPath);
        if (png == files.end())
            continue;
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        std::string error;
        ASSERT_TRUE(runtime::display::ImageCodec::decodeRgba(png->second.data(), png->second.size(), rgba, w, h, error)) << error;
        auto xml = runtime::xml::XML::parse(std::string(bytes.begin(), bytes.end()));
        const auto& boxes = boxesOf[sheetPath];
        for (const auto& sub : xml->child("SubTexture")) {
            RegionSpec r = region(sub->attribute("name"), std::stoi(sub->attribute("width")), std::stoi(sub->attribute("height")));
            const std::string atlasName = std::filesystem::path(path).stem().string();
            Kind kind = theme.kindOf(r, atlasName);
            bool light = kind == Kind::Paper;
            bool mid = kind == Kind::Mid;
            const std::vector<respack::Inset>* insets = nullptr;
            if (auto it = theme.insets.find(atlasName + "/" + r.name); it != theme.insets.end())
                insets = &it->second;
            else if (auto it = theme.insets.find(r.name); it != theme.insets.end())
                insets = &it->second;
            if (!light && !mid && kind != Kind::Panel && kind != Kind::Button && kind != Kind::Tab && kind != Kind::Bar)
                continue;
            int x0 = std::stoi(sub->attribute("x")), y0 = std::stoi(sub->attribute("y"));
            if (r.width < 16 || r.height < 12)
                continue;
            std::vector<std::pair<int, int>> points;
            for (int gy = 1; gy < 4; ++gy)
                for (int gx = 1; gx < 4; ++gx)
                    points.push_back({ x0 + r.width * gx / 4, y0 + r.height * gy / 4 });
            for (const respack::Inset& inset : insets ? *insets : std::vector<respack::Inset> {})
                points.push_back({ x0 + inset.x + inset.width / 4, y0 + inset.y + inset.height / 2 });
            {
                for (auto [px, py] : points) {
                    bool inCaption = false;
                    for (const auto& b : boxes)
                        inCaption = inCaption || (px >= b[0] - 1 && px < b[0] + b[2] + 1 && py >= b[1] - 1 && py < b[1] + b[3] + 1);
                    uint32_t ground = pixelAt(rgba, w, px, py);
                    if (inCaption || (ground >> 24) != 0xFF)
                        continue;
                    std::string under = light ? "paper" : mid ? "mid" : "panel";
                    for (const respack::Inset& inset : insets ? *insets : std::vector<respack::Inset> {}) {
                        // An inset's edge is its frame, not its ground.
                        int ix = px - x0, iy = py - y0;
                        if (ix >= inset.x + 3 && ix < inset.x + inset.width - 3 && iy >= inset.y + 3 && iy < inset.y + inset.height - 3)
                            under = inset.ground;
                        else if (ix >= inset.x && ix < inset.x + inset.width && iy >= inset.y && iy < inset.y + inset.height)
                            under = "edge";
                    }
                    if (under == "edge")
                        continue;
                    if (under == "plate") {
                        EXPECT_GE(Theme::contrast(0xFFFFFFFE, ground), 4.5) << sheetPath << " " << r.name << std::hex << " ground " << ground;
                        EXPECT_GE(Theme::contrast(0xFF000000, ground), 3.0) << sheetPath << " " << r.name << std::hex << " ground " << ground;
                    } else if (under == "mid") {
                        EXPECT_GE(Theme::contrast(0xFFFFFFFE, ground), 4.5) << sheetPath << " " << r.name << std::hex << " ground " << ground;
                        EXPECT_GE(Theme::contrast(0xFF000000, ground), 4.5) << sheetPath << " " << r.name << std::hex << " ground " << ground;
                    } else if (under == "paper") {
                        EXPECT_GE(Theme::contrast(0xFF000000, ground), 4.5) << sheetPath << " " << r.name << std::hex << " ground " << ground;
                    } else {
                        EXPECT_GE(Theme::contrast(0xFFFFFFFF, ground), 4.5) << sheetPath << " " << r.name << std::hex << " ground " << ground;
                        EXPECT_GE(Theme::contrast(0xFFFFFF00, ground), 4.5) << sheetPath << " " << r.name << std::hex << " ground " << ground;
                    }
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

// Every button skin of the pack shows its words or is one its page lays them on: the pack
// builds in strict mode, and the skins whose pages lay nothing on them carry their words.
// Every "atlas/region" of the themed pack that shows words.
static std::set<std::string> regionsWithWords()
{
    const respack::PackFiles& files = themedPack();
    Value captions = runtime::JSON::parse(std::string(files.at("preview/captions.json").begin(), files.at("preview/captions.json").end()));
    std::set<std::string> drawn;
    for (size_t s = 0; s < captions["sheets"].length(); ++s) {
        const Value& sheet = captions["sheets"][s];
        std::string atlas = std::filesystem::path(sheet["sheet"].asString()).stem().string();
        for (size_t b = 0; b < sheet["captions"].length(); ++b)
            drawn.insert(atlas + "/" + sheet["captions"][b][size_t(4)].asString());
    }
    return drawn;
}

TEST(RespackTheme, EveryButtonOfThePackCarriesItsWords)
{
    EXPECT_NO_THROW(respack::PackBuilder::build(pack_test::manifestPath(), { .labels = false, .strict = true }));
    const std::set<std::string> drawn = regionsWithWords();
    for (const char* skin : { "ui_disciple_break/btn_skin7", "ui_disciple_break/btn_skin71", "ui_disciple_break/btn_skin8",
             "ui_disciple_break/btn_skin81", "ui_disciple_break/btn_skin9", "ui_disciple_break/btn_skin91",
             "ui_disciple_break/btn_skin10", "ui_disciple_break/btn_skin101", "ui_store/qe_ui_store_btn1",
             "ui_store/qe_ui_store_btn3_down", "ui_create/btn_upSkin", "ui_create/btn_downSkin", "ui_register/btn_upSkin",
             "ui_register/btn_downSkin", "ui_selectlist/btn_select", "ui_selectlist/btn_select1", "ui2_kaogu_result/btn_upSkin",
             "ui_qiyu_header/qiyu_header_leftArrow", "ui2_xiulian/helpSkin", "ui2_xiulian/helpDownSkin",
             "ui2_xiulian/xianshuxiulian", "ui2_xiulian/desc", "ui2_tanbao_second/shaizi_1", "ui2_tanbao_second/shaizi_6",
             "ui2_tanbao_second/renshu_1", "ui2_tanbao_second/cailiao_1", "ui3_sign/btn_sign", "ui3_sign/pack7_skin",
             "ui3_sign/pack31_skin", "ui_caiquan/arrow", "ui2_xiulian_result/xiulian_jiantou",
             "ui2_consume_debate/itemIcon", "ui2_invprize_page/itemBg_1", "ui2_invprize_page/itemBg_6", "ui_xuyuan/xuyuanshu", "ui_zhaocai/title_center",
             "ui2_rendao_shengji_page/btn_c", "ui2_rendao_shengji_page/btn_d_down" })
        EXPECT_TRUE(drawn.count(skin)) << skin << " shows no words";
}

// A picture standing between a value and what it becomes shows its arrow, not a blank pill.
TEST(RespackTheme, TheArrowsBetweenBeforeAndAfterShowTheirArrow)
{
    const std::set<std::string> drawn = regionsWithWords();
    for (const char* arrow : { "ui_skill_canwu/img_point", "ui_transform/qe_ui_transform_jiantou", "ui_transform/red_arrow",
             "ui_foster/point", "ui3_fly/arrow", "ui_equip_strength/point", "ui2_rendao_shengji_page/arrow" })
        EXPECT_TRUE(drawn.count(arrow)) << arrow << " shows no arrow";
}

// An empty slot of a line-up card says what it takes (a skill, a weapon...) or that it is shut.
TEST(RespackTheme, TheLineUpCardsEmptySlotsSayWhatTheyTake)
{
    const std::set<std::string> drawn = regionsWithWords();
    for (const char* label : { "ui_team/label_0", "ui_team/label_1", "ui_team/label_2", "ui_team/label_3", "ui_team/label_4",
             "ui_team/label_lock" })
        EXPECT_TRUE(drawn.count(label)) << label << " shows no words";
}

// Captions are fitted into their region: every caption box of the pack lies inside one of
// its atlas's regions.
TEST(RespackTheme, EveryCaptionOfThePackLiesInsideItsRegion)
{
    const respack::PackFiles& files = themedPack();
    Value captions = runtime::JSON::parse(std::string(files.at("preview/captions.json").begin(), files.at("preview/captions.json").end()));
    // Sheet preview -> its atlas description (packaged sheets: the XML beside the texture).
    std::map<std::string, std::string> xmlOf;
    for (const auto& [path, bytes] : files) {
        if (path.starts_with("unpacked/vqResources/") && path.ends_with(".xml") && !path.ends_with("-clipData.xml")) {
            std::string sheet = "preview/" + path.substr(std::string("unpacked/vqResources/").size());
            xmlOf[sheet.substr(0, sheet.size() - 4) + ".png"] = std::string(bytes.begin(), bytes.end());
        }
    }
    int checked = 0;
    for (size_t s = 0; s < captions["sheets"].length(); ++s) {
        const Value& sheet = captions["sheets"][s];
        auto xml = xmlOf.find(sheet["sheet"].asString());
        if (xml == xmlOf.end())
            continue;
        auto atlas = runtime::xml::XML::parse(xml->second);
        for (size_t b = 0; b < sheet["captions"].length(); ++b) {
            const Value& box = sheet["captions"][b];
            std::string name = box[size_t(4)].asString();
            bool inside = false;
            for (const auto& sub : atlas->child("SubTexture")) {
                if (sub->attribute("name") != name)
                    continue;
                int x = std::stoi(sub->attribute("x")), y = std::stoi(sub->attribute("y"));
                int w = std::stoi(sub->attribute("width")), h = std::stoi(sub->attribute("height"));
                inside = box[size_t(0)].toInt32() >= x && box[size_t(1)].toInt32() >= y
                    && box[size_t(0)].toInt32() + box[size_t(2)].toInt32() <= x + w && box[size_t(1)].toInt32() + box[size_t(3)].toInt32() <= y + h;
            }
            EXPECT_TRUE(inside) << sheet["sheet"].asString() << " " << name;
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

// A compressed picture is judged as it shows: a lone texel moved far passes, a picture moved
// as a whole or many texels moved noticeably fail, and so does any edge whose coverage moves;
// a clear texel shows no colour, a faint one only its share.
TEST(RespackAtlasWriter, FidelityForgivesALoneTexelButNotAMovedPictureManyTexelsOrAnEdge)
{
    constexpr int W = 32;
    auto flat = [](int alpha) {
        std::vector<uint8_t> px;
        for (int i = 0; i < W * W; ++i)
            px.insert(px.end(), { 100, 150, 200, static_cast<uint8_t>(alpha) });
        return px;
    };
    auto redOf = [](int texels, int by) {
        return [texels, by](std::vector<uint8_t>& px) {
            for (int i = 0; i < texels; ++i)
                px[size_t(i) * 4] = static_cast<uint8_t>(px[size_t(i) * 4] + by);
        };
    };
    const struct {
        const char* what;
        int alpha;
        std::function<void(std::vector<uint8_t>&)> change;
        bool acceptable;
    } cases[] = {
        { "unchanged", 255, [](std::vector<uint8_t>&) {}, true },
        { "one texel's red moved by 120", 255, redOf(1, 120), true },
        { "every texel's red moved by 20", 255, redOf(W * W, 20), false },
        { "8% of the texels moved by 40", 255, redOf(W * W * 8 / 100, 40), true },
        { "12% of the texels moved by 40", 255, redOf(W * W * 12 / 100, 40), false },
        { "one texel's coverage from 255 to 200", 255, [](std::vector<uint8_t>& px) { px[3] = 200; }, false },
        { "clear texels' colour", 0, redOf(W * W, 100), true },
        { "every faint texel (alpha 64) moved by 60, showing 15", 64, redOf(W * W, 60), true },
        { "every solid texel moved by 60", 255, redOf(W * W, 60), false },
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> drawn = flat(c.alpha), decoded = drawn;
        c.change(decoded);
        respack::Fidelity f = respack::AtlasWriter::fidelity(drawn.data(), decoded.data(), W, 0, 0, W, W);
        EXPECT_EQ(respack::AtlasWriter::acceptable(f), c.acceptable)
            << c.what << ": rms " << f.rms << ", share " << f.noticedShare << ", alpha " << f.worstAlpha;
    }
    // Only the rectangle asked counts.
    std::vector<uint8_t> drawn = flat(255), decoded = drawn;
    for (int y = 0; y < W; ++y)
        for (int x = W / 2; x < W; ++x)
            decoded[(size_t(y) * W + x) * 4 + 3] = 0;
    EXPECT_EQ(respack::AtlasWriter::fidelity(drawn.data(), decoded.data(), W, 0, 0, W / 2, W).worst, 0);
    EXPECT_EQ(respack::AtlasWriter::fidelity(drawn.data(), decoded.data(), W, W / 2, 0, W / 2, W).worstAlpha, 255);
}

// Asked to compress, the writer keeps block compression where every region and caption
// survives it: captioned buttons with anti-aliased rims come out DXT5 within the bounds. Red
// words with a blue shadow on a green face (three hues in a block, which a block's line of
// colours cannot hold) stay plain pixels, placed as tightly as plain pixels allow, captions
// moved with them.
TEST(RespackAtlasWriter, CompressesWhatKeepsItsPictureAndKeepsTheRestPlain)
{
    Theme theme = packTheme();
    theme.captions["ui_zz/btn_zz_upSkin"] = "进击";
    theme.captions["ui_zz/denglu_upSkin"] = "登录";
    std::vector<RegionSpec> buttons { region("btn_zz_upSkin", 95, 45), region("denglu_upSkin", 157, 61), region("btn_qq_upSkin", 33, 17) };

    respack::AtlasImage kept = respack::AtlasWriter::build("ui_zz", buttons, face(), theme, "compressed");
    EXPECT_EQ(kept.format, "compressedAlpha");
    EXPECT_TRUE(respack::AtlasWriter::acceptable(kept.fidelity)) << kept.worstRegion;
    auto container = runtime::gpu::CtfContainer::parse(kept.ctf.data(), kept.ctf.size());
    EXPECT_EQ(runtime::gpu::CtfContainer::fullPayload(kept.format, container.levels[0]).size(), size_t(kept.width) * kept.height);
    EXPECT_LT(kept.ctf.size(), size_t(kept.width) * kept.height);
    auto shown = runtime::gpu::CtfContainer::levelToRgba(kept.format, container.levels[0]);
    ASSERT_EQ(kept.captions.size(), 2u);
    for (const respack::CaptionBox& box : kept.captions) {
        respack::Fidelity f = respack::AtlasWriter::fidelity(kept.pixels.rgba.data(), shown.data(), kept.width, box.x, box.y, box.width, box.height);
        EXPECT_TRUE(respack::AtlasWriter::acceptable(f)) << box.region << ": rms " << f.rms;
        EXPECT_GT(f.worst, 0) << box.region << ": words are where the picture moves";
    }

    theme.palette.ink = 0xFFFF0000;
    theme.palette.inkShadow = 0xFF0000FF;
    theme.palette.buttonDark = 0xFF00FF00;
    theme.palette.accents = { 0xFF00FF00 };
    respack::AtlasImage plain = respack::AtlasWriter::build("ui_zz", buttons, face(), theme, "bgra");
    respack::AtlasImage asked = respack::AtlasWriter::build("ui_zz", buttons, face(), theme, "compressed");
    EXPECT_EQ(asked.format, "bgra");
    EXPECT_FALSE(respack::AtlasWriter::acceptable(asked.fidelity)) << asked.worstRegion;
    EXPECT_EQ(asked.xml, plain.xml);
    EXPECT_TRUE(asked.pixels.rgba == plain.pixels.rgba);
    ASSERT_EQ(asked.captions.size(), plain.captions.size());
    for (size_t i = 0; i < plain.captions.size(); ++i) {
        EXPECT_EQ(asked.captions[i].x, plain.captions[i].x) << plain.captions[i].region;
        EXPECT_EQ(asked.captions[i].regionY, plain.captions[i].regionY) << plain.captions[i].region;
    }
    EXPECT_THROW(respack::AtlasWriter::build("ui_zz", buttons, face(), theme, "dxt9"), std::invalid_argument);
}

// An atlas carries its own caption table; strict mode refuses a pack that would leave a word
// blank and names every such region, and a table naming a region the atlas lacks is refused.
TEST(RespackTheme, AtlasCaptionTablesAndStrictMode)
{
    auto build = [](const std::string& captions, bool strict, bool labels = false) {
        testing_support::TempDir dir;
        Value manifest = runtime::JSON::parse(R"({"resourceFolder": "vqResources", "archive": "vqResources.zip", "appConfig": {},
            "art": {"kinds": [["btn*", "button"], ["text_*", "text"], ["icon_*", "icon"]]},
            "atlases": [{"name": "ui_a", "size": [96, 48], "regions": ["btn_go{,_down}", "text_win", "text_lose", "icon_x", "btn_upSkin1"],
                "captions": )" + captions + R"(}],
            "fonts": [{"face": "F", "size": 12, "chars": "a", "embed": {"xml": "F_xml", "ctf": "F_ctf"}}]})");
        manifest.set("fontFile", pack_test::manifest()["fontFile"]);
        testing_support::TempDir::write(dir / "manifest.json", runtime::JSON::stringify(manifest));
        return respack::PackBuilder::build(dir / "manifest.json", { .labels = labels, .strict = strict });
    };
    auto failure = [&](const std::string& captions, bool strict) -> std::string {
        try {
            build(captions, strict);
        } catch (const respack::BuildError& e) {
            return e.what();
        }
        return "";
    };
    std::string partial = R"({"btn_go{,_down}": "出战", "text_win": "胜利"})";
    std::string message = failure(partial, true);
    EXPECT_NE(message.find("ui_a/text_lose"), std::string::npos) << message;
    EXPECT_NE(message.find("ui_a/btn_upSkin1"), std::string::npos) << "a bare skin carries words too: " << message;
    for (const char* named : { "btn_go", "text_win", "icon_x" })
        EXPECT_EQ(message.find(std::string("ui_a/") + named + ","), std::string::npos) << named << ": " << message;
    // "" says the page lays the skin's words on it.
    message = failure(R"({"btn_go{,_down}": "出战", "text_win": "胜利", "btn_upSkin1": ""})", true);
    EXPECT_EQ(message.find("btn_upSkin1"), std::string::npos) << message;
    EXPECT_EQ(failure(partial, false), "") << "without strict mode a blank is allowed";
    EXPECT_NO_THROW(build(partial, true, true)) << "label mode writes names and is not checked";

    auto files = build(R"({"btn_go{,_down}": "出战", "text_win": "胜利", "text_lose": "失败", "btn_upSkin1": ""})", true);
    Value captions = runtime::JSON::parse(std::string(files["preview/captions.json"].begin(), files["preview/captions.json"].end()));
    std::map<std::string, int> boxes;
    for (size_t s = 0; s < captions["sheets"].length(); ++s)
        for (size_t b = 0; b < captions["sheets"][s]["captions"].length(); ++b)
            ++boxes[captions["sheets"][s]["captions"][b][size_t(4)].asString()];
    EXPECT_EQ(boxes, (std::map<std::string, int> { { "btn_go", 1 }, { "btn_go_down", 1 }, { "text_win", 1 }, { "text_lose", 1 } }));

    EXPECT_NE(failure(R"({"text_wni": "胜利"})", false).find("no region \"text_wni\""), std::string::npos);
    EXPECT_NE(failure(R"({"text_win": 1})", false).find("must be a text"), std::string::npos);
}

// A sheet is as large as its regions' cells reach (each region and its clear border, in
// whole 4 x 4 blocks when compressed), not rounded up to a power of two, and as square as
// that allows.
TEST(RespackAtlasWriter, SheetsAreAsLargeAsTheirRegionsNeed)
{
    Theme theme = packTheme();
    struct Case {
        const char* what;
        std::vector<RegionSpec> regions;
        int plainWidth, plainHeight, blockWidth, blockHeight;
    };
    const Case cases[] = {
        { "one panel", { region("di_a", 700, 500) }, 702, 502, 704, 504 },
        { "four squares", { region("di_a", 100, 100), region("di_b", 100, 100), region("di_c", 100, 100), region("di_d", 100, 100) },
            204, 204, 208, 208 },
        { "a strip", { region("di_a", 2000, 30) }, 2002, 32, 2004, 32 },
    };
    for (const Case& c : cases) {
        respack::AtlasImage plain = respack::AtlasWriter::build("ui_zz", c.regions, face(), theme, "bgra");
        EXPECT_EQ(plain.width, c.plainWidth) << c.what;
        EXPECT_EQ(plain.height, c.plainHeight) << c.what;
        auto sheet = runtime::gpu::CtfContainer::parse(plain.ctf.data(), plain.ctf.size());
        EXPECT_EQ(sheet.width, c.plainWidth) << c.what;
        EXPECT_EQ(sheet.height, c.plainHeight) << c.what;
        respack::AtlasImage blocks = respack::AtlasWriter::build("ui_zz", c.regions, face(), theme, "compressed");
        ASSERT_NE(blocks.format, "bgra") << c.what;
        EXPECT_EQ(blocks.width, c.blockWidth) << c.what;
        EXPECT_EQ(blocks.height, c.blockHeight) << c.what;
        sheet = runtime::gpu::CtfContainer::parse(blocks.ctf.data(), blocks.ctf.size());
        EXPECT_EQ(sheet.width, c.blockWidth) << c.what;
        EXPECT_EQ(sheet.height, c.blockHeight) << c.what;
    }
}

// A member's card shows the name picture of the member's face: each member has a face of its
// own, named as the member is, and that picture (and every item's name picture) carries words.
TEST(RespackTheme, EveryNamePictureSaysWhoseItIs)
{
    auto source = [](const std::string& table) {
        std::ifstream in(std::filesystem::path(pack_test::manifestPath()).parent_path() / "dat" / (table + ".json"), std::ios::binary);
        return runtime::JSON::parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    };
    Value faces = source("Face");
    std::map<int32_t, std::string> faceOwner;
    Value roles = source("Role")["Role"];
    for (const auto& [id, role] : roles.asObject().entries()) {
        int32_t faceId = role["face"].toInt32();
        auto [at, fresh] = faceOwner.emplace(faceId, role["name"].asString());
        EXPECT_TRUE(fresh) << "face " << faceId << " is both " << at->second << " and " << role["name"].asString();
        EXPECT_EQ(faces[std::to_string(faceId)]["name"].toString(), role["name"].asString()) << "role " << id << "'s face " << faceId;
    }
    const respack::PackFiles& files = themedPack();
    Value captions = runtime::JSON::parse(std::string(files.at("preview/captions.json").begin(), files.at("preview/captions.json").end()));
    std::set<std::string> drawn; // "sheet region"
    for (size_t s = 0; s < captions["sheets"].length(); ++s) {
        const Value& sheet = captions["sheets"][s];
        for (size_t b = 0; b < sheet["captions"].length(); ++b)
            drawn.insert(sheet["sheet"].asString() + " " + sheet["captions"][b][size_t(4)].asString());
    }
    int checked = 0;
    for (const auto& [id, face] : faces.asObject().entries()) {
        if (!face.isObject() || !face["bodyName"]["texture"].isString())
            continue;
        EXPECT_TRUE(drawn.count("preview/texture/Face/body/Face_" + id + ".png " + face["bodyName"]["texture"].asString()))
            << "face " << id << "'s name picture is blank";
        ++checked;
    }
    for (const char* table : { "ZhuangBei", "Skill", "LiBao" }) {
        Value items = source(table);
        for (const auto& [id, item] : items.asObject().entries()) {
            if (!item.isObject() || !item["iconName"]["texture"].isString())
                continue;
            EXPECT_TRUE(drawn.count(std::string("preview/texture/") + table + "/" + table + "_" + id + ".png " + item["iconName"]["texture"].asString()))
                << table << " " << id << "'s name picture is blank";
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
}

// A mission's star grade reads as that many stars, not as a blank tab over its row's button.
TEST(RespackTheme, AStarGradeShowsItsCountOfStars)
{
    for (int count : { 0, 1, 2, 3 }) {
        // 0: the result page's single star of the shared icons.
        std::string name = count ? "qe_ui_icon_star" + std::to_string(count) : "star";
        std::string atlas = count ? "ui_war" : "ui_icon";
        EXPECT_EQ(packTheme().kindOf(region(name, 90, 30), atlas), Kind::Icon) << name;
        respack::Canvas canvas(90, 30);
        std::vector<respack::CaptionBox> boxes;
        packTheme().draw(canvas, region(name, 90, 30), 0, 0, atlas, face(), boxes);
        // Across the middle, separate runs of the stars' gold, and the rest clear.
        int runs = 0;
        bool inRun = false;
        for (int x = 0; x < 90; ++x) {
            uint32_t p = canvas.pixel(x, 15);
            bool gold = (p >> 24) == 0xFF && ((p >> 16) & 0xFF) > 0xC0 && ((p >> 8) & 0xFF) > 0x90 && (p & 0xFF) < 0x80;
            runs += gold && !inRun;
            inRun = gold;
        }
        EXPECT_EQ(runs, std::max(count, 1)) << name;
        EXPECT_EQ(canvas.pixel(0, 0) >> 24, 0u) << name << " has a ground";
    }
}

// A ticked box looks ticked: the tick laid over the box shows a mark the box alone lacks, and
// leaves the box showing around it.
TEST(RespackTheme, ACheckBoxsTickStandsOutOverItsBox)
{
    const struct { const char* atlas; const char* box; const char* tick; } pairs[] = {
        { "ui2_baoshi_select_pop", "radio_0", "radio_1" }, { "ui_foster", "radio_normal", "radio_selected" },
        { "ui_rank_select", "select", "selected" }, { "ui_rank_select", "select1", "selected2" },
        { "ui_disciple", "btn_select", "btn_selected" } };
    for (const auto& pair : pairs) {
        EXPECT_EQ(packTheme().kindOf(region(pair.box, 36, 36), pair.atlas), Kind::Check) << pair.box;
        EXPECT_EQ(packTheme().kindOf(region(pair.tick, 36, 36), pair.atlas), Kind::Check) << pair.tick;
        respack::Canvas box(36, 36), ticked(36, 36);
        std::vector<respack::CaptionBox> boxes;
        packTheme().draw(box, region(pair.box, 36, 36), 0, 0, pair.atlas, face(), boxes);
        packTheme().draw(ticked, region(pair.box, 36, 36), 0, 0, pair.atlas, face(), boxes);
        packTheme().draw(ticked, region(pair.tick, 36, 36), 0, 0, pair.atlas, face(), boxes);
        int moved = 0;
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 36; ++x) {
                uint32_t a = box.pixel(x, y), b = ticked.pixel(x, y);
                int most = 0;
                for (int shift : { 0, 8, 16 })
                    most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
                moved += most > 64;
            }
        EXPECT_GT(moved, 36 * 36 / 10) << pair.tick << " hardly shows over " << pair.box;
        EXPECT_LT(moved, 36 * 36 / 2) << pair.tick << " hides " << pair.box;
    }
}

// A title drawn as two halves meeting at the centre line reads once across them: each half
// carries one glyph's width of words, not the whole title. Picture boxes a page shows as
// pictures (a window's title picture among them) carry their words.
TEST(RespackTheme, SplitTitlesPictureBoxesAndButtonWordsReadAsThePageShowsThem)
{
    const respack::PackFiles& files = themedPack();
    Value captions = runtime::JSON::parse(std::string(files.at("preview/captions.json").begin(), files.at("preview/captions.json").end()));
    std::map<std::string, std::pair<int, int>> drawn; // "atlas/region" -> caption box width, height
    for (size_t s = 0; s < captions["sheets"].length(); ++s) {
        const Value& sheet = captions["sheets"][s];
        std::string atlas = std::filesystem::path(sheet["sheet"].asString()).stem().string();
        for (size_t b = 0; b < sheet["captions"].length(); ++b) {
            const Value& box = sheet["captions"][b];
            drawn[atlas + "/" + box[size_t(4)].asString()] = { box[size_t(2)].toInt32(), box[size_t(3)].toInt32() };
        }
    }
    for (const char* half : { "ui3_monthcard/title1", "ui3_monthcard/title2" }) {
        auto it = drawn.find(half);
        ASSERT_NE(it, drawn.end()) << half << " shows no words";
        EXPECT_LT(it->second.first, it->second.second * 3 / 2) << half << " carries more than its half of the title";
    }
    for (const char* picture : { "ui3_monthcard/30monthcard", "ui3_monthcard/50monthcard", "ui_vip/title_text", "ui_messege/title" })
        EXPECT_TRUE(drawn.count(picture)) << picture << " is a blank box";
    // A window's two buttons side by side read at one size, however many words each carries.
    auto close = drawn.find("ui_popupwindow/text_close"), use = drawn.find("ui_popupwindow/text_shiyongdaoju");
    ASSERT_NE(close, drawn.end());
    ASSERT_NE(use, drawn.end());
    EXPECT_EQ(use->second.second, close->second.second) << "使用道具 is drawn smaller than 关闭";
}

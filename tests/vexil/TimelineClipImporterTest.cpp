/*
 * Builds small clip documents as text, imports them with TimelineClipImporter, and checks the
 * resulting clip tree or the error message. The helper document wraps object elements in a root
 * with one atlas, and rootClip makes the movie clip that has to come first. An object's position
 * in the text is its index, and child elements refer to it by that number, so reordering the
 * concatenated strings changes what a test means. The fixture's import supplies the texture bytes,
 * and errorOf turns a refusal into a string. Clips that import successfully are disposed by the
 * test that made them.
 */
#include <gtest/gtest.h>

#include "../lumo/common/EngineFixture.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "runtime/Errors.h"
#include "runtime/xml/XML.h"
#include "vexil/ClipDocFixtures.h"
#include "vexil/ConvertedMovieClip.h"
#include "vexil/FrameData.h"
#include "vexil/TimelineClipImporter.h"

using engine::display::Image;
using engine::display::Sprite;
using runtime::Ref;
using vexil::ConvertedMovieClip;
using vexil::TimelineClipImporter;

namespace {

// A document of hand-written objects over one atlas with regions "big" (52 x 32) and "tiny" (2 x 2).
std::string document(const std::string& objects, const std::string& root = "frameRate=\"24\"")
{
    // Both regions fit the 64 x 32 sheet that the fixture's import creates: big spans x 0 to 52
    // and tiny x 60 to 62.
    return "<clip " + root + "><atlases><TextureAtlas><SubTexture name=\"big\" x=\"0\" y=\"0\" width=\"52\" height=\"32\"/>"
        + "<SubTexture name=\"tiny\" x=\"60\" y=\"0\" width=\"2\" height=\"2\"/></TextureAtlas></atlases><objects>" + objects
        + "</objects></clip>";
}

// Repeats the same children on each frame and declares one scene of matching length, because a
// clip whose scene total differs from its frame count is refused. Empty frameChildren gives frames
// that show nothing.
std::string rootClip(const std::string& frameChildren, int frames = 1)
{
    std::string text = "<object type=\"movie clip\" name=\"root\"><frames>";
    for (int i = 0; i < frames; ++i)
        text += "<frame>" + frameChildren + "</frame>";
    return text + "</frames><scenes><scene name=\"s\" numFrames=\"" + std::to_string(frames) + "\"/></scenes></object>";
}

class TimelineClipImporterTest : public common_test::EngineTest {
protected:
    Ref<ConvertedMovieClip> import(const std::string& text, const vexil::ReplaceMap& replace = {})
    {
        // One texture for the one atlas in the document. A test that needs the two counts to
        // differ has to call the importer directly.
        auto texture = common_test::makeAtlas({ { "sheet", 64, 32, 0xFF336699 } });
        auto bytes = runtime::make<runtime::utils::ByteArray>(std::vector<uint8_t>(texture.ctf.begin(), texture.ctf.end()));
        return TimelineClipImporter::importFromXMLReplace(*runtime::xml::XML::parse(text), { bytes }, true, replace);
    }
    // Returns an empty string when the import succeeds, after disposing the clip. Only
    // runtime::Error is caught, so an exception of another type still fails the calling test.
    std::string errorOf(const std::string& text)
    {
        try {
            import(text)->dispose();
        } catch (const runtime::Error& e) {
            return e.message();
        }
        return "";
    }
};

TEST_F(TimelineClipImporterTest, BuildsImagesWithoutTheirBorderAndPlacesObjects)
{
    auto clip = import(document(rootClip("<child object=\"1\" name=\"pic\"/><child object=\"2\" name=\"turned\"/>")
        + "<object type=\"image\" name=\"pic\"><texture atlas=\"0\" region=\"big\"/><alpha>0.5</alpha></object>"
        + "<object type=\"sprite\" name=\"turned\"><transform a=\"0\" b=\"1\" c=\"-1\" d=\"0\" tx=\"30\" ty=\"40\"/></object>"));
    EXPECT_EQ(clip->frameRate, 24);
    ASSERT_EQ(clip->numChildren(), 2);
    auto image = std::dynamic_pointer_cast<Image>(clip->getChildAt(0));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->name(), "pic");
    // The 52 x 32 region loses one point on each side, which leaves 50 x 30 for both the image and
    // its texture.
    EXPECT_EQ(image->width(), 50);
    EXPECT_EQ(image->height(), 30);
    EXPECT_EQ(image->texture()->width(), 50);
    auto turned = clip->getChildAt(1);
    EXPECT_EQ(turned->name(), "turned");
    // The sprite's own transform has tx = 30, but the root's frame entry for it gives no matrix,
    // and that counts as the identity.
    EXPECT_DOUBLE_EQ(turned->x(), 0) << "the frame's identity matrix governs once shown";
    clip->dispose();
}

// Both names are in the replace map, yet only object 1 is a sprite. Object 3 is an image, so it is
// still built from the atlas and \"other\" stays out of the clip.
TEST_F(TimelineClipImporterTest, ReplacesOnlySpritesAndGivesThemTheDocumentsPlacement)
{
    auto mine = runtime::make<Sprite>();
    auto other = runtime::make<Sprite>();
    auto clip = import(document(rootClip("<child object=\"1\" name=\"rw001\"/><child object=\"3\" name=\"pic\">"
                                         "<position x=\"7\" y=\"8\"/></child>")
                           + "<object type=\"sprite\" name=\"rw001\"><alpha>0.5</alpha><children><child object=\"2\"/></children></object>"
                           + "<object type=\"image\" name=\"inner\"><texture atlas=\"0\" region=\"big\"/></object>"
                           + "<object type=\"image\" name=\"pic\"><texture atlas=\"0\" region=\"big\"/></object>"),
        { { "rw001", mine }, { "pic", other } });
    EXPECT_EQ(clip->getChildAt(0), mine);
    // The sprite was created without a name here and takes the one from the document.
    EXPECT_EQ(mine->name(), "rw001");
    EXPECT_EQ(mine->numChildren(), 0) << "a replaced sprite takes no children from the document";
    EXPECT_NE(clip->getChildAt(1), other);
    EXPECT_EQ(clip->getChildAt(1)->x(), 7);
    clip->dispose();
}

TEST_F(TimelineClipImporterTest, AClipGivenForASpriteIsShownAsTheCallerMadeIt)
{
    auto mine = import(document(rootClip("", 3)));
    // Set before the second import, whose document carries a rate of 24, so that an overwritten
    // rate would show.
    mine->frameRate = 7;
    auto clip = import(document(rootClip("<child object=\"1\" name=\"rw001\"/>") + "<object type=\"sprite\" name=\"rw001\"/>"),
        { { "rw001", mine } });
    EXPECT_EQ(clip->getChildAt(0), mine);
    EXPECT_EQ(mine->frameRate, 7) << "the document's rate is for its own clips";
    EXPECT_EQ(mine->totalFrames(), 3);
    clip->dispose();
    EXPECT_TRUE(mine->disposed()) << "a replacement is part of the clip";
}

TEST_F(TimelineClipImporterTest, GivesEveryClipTheDocumentsFrameRate)
{
    auto clip = import(document(rootClip("<child object=\"1\" name=\"inner\"/>", 3)
        + "<object type=\"movie clip\" name=\"inner\"><frames><frame/><frame/></frames>"
          "<scenes><scene name=\"i\" numFrames=\"2\"/></scenes></object>"));
    auto inner = std::dynamic_pointer_cast<ConvertedMovieClip>(clip->getChildAt(0));
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->frameRate, 24);
    // The document's rate is handed out once, at import. A later change on the outer clip does not
    // reach the nested one.
    clip->frameRate = 5;
    EXPECT_EQ(inner->frameRate, 24);
    clip->stop();
    // A step of 1/24 second is exactly one frame at the nested clip's own rate of 24, taking it
    // from frame 1 to 2. At the outer clip's rate of 5 it would be about a fifth of a frame.
    clip->advanceTime(1.0 / 24);
    EXPECT_EQ(inner->globalFrame(), 2) << "a stopped clip still runs its nested clips";
    clip->dispose();
    EXPECT_TRUE(inner->disposed());
}

TEST_F(TimelineClipImporterTest, ReleasesObjectsNoFrameShows)
{
    // The sprite is object 1, and the root's single frame is empty, so nothing refers to it. The
    // import must still succeed.
    auto clip = import(document(rootClip("") + "<object type=\"sprite\" name=\"lost\"/>"));
    EXPECT_EQ(clip->numChildren(), 0);
    clip->dispose();
}

// The indices are 0 for the root, 1 for the nested clip c, 2 for the holder u and 3 for the image.
// Nothing reaches u from the root, but u refers to c, so clearing away u must neither dispose c
// nor take it from the root or strip its image.
TEST_F(TimelineClipImporterTest, AnObjectAlsoHeldByWhatNothingShowsStaysShownAndWhole)
{
    const std::string nested = "<object type=\"movie clip\" name=\"c\"><frames><frame><child object=\"3\" name=\"pic\"/></frame>"
                               "</frames><scenes><scene name=\"i\" numFrames=\"1\"/></scenes></object>";
    const std::string image = "<object type=\"image\" name=\"pic\"><texture atlas=\"0\" region=\"big\"/></object>";
    for (const std::string& holder : {
             // a sprite nothing shows holds the nested clip
             std::string("<object type=\"sprite\" name=\"u\"><children><child object=\"1\"/></children></object>"),
             // a clip nothing shows shows it on its frames
             std::string("<object type=\"movie clip\" name=\"u\"><frames><frame><child object=\"1\" name=\"c\"/></frame>"
                         "</frames><scenes><scene name=\"i\" numFrames=\"1\"/></scenes></object>") }) {
        auto clip = import(document(rootClip("<child object=\"1\" name=\"c\"/>") + nested + holder + image));
        // Taken from the frame data rather than the child list, so the object is found even if it
        // had lost its parent, which is checked separately below.
        auto inner = std::dynamic_pointer_cast<ConvertedMovieClip>(clip->frameData()->frames()[0][0].engineObject);
        ASSERT_TRUE(inner);
        EXPECT_FALSE(inner->disposed());
        EXPECT_EQ(inner->parent(), clip.get()) << "the root shows it on its first frame";
        ASSERT_EQ(inner->numChildren(), 1);
        // The copy is made from the clip after the unshown holder has been dealt with, and its
        // nested clip must have its image too.
        auto copy = clip->clone();
        ASSERT_EQ(copy->numChildren(), 1);
        EXPECT_EQ(std::dynamic_pointer_cast<ConvertedMovieClip>(copy->getChildAt(0))->numChildren(), 1);
        copy->dispose();
        clip->dispose();
        EXPECT_TRUE(inner->disposed());
    }
}

TEST_F(TimelineClipImporterTest, AClipShownByTheFramesOfTwoClipsIsRefused)
{
    // Level k holds clips P and Q that both show P and Q of level k + 1: every clip of a level
    // ran on the jugglers of both clips above it, 2^levels advances a frame for the last level.
    constexpr int levels = 40;
    std::string objects;
    // Level k takes indices 2k and 2k + 1, so its children are 2k + 2 and 2k + 3. The bound is
    // inclusive, which makes 41 levels. The last has empty frames, so no index points past the
    // list, and the depth stays below the nesting limit of 100.
    for (int k = 0; k <= levels; ++k)
        for (const char* which : { "P", "Q" }) {
            std::string frame;
            if (k < levels)
                frame = "<child object=\"" + std::to_string(2 * k + 2) + "\" name=\"p\"/><child object=\""
                    + std::to_string(2 * k + 3) + "\" name=\"q\"/>";
            objects += "<object type=\"movie clip\" name=\"" + std::string(which) + std::to_string(k) + "\"><frames><frame>"
                + frame + "</frame></frames><scenes><scene name=\"s\" numFrames=\"1\"/></scenes></object>";
        }
    // P0 is the root and shows P1 and Q1. Q0 shows them as well, but nothing reached from the root
    // shows Q0, so it does not count as a second clip. The first clash is therefore one level
    // down: object 4 is shown by objects 2 and 3, which are both reached.
    EXPECT_EQ(errorOf(document(objects)), "Clip document: object 4 \"P2\" is shown by the frames of both object 2 \"P1\" "
                                          "and object 3 \"Q1\"; a nested clip plays in one clip");
}

// Unlike a nested clip, a plain sprite may appear in the frames of two clips. Cloning has to
// remember objects across the whole tree, because a separate memory for each nested clip would
// give the copy two sprites where its source has one.
TEST_F(TimelineClipImporterTest, ACopySharesWhatItsSourceSharesAcrossClips)
{
    auto clip = import(document(rootClip("<child object=\"1\" name=\"a\"/><child object=\"2\" name=\"b\"/>")
        + "<object type=\"movie clip\" name=\"a\"><frames><frame><child object=\"3\" name=\"s\"/></frame></frames>"
          "<scenes><scene name=\"s\" numFrames=\"1\"/></scenes></object>"
        + "<object type=\"movie clip\" name=\"b\"><frames><frame><child object=\"3\" name=\"s\"/></frame></frames>"
          "<scenes><scene name=\"s\" numFrames=\"1\"/></scenes></object>"
        + "<object type=\"sprite\" name=\"s\"/>"));
    auto copy = clip->clone();
    // Goes through the frame data because a display object has one parent at a time, so the shared
    // sprite cannot be found in the child lists of both clips.
    auto part = [](const Ref<ConvertedMovieClip>& c, size_t i) {
        return std::dynamic_pointer_cast<ConvertedMovieClip>(c->frameData()->frames()[0][i].engineObject);
    };
    auto shared = [&](const Ref<ConvertedMovieClip>& c, size_t i) { return part(c, i)->frameData()->frames()[0][0].engineObject; };
    EXPECT_EQ(shared(clip, 0), shared(clip, 1));
    EXPECT_EQ(shared(copy, 0), shared(copy, 1)) << "one copy of the sprite both clips show";
    EXPECT_NE(shared(copy, 0), shared(clip, 0));
    copy->dispose();
    clip->dispose();
}

TEST_F(TimelineClipImporterTest, AMalformedDocumentFailsNamingTheFault)
{
    const std::string image = "<object type=\"image\" name=\"pic\"><texture atlas=\"0\" region=\"big\"/></object>";
    // Each error is a fragment that the message must contain. Most documents start with a valid
    // root clip, so that the import gets past the check on the first object and reaches the fault
    // under test.
    struct Case {
        std::string text;
        std::string error;
    } cases[] = {
        { document(image + rootClip("")), "Clip document: the first object \"pic\" is not a movie clip" },
        { document(rootClip("") + "<object type=\"shape\" name=\"x\"/>"), "Unhandled object type: shape" },
        { document(rootClip("<child object=\"4\" name=\"x\"/>")), "object index 4 is outside the object list" },
        { document(rootClip("") + "<object type=\"image\" name=\"p\"><texture atlas=\"1\" region=\"big\"/></object>"),
            "outside 0 to 0" },
        { document(rootClip("") + "<object type=\"image\" name=\"p\"><texture atlas=\"0\" region=\"none\"/></object>"),
            "names region \"none\"" },
        { document(rootClip("") + "<object type=\"image\" name=\"p\"><texture atlas=\"0\" region=\"tiny\"/></object>"),
            "is under 3 points" },
        { document(rootClip("") + "<object type=\"image\" name=\"p\"/>"), "has no <texture> element" },
        { document("<object type=\"movie clip\" name=\"root\"><scenes/></object>"), "has no <frames> element" },
        { document("<object type=\"movie clip\" name=\"root\"><frames><frame/></frames></object>"), "has no <scenes> element" },
        { document("<object type=\"movie clip\" name=\"root\"><frames><frame/></frames><scenes/></object>"),
            "has 1 frames and scenes of 0" },
        { "<clip><objects/></clip>", "has no <atlases> element" },
        { document(""), "<objects> holds no object" },
        { document(rootClip("") + "<object type=\"sprite\" name=\"s\"><children><child object=\"9\"/></children></object>"),
            "names object \"9\"" },
    };
    for (const Case& c : cases) {
        const std::string error = errorOf(c.text);
        // The expected fragments are not empty, so a document that imports without an error, for
        // which errorOf gives an empty string, fails here as well.
        EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error << "\nfor: " << c.text;
    }
    // The document lists one atlas and the texture list is empty. The fixture's import always
    // passes one texture, so it cannot produce this case.
    EXPECT_THROW(TimelineClipImporter::importFromXML(*runtime::xml::XML::parse(document(rootClip(""))), {}), runtime::Error)
        << "an atlas without texture data";
}

TEST_F(TimelineClipImporterTest, AnObjectThatShowsItselfIsRefusedByName)
{
    const std::string image = "<object type=\"image\" name=\"pic\"><texture atlas=\"0\" region=\"big\"/></object>";
    auto innerClip = [](const std::string& frameChild) {
        return "<object type=\"movie clip\" name=\"inner\"><frames><frame>" + frameChild
            + "</frame></frames><scenes><scene name=\"i\" numFrames=\"1\"/></scenes></object>";
    };
    // The reported path starts at the object that is met again, not at the root: root -> a -> b ->
    // a is given as a -> b -> a. Cycles may run through frames, through sprite children or through
    // a mix of both, and a link on a later frame counts like one on the first.
    struct Case {
        std::string text;
        std::string error;
    } cases[] = {
        // root -> inner -> root through frames; the root shows inner only on its second frame
        { document("<object type=\"movie clip\" name=\"root\"><frames><frame><child object=\"2\" name=\"pic\"/></frame>"
                   "<frame><child object=\"1\" name=\"inner\"/></frame></frames>"
                   "<scenes><scene name=\"s\" numFrames=\"2\"/></scenes></object>"
              + innerClip("<child object=\"0\" name=\"root\"/>") + image),
            "object 0 \"root\" shows itself: object 0 \"root\" -> object 1 \"inner\" -> object 0 \"root\"" },
        { document(rootClip("<child object=\"0\" name=\"root\"/>")),
            "object 0 \"root\" shows itself: object 0 \"root\" -> object 0 \"root\"" },
        { document(rootClip("<child object=\"1\" name=\"inner\"/>") + innerClip("<child object=\"1\" name=\"inner\"/>")),
            "object 1 \"inner\" shows itself: object 1 \"inner\" -> object 1 \"inner\"" },
        { document(rootClip("<child object=\"1\" name=\"a\"/>")
              + "<object type=\"sprite\" name=\"a\"><children><child object=\"2\"/></children></object>"
              + "<object type=\"sprite\" name=\"b\"><children><child object=\"1\"/></children></object>"),
            "object 1 \"a\" shows itself: object 1 \"a\" -> object 2 \"b\" -> object 1 \"a\"" },
        { document(rootClip("<child object=\"1\" name=\"a\"/>")
              + "<object type=\"sprite\" name=\"a\"><children><child object=\"2\"/></children></object>"
              + innerClip("<child object=\"1\" name=\"a\"/>")),
            "object 1 \"a\" shows itself: object 1 \"a\" -> object 2 \"inner\" -> object 1 \"a\"" },
    };
    for (const Case& c : cases)
        EXPECT_NE(errorOf(c.text).find(c.error), std::string::npos) << "got: " << errorOf(c.text) << "\nfor: " << c.text;

    // One object shown by two others, or by many frames, is no cycle.
    auto clip = import(document(rootClip("<child object=\"1\" name=\"a\"/><child object=\"2\" name=\"inner\"/>", 3)
        + "<object type=\"sprite\" name=\"a\"><children><child object=\"3\"/></children></object>"
        + innerClip("<child object=\"3\" name=\"pic\"/>") + image));
    // The image is object 3, held by sprite a and also shown by the clip inner, and the root
    // repeats both on three frames. Advancing, cloning and disposing then show that the shared
    // image upsets none of these steps.
    EXPECT_EQ(clip->numChildren(), 2);
    clip->advanceTime(1);
    clip->clone()->dispose();
    clip->dispose();
}

TEST_F(TimelineClipImporterTest, RefusesNestingDeeperThanTheBound)
{
    // The root counts as the first level, so chain(n) has the root and sprites s1 to s(n - 1),
    // each holding the next. For n = 3 the root shows s1, s1 holds s2, and s2 has no children,
    // which keeps the last index inside the list.
    auto chain = [](size_t levels) {
        std::string objects = rootClip("<child object=\"1\" name=\"s1\"/>");
        for (size_t i = 1; i < levels; ++i) {
            objects += "<object type=\"sprite\" name=\"s" + std::to_string(i) + "\">";
            if (i + 1 < levels)
                objects += "<children><child object=\"" + std::to_string(i + 1) + "\"/></children>";
            objects += "</object>";
        }
        return document(objects);
    };
    // The bound itself is allowed: the root and 99 sprites pass, and one more sprite is refused.
    EXPECT_EQ(errorOf(chain(TimelineClipImporter::MAX_NESTING)), "");
    EXPECT_EQ(errorOf(chain(TimelineClipImporter::MAX_NESTING + 1)),
        "Clip document: object 0 \"root\" nests objects more than 100 deep");
}

TEST_F(TimelineClipImporterTest, RefusesAFrameRateOutsideZeroToAThousand)
{
    // Covers values just outside either end, a huge finite number, non-finite values and plain
    // words. The message quotes the attribute as written, so the text must not be reformatted from
    // a parsed number.
    for (const char* rate : { "1e308", "1001", "-5", "-0.001", "NaN", "twelve", "Infinity" })
        EXPECT_EQ(errorOf(document(rootClip(""), std::string("frameRate=\"") + rate + "\"")),
            std::string("Clip document: frame rate \"") + rate + "\" is outside 0 to 1000")
            << rate;
    // Both ends of the range are accepted.
    for (const char* rate : { "0", "12.5", "1000" }) {
        auto clip = import(document(rootClip(""), std::string("frameRate=\"") + rate + "\""));
        EXPECT_EQ(clip->frameRate, std::stod(rate));
        clip->dispose();
    }
    auto clip = import(document(rootClip(""), ""));
    EXPECT_EQ(clip->frameRate, 0) << "a document without a rate never steps, as before";
    clip->dispose();
}

TEST_F(TimelineClipImporterTest, SceneFramesAreCountedInSixtyFourBits)
{
    auto scenes = [](const std::string& counts) {
        std::string text = "<object type=\"movie clip\" name=\"root\"><frames><frame/><frame/><frame/></frames><scenes>";
        size_t at = 0;
        int n = 0;
        // Splits the counts at commas, one scene for each. For \"1,0,2\" the ends are 1, 3 and 5,
        // and the next start, 6, lies past the length of 5 and stops the loop.
        while (at < counts.size()) {
            size_t end = counts.find(',', at);
            if (end == std::string::npos)
                end = counts.size();
            text += "<scene name=\"s" + std::to_string(n++) + "\" numFrames=\"" + counts.substr(at, end - at) + "\"/>";
            at = end + 1;
        }
        return document(text + "</scenes></object>");
    };
    // The clip has three frames, and several counts would seem to match if handled loosely.
    // 2147483647 + 2147483647 + 2 is 2^32, which wraps to 0 in 32 bits; 4294967299 would wrap to
    // 3; and -1 + 4 is 3. Each count is therefore checked by itself before the 64-bit sum is
    // compared. Scenes of zero frames are allowed, as in 1 + 0 + 2.
    struct Case {
        std::string counts;
        std::string error;
    } cases[] = {
        { "2147483647,1", "Clip document: object 0 \"root\" has 3 frames and scenes of 2147483648" },
        { "2147483647,2147483647,2", "Clip document: object 0 \"root\" has 3 frames and scenes of 4294967296" },
        { "-1,4", "Clip document: object 0 \"root\" scene \"s0\" has numFrames \"-1\", not a count of frames" },
        { "4294967299", "Clip document: object 0 \"root\" scene \"s0\" has numFrames \"4294967299\", not a count of frames" },
        { "1.5,1.5", "Clip document: object 0 \"root\" scene \"s0\" has numFrames \"1.5\", not a count of frames" },
        { "x,3", "Clip document: object 0 \"root\" scene \"s0\" has numFrames \"x\", not a count of frames" },
        { "0,3", "" },
        { "1,0,2", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(scenes(c.counts)), c.error) << c.counts;
}

TEST_F(TimelineClipImporterTest, ScenesAndLabelsAreReadAsGiven)
{
    // Reads a scenes element by itself, with no frame list to compare the counts against, so the
    // total of 7 is not questioned here. The label's frame stays 2, without a shift to counting
    // from zero.
    auto scenes = TimelineClipImporter::importSceneData(*runtime::xml::XML::parse(
        "<scenes><scene name=\"a\" numFrames=\"3\"><label name=\"x\" frame=\"2\"/></scene><scene name=\"b\" numFrames=\"4\"/></scenes>"));
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0].labels.at(0).name, "x");
    EXPECT_EQ(scenes[0].labels.at(0).frame, 2);
    EXPECT_EQ(scenes[1].numFrames, 4);
}

}

/*
 * Drives ConvertedMovieClip through clips imported from generated XML, covering how time becomes
 * frames, how frames, labels and scenes are looked up, and who owns what on disposal. Frames count
 * from 1, and globalFrame counts over the whole clip while currentFrame counts within the scene.
 * Playing and stepping stay inside the current scene; only a goto or a scene step leaves it. The
 * expected numbers follow from each test's frame rate and scene lengths, so a change to a spec
 * means working them out again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../lumo/common/EngineFixture.h"
#include "engine/animation/Juggler.h"
#include "engine/textures/TextureAtlas.h"
#include "runtime/Errors.h"
#include "runtime/xml/XML.h"
#include "vexil/ClipDocFixtures.h"
#include "vexil/ConvertedMovieClip.h"
#include "vexil/FrameData.h"
#include "vexil/TimelineClipImporter.h"

using runtime::Ref;
using vexil::ConvertedMovieClip;
using vexil::TimelineClipImporter;

namespace {

class ConvertedMovieClipTest : public common_test::EngineTest {
protected:
    Ref<ConvertedMovieClip> make(const clip_test::ClipSpec& spec)
    {
        // The XML and the texture come from the same spec, so the atlas has a region for each
        // name.
        auto xml = runtime::xml::XML::parse(clip_test::clipXml(spec));
        return TimelineClipImporter::importFromXML(*xml, { clip_test::clipTexture(spec.names.size()) });
    }
    // Returns the message of a runtime::Error. Any other exception passes through and fails the
    // test.
    std::string errorOf(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const runtime::Error& e) {
            return e.message();
        }
        return "";
    }
};

TEST_F(ConvertedMovieClipTest, TurnsTimeIntoFrameStepsAndCarriesTheRemainder)
{
    clip_test::ClipSpec spec;
    spec.frames = 6;
    spec.frameRate = 4;
    auto clip = make(spec);
    std::vector<int> reported;
    clip->setEnterFrameFunc([&](int frame, ConvertedMovieClip*) { reported.push_back(frame); });
    // At 4 frames a second a frame lasts 0.25 s, so 0.5 s makes two steps, from 1 to 3. The next
    // 0.1 s is too short for a step but is kept, and with 0.15 s more it adds up to the 0.25 s
    // that leads to frame 4.
    clip->advanceTime(0.5);
    EXPECT_EQ(clip->currentFrame(), 3);
    clip->advanceTime(0.1);
    EXPECT_EQ(clip->currentFrame(), 3);
    clip->advanceTime(0.15);
    EXPECT_EQ(clip->currentFrame(), 4);
    // One report per change, for the last frame stepped; the first change reports frame 3, not 2.
    EXPECT_EQ(reported, (std::vector<int> { 3, 4 }));
}

TEST_F(ConvertedMovieClipTest, LoopsWithinItsSceneAndCompletesOnlyWhenNotLooping)
{
    clip_test::ClipSpec spec;
    spec.frames = 15;
    spec.frameRate = 10;
    spec.scenes = { { "A", 10 }, { "B", 5 } };
    auto clip = make(spec);
    // Scene A takes frames 1 to 10 and B 11 to 15, so frame 5 of B is the clip's frame 15. Looping
    // from there leads to 11, the start of B, not to frame 1.
    clip->gotoAndPlay(5.0, std::string("B"));
    clip->setLoop(true);
    clip->advanceTime(0.1);
    EXPECT_EQ(clip->globalFrame(), 11);

    clip->setLoop(false);
    clip->gotoAndPlay(5.0, std::string("B"));
    int completes = 0;
    clip->addEventListener("complete", runtime::Listener::fn([&] { ++completes; }));
    // The clip already stands on its last frame. Half a frame's time completes nothing; only the
    // step that can't be taken, due after the full 0.1 s, sends the event.
    clip->advanceTime(0.05);
    EXPECT_EQ(completes, 0);
    clip->advanceTime(0.05);
    EXPECT_EQ(clip->globalFrame(), 15);
    EXPECT_EQ(completes, 1);
    clip->advanceTime(0.1);
    EXPECT_EQ(completes, 2) << "a clip left playing on its last frame completes again";
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(ConvertedMovieClipTest, ResolvesFramesLabelsAndScenes)
{
    clip_test::ClipSpec spec;
    spec.frames = 15;
    spec.scenes = { { "A", 10 }, { "B", 5 } };
    spec.labels = { { 0, "start", 1 }, { 0, "mid", 4 }, { 1, "hit", 4 } };
    auto clip = make(spec);
    // Without a scene the number counts within the current one. The clip is in A, which has 10
    // frames, so 12 is refused although the clip has 15.
    EXPECT_EQ(errorOf([&] { clip->gotoAndStop(12.0); }), "Frame out of range.");
    clip->gotoAndStop(2.0, std::string("B"));
    EXPECT_EQ(clip->globalFrame(), 12);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(clip->totalFrames(), 15);

    // The clip stands in B during the whole table, and rows without a scene depend on that: 3
    // gives 10 + 3 = 13, as a number or as text, 6 is past B's 5 frames, and "mid" isn't found
    // because it belongs to A. When an error is expected, target is never compared, since the
    // throw comes first.
    struct Case {
        ConvertedMovieClip::FrameTarget frame;
        std::optional<std::string> scene;
        int target;
        std::string error;
    } cases[] = {
        { 3.0, std::nullopt, 13, "" },
        { std::string("3"), std::nullopt, 13, "" },
        { 6.0, std::nullopt, 0, "Frame out of range." },
        { 0.0, std::nullopt, 0, "Frame out of range." },
        { 2.0, std::string("A"), 2, "" },
        { 6.0, std::string("B"), 0, "Frame out of range." },
        { std::string("hit"), std::nullopt, 14, "" },
        { std::string("hit"), std::string("B"), 14, "" },
        { std::string("mid"), std::nullopt, 0, "Cannot find label 'mid'" },
        { std::string("mid"), std::string("C"), 0, "Cannot find scene 'C'" },
        { 1.0, std::string("C"), 0, "Cannot find scene 'C'" },
        { std::nan(""), std::nullopt, 0, "Invalid frame object" },
    };
    for (const Case& c : cases) {
        std::string error = errorOf([&] { EXPECT_EQ(clip->getTargetFrame(c.frame, c.scene), c.target); });
        EXPECT_EQ(error, c.error);
    }
    const int before = clip->globalFrame();
    // The target has to be resolved before the clip moves or starts to play, or an unknown label
    // would leave it half changed.
    EXPECT_NE(errorOf([&] { clip->gotoAndPlay(std::string("nowhere")); }), "");
    EXPECT_EQ(clip->globalFrame(), before);
    EXPECT_FALSE(clip->isPlaying()) << "a failed goto changes nothing";

    // Frame 3 lies between "start" at 1 and "mid" at 4. currentLabel gives the last label reached,
    // while currentFrameLabel needs one on the very frame.
    clip->gotoAndStop(3.0, std::string("A"));
    EXPECT_EQ(clip->currentLabel(), std::optional<std::string>("start"));
    EXPECT_EQ(clip->currentFrameLabel(), std::nullopt);
    clip->gotoAndStop(std::string("mid"));
    EXPECT_EQ(clip->currentLabel(), std::optional<std::string>("mid"));
    EXPECT_EQ(clip->currentFrameLabel(), std::optional<std::string>("mid"));
}

TEST_F(ConvertedMovieClipTest, StepsAndScenesStayInsideTheTimeline)
{
    clip_test::ClipSpec spec;
    spec.frames = 11;
    spec.scenes = { { "A", 10 }, { "B", 1 } };
    auto clip = make(spec);
    int calls = 0;
    clip->setEnterFrameFunc([&](int, ConvertedMovieClip*) { ++calls; });
    clip->gotoAndPlay(1.0);
    EXPECT_EQ(calls, 0) << "going to the frame shown reports nothing";
    EXPECT_TRUE(clip->isPlaying());
    // There is no scene before A, so the clip stays at its first frame.
    clip->prevScene();
    EXPECT_EQ(clip->globalFrame(), 1);
    // Stepping back from frame 1 wraps to 10, the end of A, and stops the clip. nextFrame wraps
    // the other way, and neither enters B.
    clip->prevFrame();
    EXPECT_EQ(clip->globalFrame(), 10);
    EXPECT_FALSE(clip->isPlaying());
    clip->nextFrame();
    EXPECT_EQ(clip->globalFrame(), 1);
    clip->nextScene();
    EXPECT_EQ(clip->globalFrame(), 11);
    // No scene follows B, and B has just one frame, so neither call can move the clip.
    clip->nextScene();
    clip->nextFrame();
    EXPECT_EQ(clip->globalFrame(), 11) << "a one-frame scene only stops";
}

TEST_F(ConvertedMovieClipTest, AFrameRateThatIsNotPositiveNeverSteps)
{
    // A NaN fails every ordered comparison, so a test for rates of zero or less would not catch it
    // by itself.
    for (double rate : { 0.0, -12.0, std::nan("") }) {
        auto clip = make({});
        // Set on the finished clip, so the importer never sees these rates. A hundred seconds at
        // the default rate would be 1200 steps.
        clip->frameRate = rate;
        for (int i = 0; i < 100; ++i)
            clip->advanceTime(1.0);
        EXPECT_EQ(clip->globalFrame(), 1) << rate;
    }
}

TEST_F(ConvertedMovieClipTest, ALongAdvanceLandsWhereFrameByFrameSteppingWould)
{
    clip_test::ClipSpec spec;
    spec.frames = 14;
    spec.frameRate = 4;
    spec.scenes = { { "A", 4 }, { "B", 10 } };
    for (bool loop : { true, false }) {
        // B covers frames 5 to 14 and the clip starts on 7, seven steps from the end, so every
        // count here runs past it. Looping, 9 steps give 7 to 14, then 5, then 6; 1001 steps are a
        // hundred rounds of ten and one more, which ends on 8.
        for (int steps : { 9, 10, 11, 23, 100, 1001 }) {
            auto once = make(spec);
            auto stepped = make(spec);
            for (auto* clip : { &once, &stepped }) {
                (*clip)->setLoop(loop);
                (*clip)->gotoAndPlay(3.0, std::string("B"));
            }
            int completes = 0;
            once->addEventListener("complete", runtime::Listener::fn([&] { ++completes; }));
            // The extra 0.125 s is half a frame. It mustn't change where the clip lands, but must
            // still be there for the second half below. These fractions are exact in binary, so no
            // rounding blurs the count.
            once->advanceTime(0.25 * steps + 0.125);
            for (int i = 0; i < steps; ++i)
                stepped->advanceTime(0.25);
            EXPECT_EQ(once->globalFrame(), stepped->globalFrame()) << "loop " << loop << ", " << steps << " steps";
            // However many steps are left over after the last frame, one long advance completes
            // once.
            EXPECT_EQ(completes, loop ? 0 : 1) << steps;
            once->advanceTime(0.125);
            EXPECT_EQ(once->globalFrame(), loop ? (stepped->globalFrame() == 14 ? 5 : stepped->globalFrame() + 1) : 14)
                << "the remainder below a frame carries over";
        }
    }
}

TEST_F(ConvertedMovieClipTest, AHugeRateOrTimeReturnsAtOnce)
{
    clip_test::ClipSpec spec;
    spec.frames = 3;
    // Time multiplied by rate can exceed any integer type, and converting such a double is
    // undefined in C++. Even 0.3 s at 1e9 would be 300 million steps if taken one by one.
    for (double rate : { 1e308, 1e9, std::numeric_limits<double>::infinity() }) {
        for (bool loop : { true, false }) {
            auto clip = make(spec);
            clip->frameRate = rate;
            clip->setLoop(loop);
            for (int i = 0; i < 8; ++i)
                clip->advanceTime(0.3);
            EXPECT_GE(clip->globalFrame(), 1);
            EXPECT_LE(clip->globalFrame(), 3);
            // A clip that doesn't loop must have reached its last frame at a finite rate. With an
            // infinite rate only the range is checked.
            if (!loop && rate != std::numeric_limits<double>::infinity()) {
                EXPECT_EQ(clip->globalFrame(), 3) << rate;
            }
        }
    }
    auto clip = make(spec);
    clip->setLoop(true);
    clip->advanceTime(1e300);
    // Where 1e300 s lands isn't laid down, so the frame is read and used as the starting point.
    const int32_t frame = clip->globalFrame();
    // A NaN added to the time carried over would stay there for good and stop every later step.
    // The 1/12 s below shows that it didn't: one frame at the default rate, with 3 going back to
    // 1.
    clip->advanceTime(std::nan(""));
    clip->advanceTime(std::numeric_limits<double>::infinity());
    EXPECT_EQ(clip->globalFrame(), frame);
    clip->advanceTime(1.0 / 12);
    EXPECT_EQ(clip->globalFrame(), frame % 3 + 1) << "a time that is not a number leaves the clip stepping";
}

TEST_F(ConvertedMovieClipTest, ALabelOutsideTheClipIsRefusedByName)
{
    clip_test::ClipSpec spec;
    spec.frames = 5;
    spec.scenes = { { "A", 3 }, { "B", 2 } };
    // A has frames 1 to 3 and B 4 and 5. "past" would be 3 + 3 = 6, beyond the clip, while "over"
    // is frame 4, outside A but still in the clip. The import accepts them all; the refusal comes
    // with the goto.
    spec.labels = { { 0, "far", 99999 }, { 0, "before", 0 }, { 0, "over", 4 }, { 1, "past", 3 }, { 1, "end", 2 } };
    auto clip = make(spec);
    clip->gotoAndStop(2.0);
    struct Case {
        std::string label;
        std::optional<std::string> scene;
        std::string error;
    } cases[] = {
        { "far", std::nullopt, "Label 'far' at frame 99999 of scene 'A' is outside the clip's 5 frames" },
        { "far", std::string("A"), "Label 'far' at frame 99999 of scene 'A' is outside the clip's 5 frames" },
        { "before", std::nullopt, "Label 'before' at frame 0 of scene 'A' is outside the clip's 5 frames" },
        { "past", std::string("B"), "Label 'past' at frame 3 of scene 'B' is outside the clip's 5 frames" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(errorOf([&] { clip->gotoAndPlay(c.label, c.scene); }), c.error);
        EXPECT_EQ(clip->globalFrame(), 2);
        EXPECT_FALSE(clip->isPlaying()) << "a refused label changes nothing";
    }
    clip->gotoAndStop(std::string("end"), std::string("B"));
    EXPECT_EQ(clip->globalFrame(), 5);
    clip->gotoAndStop(std::string("over"), std::string("A"));
    EXPECT_EQ(clip->globalFrame(), 4) << "a label past its scene still names a frame of the clip, as it did";
}

TEST_F(ConvertedMovieClipTest, AnOwnerMayDisposeTheClipFromItsOwnCallbacks)
{
    auto clip = make({});
    auto juggler = engine->juggler();
    juggler->add(clip);
    // The function replaces itself while it is running and then disposes the clip in the middle of
    // an advance. The clip must therefore not touch its children or its callback again after the
    // call returns.
    clip->setEnterFrameFunc([](int, ConvertedMovieClip* c) {
        c->setEnterFrameFunc(nullptr);
        c->removeFromParent(true);
        c->dispose();
    });
    clip->addEventListener("complete", runtime::Listener::fn([] { FAIL() << "no completion after disposal"; }));
    // Five seconds are 60 steps at the default rate, far beyond the ten frames, so plenty of time
    // is left over when the callback disposes the clip.
    juggler->advanceTime(5);
    EXPECT_TRUE(clip->disposed());
    // Disposing a second time must do no harm.
    clip->dispose();
    EXPECT_EQ(clip->numChildren(), 0);
}

TEST_F(ConvertedMovieClipTest, ACloneSharesAtlasesWithoutReleasingThem)
{
    auto clip = make({});
    auto copy = clip->clone();
    // The copy starts on frame 1 and playing, with child objects of its own.
    EXPECT_EQ(copy->globalFrame(), 1);
    EXPECT_TRUE(copy->isPlaying());
    ASSERT_EQ(copy->numChildren(), clip->numChildren());
    EXPECT_NE(copy->getChildAt(0), clip->getChildAt(0));
    // Taken before the copy is disposed, so the check below can tell that the atlas still has the
    // very same texture.
    auto texture = clip->textureAtlases.at(0)->texture();
    copy->dispose();
    EXPECT_TRUE(clip->textureAtlases.at(0)->texture()) << "the source still owns its atlas";
    EXPECT_EQ(texture, clip->textureAtlases.at(0)->texture());
    // The source must still be able to step and to be disposed once its copy is gone.
    clip->advanceTime(1);
    clip->dispose();
}

}

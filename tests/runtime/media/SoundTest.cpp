/*
 * Exercises loading, decoding and playback of sounds taken from files, byte arrays and a loopback
 * HTTP server. A test gets a Sound, attaches its listeners, then steps the loop by frames or
 * milliseconds and compares the events and positions it sees. Load events are delivered from loop
 * turns and not from inside load(), which is why listeners may be added after the loading has
 * begun. The last two tests stand outside the loop fixture: one calls the system sound library
 * directly, the other checks how a child process exits.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "runtime/Errors.h"
#include "runtime/Listener.h"
#include "runtime/media/AudioOutput.h"
#include "runtime/media/Sound.h"
#include "runtime/net/URLRequest.h"
#include "runtime/utils/ByteArray.h"
#include "support/HttpServer.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

using namespace runtime;
using namespace runtime::media;
using runtime::events::Event;
using runtime::events::IOErrorEvent;
using runtime::events::ProgressEvent;
using runtime::net::URLRequest;
using runtime::utils::ByteArray;
using testing_support::ManualLoopTest;
using testing_support::sourcePath;

namespace {

// The durations in these names are the lengths the tests expect after decoding, to within 1 ms.
const std::string MONO_500 = "tests/fixtures/sound/tone-500ms-mono.mp3";
const std::string STEREO_1500 = "tests/fixtures/sound/tone-1500ms-stereo.mp3";

// A file that cannot be opened yields an empty string and no error here, so a missing fixture
// shows up later, in the checks on length.
std::string readFile(const std::string& relative)
{
    std::ifstream in(sourcePath(relative), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Decodes the whole file inside the call, with no loop turn needed, and expects the byte array's
// read position to end up at its end.
Ref<Sound> decoded(const std::string& relative)
{
    auto bytes = ByteArray::fromString(readFile(relative));
    auto sound = make<Sound>();
    sound->loadCompressedDataFromByteArray(*bytes, bytes->bytesAvailable());
    EXPECT_EQ(bytes->bytesAvailable(), 0u);
    return sound;
}

// Turns events into text lines so that their order and content can be compared in one go. The
// listeners capture this, so the object must stay where it is for as long as the loop can still
// deliver events from the sound. The int casts keep the byte counts free of decimals.
struct LoadEvents {
    std::vector<std::string> lines;
    explicit LoadEvents(Sound& sound)
    {
        sound.addEventListener(ProgressEvent::PROGRESS, Listener::fn([this](ProgressEvent* e) {
            lines.push_back("progress " + std::to_string(static_cast<int>(e->bytesLoaded())) + "/"
                + std::to_string(static_cast<int>(e->bytesTotal())));
        }));
        sound.addEventListener(Event::COMPLETE, Listener::fn([this] { lines.push_back("complete"); }));
        sound.addEventListener(IOErrorEvent::IO_ERROR, Listener::fn([this](IOErrorEvent* e) {
            lines.push_back("ioError " + std::to_string(e->errorID()) + " " + e->text());
        }));
    }
};

}

class SoundTest : public ManualLoopTest {};

TEST_F(SoundTest, StreamedFileDecodesToItsLengthAndCompletesFromTheLoop)
{
    const std::string size = std::to_string(readFile(MONO_500).size());
    auto sound = make<Sound>();
    LoadEvents events(*sound);
    sound->load(make<URLRequest>(sourcePath(MONO_500)), make<SoundLoaderContext>(100));
    // Nothing may be reported from within load() itself; the first event has to wait for a loop
    // turn.
    EXPECT_TRUE(events.lines.empty());
    EXPECT_TRUE(sound->isBuffering());

    loop().runFrames(2);
    // The file is small enough to arrive in one piece, so there is a single progress line with
    // loaded equal to total.
    EXPECT_EQ(events.lines, (std::vector<std::string> { "progress " + size + "/" + size, "complete" }));
    EXPECT_NEAR(sound->length(), 500, 1);
    EXPECT_EQ(sound->bytesLoaded(), sound->bytesTotal());
    EXPECT_FALSE(sound->isBuffering());
}

TEST_F(SoundTest, FileUrlsAreLoadedToo)
{
    auto sound = make<Sound>(make<URLRequest>("file://" + sourcePath(STEREO_1500)));
    LoadEvents events(*sound);
    loop().runFrames(2);
    ASSERT_EQ(events.lines.back(), "complete");
    EXPECT_NEAR(sound->length(), 1500, 1);
}

TEST_F(SoundTest, ChannelKeepsTimeAndCompletesOnce)
{
    auto sound = decoded(STEREO_1500);
    EXPECT_NEAR(sound->length(), 1500, 1);
    auto channel = sound->play();
    int completions = 0;
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, Listener::fn([&] { ++completions; }));

    loop().advance(1000);
    EXPECT_NEAR(channel->position(), 1000, 20);
    EXPECT_EQ(completions, 0);
    // The clock now stands at 1600 ms, past the 1500 ms end; the position stops at the sound's
    // length and does not run on to 1600.
    loop().advance(600);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(channel->position(), sound->length(), 0.01);
    loop().advance(1000);
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundTest, StartTimeAndLoopsSetTheDuration)
{
    struct Case {
        double start;
        int loops;
        double endsAfter;
    };
    // The expected time is (length - start) * (loops + 1), since each repeat begins at the start
    // time again: for 1000 and 1 that is 500 * 2 = 1000. A start beyond the end, as with 5000,
    // leaves nothing to play.
    const Case cases[] = { { 0, 0, 1500 }, { 1000, 0, 500 }, { 0, 2, 4500 }, { 1000, 1, 1000 }, { 5000, 0, 0 } };
    auto sound = decoded(STEREO_1500);
    for (const Case& c : cases) {
        auto channel = sound->play(c.start, c.loops);
        bool complete = false;
        channel->addEventListener(SoundChannel::SOUND_COMPLETE, Listener::fn([&] { complete = true; }));
        // Looks 50 ms before the expected end and then 50 ms after it: for 1500 the clock goes to
        // 1450, then 1550. The case that ends at once has no earlier moment to look at.
        if (c.endsAfter > 50) {
            loop().advance(c.endsAfter - 50);
            EXPECT_FALSE(complete) << c.start << " " << c.loops;
        }
        loop().advance(100);
        EXPECT_TRUE(complete) << c.start << " " << c.loops;
    }
}

TEST_F(SoundTest, StoppedChannelKeepsItsPositionAndNeverCompletes)
{
    auto sound = decoded(MONO_500);
    auto channel = sound->play(0, 0, make<SoundTransform>(0.5, -1));
    bool complete = false;
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, Listener::fn([&] { complete = true; }));
    loop().advance(200);
    channel->stop();
    // Read after stop() and compared exactly below, so even a small drift over the next second
    // would fail the test.
    double at = channel->position();
    loop().advance(1000);
    EXPECT_FALSE(complete);
    EXPECT_EQ(channel->position(), at);
    EXPECT_EQ(channel->soundTransform()->volume(), 0.5);
    EXPECT_EQ(channel->soundTransform()->pan(), -1);
}

TEST_F(SoundTest, PlaybackStartedWhileLoadingWaitsForData)
{
    // The requested buffer of 1000 ms is longer than the 500 ms file and can never fill. Playback
    // must therefore start when loading finishes, or the channel would wait for ever.
    auto sound = make<Sound>(make<URLRequest>(sourcePath(MONO_500)), make<SoundLoaderContext>(1000));
    auto channel = sound->play();
    bool complete = false;
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, Listener::fn([&] { complete = true; }));
    EXPECT_TRUE(sound->isBuffering());
    loop().advance(400);
    EXPECT_FALSE(sound->isBuffering());
    EXPECT_FALSE(complete);
    // 600 ms in all, which leaves 100 ms for loading on top of the sound's own 500.
    loop().advance(200);
    EXPECT_TRUE(complete);
}

TEST_F(SoundTest, LongFileStreamsInWhilePlaybackWaitsForItsBuffer)
{
    // Forty-eight copies of the tone: 72 seconds of sound, loaded over several loop turns.
    testing_support::TempDir dir;
    std::string one = readFile(STEREO_1500), many;
    for (int i = 0; i < 48; ++i)
        many += one;
    testing_support::TempDir::write(dir / "long.mp3", many);

    auto sound = make<Sound>(make<URLRequest>(dir / "long.mp3"), make<SoundLoaderContext>(2000));
    LoadEvents events(*sound);
    auto channel = sound->play();
    // A single turn brings only the first part of the file, so that the half-loaded state can be
    // examined.
    loop().iterate();
    EXPECT_EQ(events.lines.size(), 1u);
    EXPECT_LT(sound->bytesLoaded(), sound->bytesTotal());
    // Either the buffer is still filling or it already holds the 2000 ms asked for; how much one
    // turn decodes is left open.
    EXPECT_TRUE(sound->isBuffering() || sound->length() >= 2000);
    double partial = sound->length();
    EXPECT_GT(partial, 0);

    loop().runFrames(10);
    ASSERT_EQ(events.lines.back(), "complete");
    EXPECT_GT(events.lines.size(), 3u);
    EXPECT_GT(sound->length(), partial);
    // Allows 100 ms for each copy, that is 4800 ms either way around 72000.
    EXPECT_NEAR(sound->length(), 48 * 1500, 48 * 100);
    EXPECT_FALSE(sound->isBuffering());
    EXPECT_GT(channel->position(), 0);
}

TEST_F(SoundTest, MissingFileIsAnIOErrorAndCloseNeedsAnOpenStream)
{
    auto sound = make<Sound>();
    // There is no stream before load(), and again none once the load has failed, so close() throws
    // both here and at the end of the test.
    EXPECT_THROW(sound->close(), IOError);
    LoadEvents events(*sound);
    std::string url = sourcePath("tests/fixtures/sound/missing.mp3");
    sound->load(make<URLRequest>(url));
    // The first load is still open at this point, and one Sound takes only one.
    EXPECT_THROW(sound->load(make<URLRequest>(url)), IllegalOperationError);
    loop().runFrames(2);
    // The listener writes the error id and then the event's text, which is why 2032 appears twice.
    EXPECT_EQ(events.lines, (std::vector<std::string> { "ioError 2032 Error #2032: Stream Error. URL: " + url }));
    EXPECT_THROW(sound->close(), IOError);
}

TEST_F(SoundTest, CloseStopsLoadingWithoutEvents)
{
    auto sound = make<Sound>(make<URLRequest>(sourcePath(MONO_500)));
    LoadEvents events(*sound);
    sound->close();
    // One frame more than the same file needs to complete in the streaming test, so silence here
    // means the load was really stopped.
    loop().runFrames(3);
    EXPECT_TRUE(events.lines.empty());
    EXPECT_THROW(sound->close(), IOError);
}

TEST_F(SoundTest, DataWithoutAudioFramesDecodesToNothing)
{
    // Bytes with no audio frame in them are not an error: the length stays 0, and a channel played
    // from the sound completes on the next frame.
    auto garbage = ByteArray::fromString(std::string(4000, 'x'));
    Sound sound;
    sound.loadCompressedDataFromByteArray(*garbage, garbage->length());
    EXPECT_EQ(sound.length(), 0);

    auto channel = sound.play();
    bool complete = false;
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, Listener::fn([&] { complete = true; }));
    loop().runFrames(1);
    EXPECT_TRUE(complete);
}

TEST_F(SoundTest, StreamsOverHttp)
{
    testing_support::HttpServer server;
    server.on("GET", "/bgm.mp3", [](const testing_support::HttpServer::Request&) {
        testing_support::HttpServer::Response r;
        r.body = readFile(MONO_500);
        r.contentType = "audio/mpeg";
        return r;
    });
    auto sound = make<Sound>(make<URLRequest>(server.url("/bgm.mp3")));
    LoadEvents events(*sound);
    // The reply comes over a real socket, so the test waits for the event itself and not for a
    // fixed number of frames.
    ASSERT_TRUE(loop().runUntil([&] { return !events.lines.empty() && events.lines.back() == "complete"; }));
    EXPECT_NEAR(sound->length(), 500, 1);

    auto missing = make<Sound>(make<URLRequest>(server.url("/none.mp3")));
    LoadEvents failed(*missing);
    ASSERT_TRUE(loop().runUntil([&] { return !failed.lines.empty(); }));
    // Searching from position 0 makes this a prefix check; the rest of the message is left open.
    EXPECT_EQ(failed.lines.back().rfind("ioError 2032", 0), 0u) << failed.lines.back();
}

// A device the system's sound library cannot find is a stream of lines on stderr, written by
// the library itself, until it is quieted; then nothing of it reaches the player's console.
TEST(SystemSoundLibrary, IsSilentOnceQuieted)
{
    // Opened at run time, so the test builds without the library and is skipped on machines that
    // lack it.
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        GTEST_SKIP() << "no system sound library on this machine";
    using Open = int (*)(void**, const char*, int, int);
    using Close = int (*)(void*);
    auto open = reinterpret_cast<Open>(dlsym(library, "snd_pcm_open"));
    auto close = reinterpret_cast<Close>(dlsym(library, "snd_pcm_close"));
    ASSERT_TRUE(open && close);
    auto stderrOfAMissingDevice = [&] {
        testing::internal::CaptureStderr();
        void* device = nullptr;
        if (open(&device, "lumo_no_such_device", 0, 0) == 0)
            close(device);
        return testing::internal::GetCapturedStderr();
    };
    // Shows first that the library does write something here; without this the empty result after
    // quieting would prove nothing.
    EXPECT_NE(stderrOfAMissingDevice(), "");
    runtime::media::AudioOutput::quietSystemSoundLibrary();
    EXPECT_EQ(stderrOfAMissingDevice(), "");
    dlclose(library);
}

// The music player is a singleton made before the first sound (a button's tap) opens the output
// and stops its channel from its destructor at exit, after the output's own teardown time. The
// address sanitizer sees the old output's freed list read there; the exit code shows any crash.
TEST(AudioOutputAtExit, AChannelStoppedByALaterStaticDestructorStopsSafely)
{
    // In this style the child process runs the test binary afresh instead of carrying on from a
    // fork of the current one, so threads already started by other tests do not matter.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // With 1000 repeats of a 500 ms sound the channel is still playing when the process exits.
    // Code 3 means that no single channel was open at that moment, in which case the exit would
    // not have tested anything.
    EXPECT_EXIT(
        {
            struct Player {
                Ref<SoundChannel> channel;
                ~Player()
                {
                    if (channel)
                        channel->stop();
                }
            };
            static Player player;
            player.channel = decoded(MONO_500)->play(0, 1000);
            std::exit(AudioOutput::instance().channelCount() == 1 ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

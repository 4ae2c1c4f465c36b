/*
 * Drives the music player, the effect player and the settings that steer them against sound files
 * laid out for each case. All three are singletons, so a change made through the settings shows at
 * once in the player's status, channel and volume. Playback moves on as the test loop is advanced,
 * which lets a case stop in the middle of a track or run past its end. What was persisted is read
 * back from the JSON store, and failures are recognised by the text collected in traced.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "CommonFixture.h"
#include "lumo/common/LocalParams.h"
#include "lumo/common/VQGameSetting.h"
#include "lumo/common/mp3/AudioPlayerStatus.h"
#include "lumo/common/mp3/MP3Player.h"
#include "lumo/common/sound/SoundPlayer.h"
#include "runtime/media/Sound.h"
#include "runtime/media/SoundChannel.h"
#include "support/ManualLoop.h"

using lumo::common::LocalParams;
using lumo::common::VQGameSetting;
using lumo::common::mp3::AudioPlayerStatus;
using lumo::common::mp3::MP3Player;
using lumo::common::sound::SoundPlayer;
using testing_support::TempDir;

namespace {

class SoundAndMusicTest : public common_test::CommonTest {
protected:
    void SetUp() override
    {
        CommonTest::SetUp();
        // The lengths matter to the cases below: 800 ms outlasts the short tone, while 400 ms
        // stops inside the long one and 1700 ms runs about 200 ms into its second round.
        std::string tone = TempDir::read(testing_support::sourcePath("tests/fixtures/sound/tone-500ms-mono.mp3"));
        std::string longTone = TempDir::read(testing_support::sourcePath("tests/fixtures/sound/tone-1500ms-stereo.mp3"));
        put("app/vqResources/resources/mp3/bg.mp3", longTone);
        put("app/vqResources/resources/mp3/fight.mp3", longTone);
        put("app/vqResources/resources/mp3/story.mp3", tone);
        put("app/vqResources/resources/mp3/zhaomu.mp3", tone);
        // Present but undecodable, so it takes another path than a name with no file behind it.
        put("app/vqResources/resources/mp3/broken.mp3", "this is no mp3 at all, nothing to decode here");
        put("app/vqResources/resources/sound/btnclick.mp3", tone);
        put("app/vqResources/resources/sound/bad.mp3", "garbage");
    }
    MP3Player& music() { return MP3Player::getInstance(); }
    VQGameSetting& settings() { return VQGameSetting::getInstance(); }
    // Reads the file afresh on each call, so comparisons see what has really been written and not
    // what the settings hold in memory.
    std::string store() { return TempDir::read(storagePath("localParams.json")); }
};

TEST_F(SoundAndMusicTest, SettingsReadTheirDefaultsFromTheStore)
{
    put("storage/localParams.json", "{}");
    EXPECT_FALSE(settings().bgm_mute());
    EXPECT_TRUE(settings().clickSoundOpen());
    EXPECT_TRUE(settings().clickBuffOpen());
    // The store began as an empty object, so the three getters themselves wrote their defaults
    // back, flags as 0 or 1. The volume was not asked for and has no entry.
    EXPECT_EQ(store(), R"({"bgmMute":0,"btnSoundOpen":1,"buffOpen":1})");
    // The instance already exists by now, and constructing a second one directly is refused.
    EXPECT_THROW(VQGameSetting(), runtime::Error);
}

TEST_F(SoundAndMusicTest, VolumeOutsideTheRangeIsIgnored)
{
    EXPECT_DOUBLE_EQ(settings().bgm_volumn(), 1);
    settings().setBgm_volumn(0.3);
    EXPECT_DOUBLE_EQ(music().volume(), 0.3);
    // One value on each side of the range. Clamping would give 1 and 0; the old 0.3 has to survive
    // in both the setting and the player.
    for (double bad : { 1.5, -0.1 }) {
        settings().setBgm_volumn(bad);
        EXPECT_DOUBLE_EQ(settings().bgm_volumn(), 0.3);
        EXPECT_DOUBLE_EQ(music().volume(), 0.3);
    }
}

TEST_F(SoundAndMusicTest, MuteSwitchesStopAndRestartTheMusic)
{
    music().playMp3("bg");
    EXPECT_EQ(music().status(), AudioPlayerStatus::PLAY);
    std::string before = store();
    // Setting the value it already has must leave the stored text unchanged.
    settings().setBgm_mute(false);
    EXPECT_EQ(store(), before);
    settings().switchBGMMute();
    EXPECT_EQ(music().status(), AudioPlayerStatus::STOP);
    EXPECT_FALSE(music().channel());
    EXPECT_NE(store().find(R"("bgmMute":1)"), std::string::npos);
    // No track is named here: the player has to remember "bg" across the mute to start it again.
    settings().switchBGMMute();
    EXPECT_EQ(music().status(), AudioPlayerStatus::PLAY);
    EXPECT_FALSE(settings().bgm_mute());
}

TEST_F(SoundAndMusicTest, SameTrackTwiceDoesNothingEvenWhenStopped)
{
    music().playMp3("bg");
    auto channel = music().channel();
    ASSERT_TRUE(channel);
    // The same channel afterwards shows that the running track was neither restarted nor doubled.
    music().playMp3("bg");
    EXPECT_EQ(music().channel(), channel);
    music().stop();
    // The name alone decides, even after stop(), so asking for the same track does not revive it;
    // play() does.
    music().playMp3("bg");
    EXPECT_EQ(music().status(), AudioPlayerStatus::STOP);
    music().play();
    EXPECT_EQ(music().status(), AudioPlayerStatus::PLAY);
    EXPECT_THROW(MP3Player(), runtime::Error);
}

TEST_F(SoundAndMusicTest, MutedTrackIsRememberedAndPlaysWhenUnmuted)
{
    settings().setBgm_mute(true);
    music().playMp3("fight");
    EXPECT_EQ(music().mp3Name(), "fight");
    // While muted only the name is kept and no channel is opened. Unmuting then starts that track.
    EXPECT_FALSE(music().channel());
    settings().setBgm_mute(false);
    EXPECT_EQ(music().status(), AudioPlayerStatus::PLAY);
    EXPECT_NE(music().url().find("fight.mp3"), std::string::npos);
    EXPECT_DOUBLE_EQ(music().volume(), 0.5);
}

TEST_F(SoundAndMusicTest, PauseResumesWhereItStopped)
{
    // With nothing playing, pause() must not produce a PAUSE state that play() would later try to
    // resume.
    music().pause();
    EXPECT_EQ(music().status(), AudioPlayerStatus::STOP);
    music().playMp3("bg");
    loop().advance(400);
    music().pause();
    EXPECT_EQ(music().status(), AudioPlayerStatus::PAUSE);
    uint32_t at = music().playPosition();
    EXPECT_GT(at, 300u);
    // These 300 ms pass while paused. The tolerance of 20 below is far smaller, so a position that
    // kept counting would fail.
    loop().advance(300);
    music().play();
    EXPECT_EQ(music().status(), AudioPlayerStatus::PLAY);
    EXPECT_NEAR(music().playPosition(), at, 20);
}

TEST_F(SoundAndMusicTest, TrackNotLoopedEndsStopped)
{
    music().playMp3("story", false);
    // The 500 ms tone is over by now; without looping, both the channel and the sound are let go.
    loop().advance(800);
    EXPECT_EQ(music().status(), AudioPlayerStatus::STOP);
    EXPECT_FALSE(music().channel());
    EXPECT_FALSE(music().sound());
}

TEST_F(SoundAndMusicTest, LoopedTrackStartsAgainAtItsEnd)
{
    music().playMp3("bg");
    loop().advance(1700);
    EXPECT_EQ(music().status(), AudioPlayerStatus::PLAY);
    // 1700 ms into a 1500 ms track is about 200 in the second round; a position that never wrapped
    // would be far above 400.
    EXPECT_LT(music().playPosition(), 400u);
}

TEST_F(SoundAndMusicTest, MissingOrDamagedTrackEndsStoppedWithALogLine)
{
    // Something has to be playing first, to show that a missing track also ends the one before it.
    music().playMp3("bg");
    music().playMp3("nothere");
    EXPECT_EQ(music().status(), AudioPlayerStatus::STOP);
    EXPECT_FALSE(music().channel());
    EXPECT_NE(traced.find("music nothere not found"), std::string::npos);
    music().playMp3("broken");
    // The damaged file is found, so its failure is checked only after the loop has had some frames
    // to run.
    loop().runFrames(5);
    EXPECT_EQ(music().status(), AudioPlayerStatus::STOP);
    EXPECT_NE(traced.find("music broken could not be played"), std::string::npos);
}

TEST_F(SoundAndMusicTest, EffectsFollowTheClickSwitchAndAreReadOnce)
{
    SoundPlayer& sounds = SoundPlayer::getInstance();
    settings().setClickSoundOpen(false);
    sounds.play("btnclick");
    EXPECT_EQ(sounds.getSoundBA("nothing"), nullptr);
    settings().setClickSoundOpen(true);
    sounds.play("btnclick");
    auto cached = sounds.getSoundBA("btnclick");
    ASSERT_TRUE(cached);
    // With the file gone, the next play and lookup can only be served from the bytes already held,
    // hence the same pointer.
    std::filesystem::remove(dir / "app/vqResources/resources/sound/btnclick.mp3");
    sounds.play("btnclick");
    EXPECT_EQ(sounds.getSoundBA("btnclick"), cached);
    sounds.play("absent");
    // A miss is not remembered: once the file appears, the same name is found.
    put("app/vqResources/resources/sound/absent.mp3", "x");
    EXPECT_TRUE(sounds.getSoundBA("absent"));
    traced.clear();
    EXPECT_NO_THROW(sounds.play("bad"));
    EXPECT_NE(traced.find("sound bad not played"), std::string::npos);
    EXPECT_THROW(SoundPlayer(), runtime::Error);
}

TEST_F(SoundAndMusicTest, JingleLowersTheMusicUntilItsChannelCompletes)
{
    settings().setBgm_volumn(0.8);
    music().playMp3("bg");
    SoundPlayer::getInstance().playZhaoMu(1);
    // The music drops to a quarter while the jingle sounds: 0.8 * 0.25 = 0.2. The old level
    // returns when the jingle's channel completes.
    EXPECT_DOUBLE_EQ(music().volume(), 0.2);
    EXPECT_EQ(SoundPlayer::getInstance().jinglesPlaying(), 1u);
    loop().advance(700);
    EXPECT_DOUBLE_EQ(music().volume(), 0.8);
    EXPECT_EQ(SoundPlayer::getInstance().jinglesPlaying(), 0u);
}

TEST_F(SoundAndMusicTest, JingleWithEffectsOffTouchesNothingAndMutedMusicStaysSilent)
{
    settings().setClickSoundOpen(false);
    double before = music().volume();
    SoundPlayer::getInstance().playZhaoMu(0);
    EXPECT_DOUBLE_EQ(music().volume(), before);
    settings().setClickSoundOpen(true);
    settings().setBgm_mute(true);
    SoundPlayer::getInstance().playZhaoMu(0);
    // Muted music is still turned down, here from 1 to 0.25, but the jingle must not open a music
    // channel.
    EXPECT_DOUBLE_EQ(music().volume(), 0.25);
    EXPECT_FALSE(music().channel());
}

}

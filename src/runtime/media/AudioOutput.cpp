#include "runtime/media/AudioOutput.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <string>

#include "runtime/Log.h"
#include "runtime/MainLoop.h"
#include "runtime/events/Event.h"
#include "runtime/media/SoundChannel.h"

namespace runtime::media {

namespace {
constexpr int DEVICE_RATE = 44100;
// How far ahead of the clock samples are queued to the device.
constexpr double LEAD_MS = 120;

void silentSoundLibraryError(const char*, int, const char*, int, const char*, ...) { }
}

void AudioOutput::quietSystemSoundLibrary()
{
    static bool quiet = false;
    if (quiet)
        return;
    quiet = true;
    // The handle stays open: the handler belongs to the one copy of the library that the
    // audio backend loads by the same name.
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler")))
        set(&silentSoundLibraryError);
}

AudioOutput& AudioOutput::instance()
{
    // Never destroyed: singletons torn down by static destructors (the music player) still stop
    // their channels on the way out, whichever of them was made first.
    static AudioOutput* output = new AudioOutput;
    return *output;
}

void AudioOutput::add(const Ref<SoundChannel>& channel)
{
    MainLoop& loop = MainLoop::instance();
    if (!mPoller)
        mPoller = loop.addPoller([this] { poll(); });
    // Only a windowed run plays aloud: headless runs and the manual clock of tests are silent.
    if (!mTriedDevice && !loop.manualClock() && SDL_WasInit(SDL_INIT_VIDEO))
        openDevice();
    channel->startClock(loop.now());
    mChannels.push_back(channel);
}

void AudioOutput::remove(SoundChannel* channel)
{
    std::erase_if(mChannels, [channel](const Ref<SoundChannel>& c) { return c.get() == channel; });
}

void AudioOutput::openDevice()
{
    mTriedDevice = true;
    quietSystemSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        trace(std::string("No sound device: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want {};
    want.freq = DEVICE_RATE;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec have {};
    mDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (mDevice == 0) {
        trace(std::string("No sound device: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(mDevice, 0);
}

void AudioOutput::poll()
{
    double now = MainLoop::instance().now();
    // A snapshot: completion listeners may start or stop channels.
    std::vector<Ref<SoundChannel>> channels = mChannels;
    std::vector<Ref<SoundChannel>> ended;
    for (const Ref<SoundChannel>& channel : channels)
        if (channel->playing() && channel->advance(now))
            ended.push_back(channel);
    if (mDevice)
        queueAudio(now);
    for (const Ref<SoundChannel>& channel : ended) {
        remove(channel.get());
        events::Event complete(SoundChannel::SOUND_COMPLETE);
        channel->dispatchEvent(complete);
    }
}

void AudioOutput::queueAudio(double now)
{
    // A device that stopped consuming (unplugged, suspended) must not pile samples up.
    if (SDL_GetQueuedAudioSize(mDevice) > DEVICE_RATE * 2 * sizeof(int16_t) / 2) {
        mQueuedUntil = now;
        return;
    }
    double from = std::max(mQueuedUntil, now);
    double to = now + LEAD_MS;
    if (to <= from)
        return;
    size_t frames = static_cast<size_t>((to - from) * DEVICE_RATE / 1000);
    if (frames == 0)
        return;
    std::vector<int32_t> mix(frames * 2, 0);
    for (const Ref<SoundChannel>& channel : mChannels)
        if (channel->playing() && !channel->stalled())
            channel->mixInto(mix.data(), frames, DEVICE_RATE, from - now);
    std::vector<int16_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<int16_t>(std::clamp(mix[i], -32768, 32767));
    SDL_QueueAudio(mDevice, out.data(), static_cast<Uint32>(out.size() * sizeof(int16_t)));
    mQueuedUntil = from + frames * 1000.0 / DEVICE_RATE;
}

}

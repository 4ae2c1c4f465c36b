/*
 * Synthesizes the whole tone as 16-bit samples in memory, then passes it through LAME in one
 * encode call and a flush.
 */
#include "Mp3Writer.h"

#include <cmath>
#include <stdexcept>

#include <lame/lame.h>

namespace respack {

std::vector<uint8_t> Mp3Writer::tone(double frequency, int milliseconds)
{
    // The negated range test also rejects NaN; the upper limit is half the sample rate, 11025 Hz.
    if (milliseconds < 1 || milliseconds > 600000 || !(frequency >= 0 && frequency < SAMPLE_RATE / 2))
        throw std::invalid_argument("sound length or frequency out of range");
    const int samples = static_cast<int>(static_cast<long>(SAMPLE_RATE) * milliseconds / 1000);
    std::vector<short> pcm(samples);
    const double pi = 3.14159265358979323846;
    // The fade climbs from 0 to 1 over 220.5 samples (10 ms), so sample 110 has about half the
    // 8000 peak; tones under about 20 ms never reach full level.
    for (int i = 0; i < samples; ++i) {
        // Short fades at both ends so that a loop does not click.
        double fade = std::min(1.0, std::min(i, samples - 1 - i) / (SAMPLE_RATE * 0.01));
        pcm[i] = static_cast<short>(std::lround(8000.0 * fade * std::sin(2 * pi * frequency * i / SAMPLE_RATE)));
    }

    lame_global_flags* lame = lame_init();
    if (!lame)
        throw std::runtime_error("lame_init failed");
    lame_set_in_samplerate(lame, SAMPLE_RATE);
    lame_set_out_samplerate(lame, SAMPLE_RATE);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 32);
    lame_set_VBR(lame, vbr_off);
    lame_set_bWriteVbrTag(lame, 0);
    lame_set_quality(lame, 5);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        throw std::runtime_error("lame_init_params failed");
    }
    std::vector<uint8_t> out(static_cast<size_t>(1.25 * samples + 7200));
    int n = lame_encode_buffer(lame, pcm.data(), nullptr, samples, out.data(), static_cast<int>(out.size()));
    // The flush writes the encoder's remaining frames straight after the first n bytes; an encode
    // error skips it and carries over into m.
    int m = n < 0 ? n : lame_encode_flush(lame, out.data() + n, static_cast<int>(out.size()) - n);
    // Closed before the error check, so a failed encode also frees the encoder.
    lame_close(lame);
    if (n < 0 || m < 0)
        throw std::runtime_error("MP3 encoding failed");
    out.resize(static_cast<size_t>(n + m));
    return out;
}

}

#!/usr/bin/env bash
# Writes the small MP3 fixtures of the sound tests: a 440 Hz tone of 500 ms (22050 Hz,
# mono) and one of 1500 ms (stereo; the encoder resamples it to 24000 Hz). Needs python3 and lame; the outputs are
# committed, so the build never runs this. 64 kbit/s leaves room in the first frame for the
# encoder's header that records its delay and padding, which decoders use to trim them.
set -euo pipefail
out="${1:-$(dirname "$0")/../tests/fixtures/sound}"
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

tone() { # name rate channels milliseconds
  python3 - "$tmp/$1.wav" "$2" "$3" "$4" <<'PY'
import math, struct, sys, wave
path, rate, channels, ms = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
frames = rate * ms // 1000
with wave.open(path, "wb") as w:
    w.setnchannels(channels)
    w.setsampwidth(2)
    w.setframerate(rate)
    data = bytearray()
    for i in range(frames):
        v = int(12000 * math.sin(2 * math.pi * 440 * i / rate))
        data += struct.pack("<h", v) * channels
    w.writeframes(bytes(data))
PY
  lame --quiet -b 64 "$tmp/$1.wav" "$out/$1.mp3"
}

tone tone-500ms-mono 22050 1 500
tone tone-1500ms-stereo 44100 2 1500

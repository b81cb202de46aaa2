#include "tools/assetgen/music.h"

#include <cmath>

namespace kv::art {

namespace {

constexpr double kMusicPeak = 0.7;  // -3 dBFS, under the effects

// Chord tones as note numbers, root first.
struct Chord {
  int root, third, fifth;
};

}  // namespace

Buffer MakeTitleMusic() {
  constexpr double kBeat = 60.0 / 100, kBar = 4 * kBeat;
  constexpr Chord kChords[8] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62},
                                {57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {52, 56, 59}};
  Buffer b(8 * kBar, true);
  for (int bar = 0; bar < 8; ++bar) {
    const Chord& c = kChords[bar];
    const double t0 = bar * kBar;
    // A soft pad that swells through the bar and rings into the next.
    for (int note : {c.root, c.third, c.fifth})
      AddHeld(b, t0, NoteHz(note + 12), kBar + 0.5, 0.12, Wave::Triangle, 0.6, 0.9, 0.003);
    // The bass, on the first and third beat.
    AddHeld(b, t0, NoteHz(c.root - 12), 2 * kBeat, 0.35, Wave::Sine, 0.02, 0.4);
    AddHeld(b, t0 + 2 * kBeat, NoteHz(c.root - 12 + (bar % 2 == 0 ? 7 : 0)), 2 * kBeat, 0.3,
            Wave::Sine, 0.02, 0.4);
    // A bell arpeggio in eighths, climbing and falling over the chord.
    const int pattern[8] = {c.root + 24,  c.third + 24, c.fifth + 24, c.root + 36,
                            c.fifth + 24, c.third + 24, c.fifth + 24, c.third + 36};
    for (int i = 0; i < 8; ++i) {
      const double gain = i == 0 ? 0.3 : 0.22;
      AddBell(b, t0 + i * kBeat / 2, NoteHz(pattern[i]), 1.1, gain);
      AddBell(b, t0 + i * kBeat / 2, NoteHz(pattern[i]) * 2, 0.4, gain * 0.2);
    }
    // A far high star now and then.
    if (bar % 2 == 1) AddBell(b, t0 + 3.5 * kBeat, NoteHz(c.fifth + 48), 1.5, 0.08);
  }
  Finish(b, kMusicPeak);
  return b;
}

Buffer MakeMenuMusic() {
  constexpr double kBeat = 60.0 / 132, kEighth = kBeat / 2, kBar = 4 * kBeat;
  constexpr Chord kChords[8] = {{48, 52, 55}, {45, 48, 52}, {41, 45, 48}, {43, 47, 50},
                                {48, 52, 55}, {45, 48, 52}, {50, 53, 57}, {43, 47, 50}};
  constexpr int kTune[8][8] = {{72, -1, 76, 79, 81, 79, 76, -1}, {72, -1, 76, 74, 72, -1, 69, -1},
                               {69, 72, 77, 76, 74, 72, 74, -1}, {71, -1, 74, 79, 77, 74, 71, -1},
                               {72, -1, 76, 79, 84, 83, 81, 79}, {81, -1, 76, 72, 76, -1, 81, 79},
                               {77, -1, 74, 77, 81, 79, 77, 74}, {79, -1, 77, -1, 74, -1, 71, 74}};
  Buffer b(8 * kBar, true);
  for (int bar = 0; bar < 8; ++bar) {
    const Chord& c = kChords[bar];
    const double t0 = bar * kBar;
    for (int i = 0; i < 8; ++i) {
      const double t = t0 + i * kEighth;
      // Bouncing octave bass.
      AddHeld(b, t, NoteHz(c.root - 12 + (i % 2 == 1 ? 12 : 0)), kEighth * 0.9, 0.32,
              Wave::Triangle, 0.005, 0.05);
      // Chord stabs on the off-beats.
      if (i % 2 == 1)
        for (int note : {c.root + 12, c.third + 12, c.fifth + 12})
          AddHeld(b, t, NoteHz(note), kEighth * 0.6, 0.07, Wave::Square, 0.004, 0.05);
      // Hats.
      AddNoise(
          b, t, 0.04, i % 2 == 1 ? 0.1 : 0.05, [](double) { return 7000.0; },
          [](double u) { return std::min(1.0, u / 0.001) * std::exp(-90 * u); },
          static_cast<uint32_t>(bar * 8 + i));
      // The tune: each note holds until the next one begins, two eighths at most.
      const int note = kTune[bar][i];
      if (note < 0) continue;
      const int next = i + 1 < 8 ? kTune[bar][i + 1] : 0;
      const double length = (next < 0 ? 2 : 1) * kEighth;
      AddHeld(b, t, NoteHz(note), length * 0.95, 0.22, Wave::Square, 0.006, 0.06, 0.004);
      AddHeld(b, t, NoteHz(note + 12), length * 0.95, 0.05, Wave::Sine, 0.006, 0.06);
    }
  }
  Finish(b, kMusicPeak);
  return b;
}

}  // namespace kv::art

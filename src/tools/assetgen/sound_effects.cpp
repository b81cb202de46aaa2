// The sound effects, one short synthesised sound per event. Loud, single events (falling, a
// rescued bubble, the intro) peak near full scale; the sounds repeated while walking, turning
// or teetering are short and quieter so that they never tire the ear.
#include <cmath>

#include "base/bytes.h"
#include "tools/assetgen/music.h"
#include "tools/assetgen/sounds.h"
#include "tools/assetgen/synth.h"

namespace kv::art {

namespace {

constexpr double kLoud = 0.89;    // -1 dBFS
constexpr double kMedium = 0.71;  // -3 dBFS
constexpr double kQuiet = 0.45;   // -7 dBFS: the repeated small sounds

Buffer Falling() {  // 1: a long whistle down into the dark
  Buffer b(0.85);
  AddVoice(b, 0,
           {Wave::Triangle,
            [](double t) {
              return 880 * std::pow(110.0 / 880, t / 0.85) *
                     (1 + 0.03 * std::sin(2 * M_PI * 7 * t));
            },
            [](double t) { return std::min(1.0, t / 0.02) * (1 - 0.7 * t / 0.85); }, 0.85, 1});
  AddVoice(b, 0,
           {Wave::Sine, [](double t) { return 440 * std::pow(55.0 / 440, t / 0.85); },
            [](double t) { return 0.4 * (1 - t / 0.85); }, 0.85, 1});
  Finish(b, kLoud);
  return b;
}

Buffer CoinA() {  // 2: the classic two-note coin
  Buffer b(0.32);
  AddBell(b, 0, NoteHz(83), 0.08, 0.8, Wave::Square);
  AddBell(b, 0.07, NoteHz(88), 0.25, 0.8, Wave::Square);
  Finish(b, kMedium);
  return b;
}

Buffer Teeter() {  // 3: a nervous wobble, short enough to repeat every other tick
  Buffer b(0.1);
  AddVoice(
      b, 0,
      {Wave::Triangle, [](double t) { return 520 - 900 * t + 40 * std::sin(2 * M_PI * 40 * t); },
       [](double t) { return std::sin(M_PI * t / 0.1); }, 0.1, 1});
  Finish(b, kQuiet);
  return b;
}

Buffer Crumble() {  // 4: stone giving way: a rumble, crackles and a thump
  Buffer b(0.5);
  AddNoise(
      b, 0, 0.5, 1, [](double t) { return 2500 * std::exp(-5 * t) + 200; },
      [](double t) { return std::min(1.0, t / 0.01) * std::exp(-4 * t); }, 4);
  for (int i = 0; i < 7; ++i)
    AddNoise(
        b, 0.03 + 0.055 * i + 0.01 * (i % 3), 0.015, 0.9 - 0.1 * i, [](double) { return 6000.0; },
        [](double t) { return std::exp(-300 * t); }, static_cast<uint32_t>(40 + i));
  AddVoice(b, 0,
           {Wave::Sine, [](double t) { return 90 - 50 * t; },
            [](double t) { return std::exp(-9 * t); }, 0.4, 0.8});
  Finish(b, kLoud);
  return b;
}

Buffer Appear() {  // 5: a rising shimmer
  Buffer b(0.5);
  const int notes[] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i) {
    AddBell(b, 0.05 * i, NoteHz(notes[i]), 0.3, 0.5);
    AddBell(b, 0.05 * i + 0.01, NoteHz(notes[i]) * 2.01, 0.2, 0.15);
  }
  Finish(b, kMedium);
  return b;
}

Buffer Jump() {  // 6: a springy boing upward
  Buffer b(0.24);
  AddVoice(b, 0,
           {Wave::Square, [](double t) { return 180 * std::pow(4.0, t / 0.24); },
            [](double t) { return std::min(1.0, t / 0.005) * std::exp(-9 * t); }, 0.24, 1});
  Finish(b, kMedium);
  return b;
}

Buffer KeyJingle() {  // 7: two metal chimes with clangy overtones
  Buffer b(0.5);
  for (int hit = 0; hit < 2; ++hit) {
    const double start = 0.09 * hit, hz = hit == 0 ? 1760 : 2217;
    AddBell(b, start, hz, 0.4, 0.6);
    AddBell(b, start, hz * 2.76, 0.25, 0.25);
    AddBell(b, start, hz * 5.4, 0.12, 0.12);
  }
  Finish(b, kMedium);
  return b;
}

Buffer BubbleRescued() {  // 8: bloop-bloop-bloop and a bright chord
  Buffer b(0.8);
  for (int i = 0; i < 4; ++i)
    AddVoice(b, 0.07 * i,
             {Wave::Sine, [i](double t) { return (300 + 60 * i) * std::pow(3.0, t / 0.07); },
              [](double t) { return std::sin(M_PI * t / 0.07); }, 0.07, 0.8});
  for (int note : {84, 88, 91, 96}) AddBell(b, 0.3, NoteHz(note), 0.5, 0.35);
  Finish(b, kLoud);
  return b;
}

Buffer Teleport() {  // 9: a warbling rise out of this place
  Buffer b(0.55);
  AddVoice(b, 0,
           {Wave::Sine,
            [](double t) { return (500 + 1400 * t) * (1 + 0.35 * std::sin(2 * M_PI * 22 * t)); },
            [](double t) { return std::min(1.0, t / 0.03) * std::min(1.0, (0.55 - t) / 0.15); },
            0.55, 0.9});
  AddVoice(
      b, 0,
      {Wave::Triangle, [](double t) { return 250 + 700 * t; },
       [](double t) { return 0.3 * (0.5 + 0.5 * std::sin(2 * M_PI * 11 * t)) * (1 - t / 0.55); },
       0.55, 1});
  Finish(b, kMedium);
  return b;
}

Buffer RaftSwoosh() {  // 10: a soft rush of the raft's jets
  Buffer b(0.36);
  AddNoise(
      b, 0, 0.36, 1, [](double t) { return 700 + 900 * std::sin(M_PI * t / 0.36); },
      [](double t) { return std::sin(M_PI * t / 0.36) * std::sin(M_PI * t / 0.36); }, 10);
  AddVoice(b, 0,
           {Wave::Triangle, [](double) { return 110.0; },
            [](double t) { return 0.2 * std::sin(M_PI * t / 0.36); }, 0.36, 1});
  Finish(b, kQuiet);
  return b;
}

Buffer Fanfare() {  // 11: the level intro's little fanfare
  Buffer b(1.3);
  const int notes[] = {67, 72, 76, 79};
  for (int i = 0; i < 4; ++i) {
    AddHeld(b, 0.12 * i, NoteHz(notes[i]), 0.13, 0.5, Wave::Square, 0.008, 0.04);
    AddHeld(b, 0.12 * i, NoteHz(notes[i] - 12), 0.13, 0.3, Wave::Triangle, 0.008, 0.04);
  }
  AddHeld(b, 0.48, NoteHz(84), 0.8, 0.5, Wave::Square, 0.02, 0.35, 0.006);
  AddHeld(b, 0.48, NoteHz(76), 0.8, 0.3, Wave::Triangle, 0.02, 0.35);
  AddHeld(b, 0.48, NoteHz(60), 0.8, 0.35, Wave::Triangle, 0.02, 0.35);
  Finish(b, kLoud);
  return b;
}

Buffer ClockBonus() {  // 12: tick, tock and a ding
  Buffer b(0.5);
  AddBell(b, 0, 2000, 0.03, 0.7, Wave::Triangle);
  AddBell(b, 0.09, 1500, 0.03, 0.7, Wave::Triangle);
  AddBell(b, 0.18, NoteHz(91), 0.32, 0.6);
  AddBell(b, 0.18, NoteHz(91) * 2.5, 0.15, 0.15);
  Finish(b, kMedium);
  return b;
}

Buffer RaftLands() {  // 13: a wooden thud
  Buffer b(0.22);
  AddVoice(b, 0,
           {Wave::Sine, [](double t) { return 140 * std::pow(0.4, t / 0.22); },
            [](double t) { return std::exp(-18 * t); }, 0.22, 1});
  AddNoise(
      b, 0, 0.04, 0.5, [](double) { return 1800.0; }, [](double t) { return std::exp(-90 * t); },
      13);
  Finish(b, kLoud);
  return b;
}

Buffer CoinB() {  // 14: a sparkling arpeggio for the gem
  Buffer b(0.42);
  const int notes[] = {79, 84, 88, 91};
  for (int i = 0; i < 4; ++i) {
    AddBell(b, 0.05 * i, NoteHz(notes[i]), 0.25, 0.5);
    AddBell(b, 0.05 * i, NoteHz(notes[i]) * 3, 0.1, 0.12);
  }
  Finish(b, kMedium);
  return b;
}

Buffer HeartWarm() {  // 15: a warm rising interval
  Buffer b(0.5);
  AddHeld(b, 0, NoteHz(76), 0.18, 0.6, Wave::Triangle, 0.01, 0.06);
  AddHeld(b, 0.15, NoteHz(81), 0.35, 0.6, Wave::Triangle, 0.01, 0.2, 0.008);
  AddHeld(b, 0.15, NoteHz(69), 0.35, 0.3, Wave::Sine, 0.01, 0.2);
  Finish(b, kMedium);
  return b;
}

Buffer WoodTock() {  // 16: a wooden tock: the rotator's ratchet, and a footstep
  Buffer b(0.09);
  AddBell(b, 0, 640, 0.09, 0.8);
  AddBell(b, 0, 1710, 0.03, 0.25);
  AddNoise(
      b, 0, 0.01, 0.4, [](double) { return 4000.0; }, [](double) { return 1.0; }, 16);
  Finish(b, kQuiet);
  return b;
}

Buffer ZapTick() {  // 17: a bright electric tick: the changer, and a footstep
  Buffer b(0.09);
  AddVoice(b, 0,
           {Wave::Triangle, [](double t) { return 1300 - 5000 * t; },
            [](double t) { return std::exp(-45 * t); }, 0.09, 0.8});
  AddNoise(
      b, 0, 0.008, 0.3, [](double) { return 6000.0; }, [](double) { return 1.0; }, 17);
  Finish(b, kQuiet);
  return b;
}

Buffer Step() {  // 18: a soft footstep
  Buffer b(0.08);
  AddNoise(
      b, 0, 0.08, 1, [](double) { return 900.0; }, [](double t) { return std::exp(-50 * t); }, 18);
  AddVoice(b, 0,
           {Wave::Sine, [](double) { return 150.0; },
            [](double t) { return 0.7 * std::exp(-40 * t); }, 0.08, 1});
  Finish(b, kQuiet);
  return b;
}

}  // namespace

std::vector<uint8_t> MakeSoundImage(int id) {
  switch (id) {
    case 1:
      return EncodeWave(Falling());
    case 2:
      return EncodeWave(CoinA());
    case 3:
      return EncodeWave(Teeter());
    case 4:
      return EncodeWave(Crumble());
    case 5:
      return EncodeWave(Appear());
    case 6:
      return EncodeWave(Jump());
    case 7:
      return EncodeWave(KeyJingle());
    case 8:
      return EncodeWave(BubbleRescued());
    case 9:
      return EncodeWave(Teleport());
    case 10:
      return EncodeWave(RaftSwoosh());
    case 11:
      return EncodeWave(Fanfare());
    case 12:
      return EncodeWave(ClockBonus());
    case 13:
      return EncodeWave(RaftLands());
    case 14:
      return EncodeWave(CoinB());
    case 15:
      return EncodeWave(HeartWarm());
    case 16:
      return EncodeWave(WoodTock());
    case 17:
      return EncodeWave(ZapTick());
    case 18:
      return EncodeWave(Step());
    case kTitleMusic:
      return EncodeWave(MakeTitleMusic());
    case kMenuMusic:
      return EncodeWave(MakeMenuMusic());
    default:
      return {};
  }
}

}  // namespace kv::art

#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "game/play_sounds.h"
#include "sound/sound_bank.h"

namespace kv::art {

// The sound ids the game plays: 1..18 are effects, 19 and 20 music that loops.
constexpr int kFirstPlayedSound = kSoundFall;
constexpr int kLastPlayedSound = kSoundMenuMusic;
constexpr int kTitleMusic = kSoundTitleMusic;
constexpr int kMenuMusic = kSoundMenuMusic;

// The RIFF/WAVE image of a sound id; empty for the ids the game never plays.
std::vector<uint8_t> MakeSoundImage(int id);

}  // namespace kv::art

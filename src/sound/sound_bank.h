#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "sound/sound_bank_file.h"

namespace kv {

class Host;

struct SoundSlot {
  std::vector<uint8_t> Data;  // a complete RIFF/WAVE image
  int32_t Length = 0;         // empty when 0 or less
};

// One play request as the runner reports it.
struct SoundRequest {
  int64_t frame = 0;
  const char* op = "";
  int id = 0;
  bool played = false;
};

// Every play request, kept only when somebody asks (the runner does; the game does not).
struct SoundLog {
  int64_t currentFrame = 0;
  std::vector<SoundRequest> requests;
};

struct SoundBank {
  std::array<SoundSlot, kSoundSlots> slots;
  Host* host = nullptr;  // the one voice
  SoundLog* log = nullptr;
};

// Fills the bank from a sound bank's bytes (see ParseSoundBank), after releasing what it held,
// and hands every filled slot to the host. Returns the damage found, empty for a whole bank.
std::string FillSoundBank(SoundBank& bank, std::span<const uint8_t> bytes);
// Reads gameFolder/data/one.sf into the bank. Returns why the bank was not loaded whole, empty
// when it was: why the file could not be read (the bank then stays empty) or its damage.
std::string LoadSoundBank(SoundBank& bank, const std::filesystem::path& gameFolder);
void ReleaseSoundBank(SoundBank& bank);

// The four play operations over the one voice. With the game's sound switch off (0) a play
// request only silences the voice.
void StopSound(SoundBank& bank);
void PlayEffect(SoundBank& bank, uint8_t enabled, int id);  // interrupt and play once
void PlayIfIdle(SoundBank& bank, uint8_t enabled, int id);  // play once only if nothing plays
void PlayLooped(SoundBank& bank, uint8_t enabled, int id);  // interrupt and loop

}  // namespace kv

#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace kv {

class Host;

constexpr int kSoundSlots = 33;  // SoundId 0..32
// A sound bank larger than this is refused whole: our own is well under a megabyte, and every
// slot is kept in memory for the whole run.
constexpr uint64_t kMaxSoundBankBytes = uint64_t{64} << 20;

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

// Reads gameFolder/data/one.sf: records of a 32-bit length and a wave image, slot 0 first.
// A short, negative-length or incomplete record empties its slot and ends the loading.
void LoadSoundBank(SoundBank& bank, const std::filesystem::path& gameFolder);
void ReleaseSoundBank(SoundBank& bank);

// The four play operations over the one voice. With the game's sound switch off (0) a play
// request only silences the voice.
void StopSound(SoundBank& bank);
void PlayEffect(SoundBank& bank, uint8_t enabled, int id);  // interrupt and play once
void PlayIfIdle(SoundBank& bank, uint8_t enabled, int id);  // play once only if nothing plays
void PlayLooped(SoundBank& bank, uint8_t enabled, int id);  // interrupt and loop

}  // namespace kv

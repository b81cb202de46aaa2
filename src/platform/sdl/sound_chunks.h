#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sdl/sdl_handles.h"
#include "platform/wave_info.h"

namespace kv {

// The sound bank's waves as SDL_mixer plays them. A wave is checked when the bank hands it over
// and converted to the device's format only when it is first played: most slots are never
// played in a run, and converting all of them at start-up cost time and memory for nothing.
// The wave images stay owned by the sound bank, which keeps them until it forgets them here.
class SoundChunks {
 public:
  // The format the device was opened with; waves are checked against it.
  void SetVoiceFormat(const VoiceFormat& voice) { voice_ = voice; }
  // Remembers a wave that passes the check; one that fails leaves its slot silent.
  void Prepare(int id, const uint8_t* wave, size_t length);
  // The playable chunk of a slot, converted on first use; nullptr for a silent slot.
  Mix_Chunk* Chunk(int id);
  void Clear();

 private:
  struct Slot {
    const uint8_t* wave = nullptr;
    size_t length = 0;
    bool converted = false;
    ChunkHandle chunk;
  };
  VoiceFormat voice_ = kVoiceFormat;
  std::vector<Slot> slots_;
};

}  // namespace kv

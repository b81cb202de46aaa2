/*
 * Keeps waves in a table indexed by id: Prepare stores the pointer and length of a wave that
 * passes the check, and Chunk loads it from those bytes on first request, so they must still be
 * there then.
 */
#include "platform/sdl/sound_chunks.h"

namespace kv {

void SoundChunks::Prepare(int id, const uint8_t* wave, size_t length) {
  if (id < 0) return;
  if (slots_.size() <= static_cast<size_t>(id)) slots_.resize(static_cast<size_t>(id) + 1);
  Slot& slot = slots_[static_cast<size_t>(id)];
  // Resetting first drops the old chunk and its converted flag, so a reused id falls silent when
  // its new wave fails the check.
  slot = Slot{};
  if (!ReadPlayableWave(wave, length, voice_)) return;
  slot.wave = wave;
  slot.length = length;
}

Mix_Chunk* SoundChunks::Chunk(int id) {
  if (id < 0 || static_cast<size_t>(id) >= slots_.size()) return nullptr;
  Slot& slot = slots_[static_cast<size_t>(id)];
  if (!slot.converted && slot.wave != nullptr) {
    // A wave SDL_mixer refuses after all is tried once and then stays silent.
    slot.converted = true;
    SDL_RWops* source = SDL_RWFromConstMem(slot.wave, static_cast<int>(slot.length));
    slot.chunk.reset(source != nullptr ? Mix_LoadWAV_RW(source, 1) : nullptr);
  }
  return slot.chunk.get();
}

void SoundChunks::Clear() { slots_.clear(); }

}  // namespace kv

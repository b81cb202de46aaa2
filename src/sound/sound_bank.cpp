/*
 * Keeps the sound images in memory and plays them through the host's single voice. Loading reads
 * the file and passes its bytes to the filling step, which releases the old sounds before it
 * parses and stores the new ones. Play requests test the switch, the slot and the host before they
 * start anything, and record the outcome when a log is attached. Without a host the bank still
 * fills, and its requests are logged as not played.
 */
#include "sound/sound_bank.h"

#include <utility>

#include "base/bytes.h"
#include "base/data_path.h"
#include "base/file_bytes.h"
#include "platform/host.h"

namespace kv {

void ReleaseSoundBank(SoundBank& bank) {
  // Nothing may still be playing from memory that is about to go.
  StopSound(bank);
  // The host was handed pointers into the slots' buffers, so it forgets them while those buffers
  // still exist.
  if (bank.host != nullptr) bank.host->ForgetSounds();
  for (SoundSlot& slot : bank.slots) {
    slot.Data.clear();
    slot.Data.shrink_to_fit();
    slot.Length = 0;
  }
}

std::string FillSoundBank(SoundBank& bank, std::span<const uint8_t> bytes) {
  ReleaseSoundBank(bank);
  SoundBankContent content = ParseSoundBank(bytes);
  for (int id = 0; id < kSoundSlots; ++id) {
    SoundSlot& slot = bank.slots[id];
    // The image is moved, so the pointer given to the host below is to the slot's own buffer,
    // which must stay unchanged until the next release.
    slot.Data = std::move(content.images[id]);
    slot.Length = static_cast<int32_t>(slot.Data.size());
    if (slot.Length > 0 && bank.host != nullptr)
      bank.host->PrepareSound(id, slot.Data.data(), slot.Data.size());
  }
  return content.damage;
}

std::string LoadSoundBank(SoundBank& bank, const std::filesystem::path& gameFolder) {
  std::string refusal;
  const auto bytes =
      ReadFileBytes(ResolveGamePath(gameFolder, "data/one.sf"), kMaxSoundBankBytes, &refusal);
  if (!bytes) {
    // A failed read empties the bank too, so no sounds of an earlier load remain.
    ReleaseSoundBank(bank);
    return refusal;
  }
  return FillSoundBank(bank, *bytes);
}

namespace {

void Record(SoundBank& bank, const char* op, int id, bool played) {
  // The log keeps the `op` pointer itself, not a copy of the text; the callers here pass string
  // literals, which outlive it.
  if (bank.log != nullptr) bank.log->requests.push_back({bank.log->currentFrame, op, id, played});
}

bool SlotFilled(const SoundBank& bank, int id) {
  return id >= 0 && id < kSoundSlots && bank.slots[id].Length > 0;
}

void StopVoice(SoundBank& bank) {
  if (bank.host != nullptr) bank.host->StopSound();
}

// PlayEffect and PlayLooped: stop, start, and give the voice 10 ms to begin.
void Interrupt(SoundBank& bank, uint8_t enabled, const char* op, int id, bool loop) {
  if (enabled == 0) {
    StopVoice(bank);
    Record(bank, op, id, false);
    return;
  }
  // An empty slot or an id out of range returns before the stop below, so a sound already playing
  // goes on.
  if (!SlotFilled(bank, id) || bank.host == nullptr) {
    Record(bank, op, id, false);
    return;
  }
  bank.host->StopSound();
  bank.host->StartSound(id, loop);
  bank.host->Sleep(10);
  Record(bank, op, id, true);
}

}  // namespace

void StopSound(SoundBank& bank) {
  StopVoice(bank);
  Record(bank, "StopSound", -1, false);
}

void PlayEffect(SoundBank& bank, uint8_t enabled, int id) {
  Interrupt(bank, enabled, "PlayEffect", id, false);
}

void PlayLooped(SoundBank& bank, uint8_t enabled, int id) {
  Interrupt(bank, enabled, "PlayLooped", id, true);
}

void PlayIfIdle(SoundBank& bank, uint8_t enabled, int id) {
  if (enabled == 0) {
    StopVoice(bank);
    Record(bank, "PlayIfIdle", id, false);
    return;
  }
  // The host is tested for null before it is asked whether it is playing. A request that meets a
  // busy voice is dropped, not queued.
  if (!SlotFilled(bank, id) || bank.host == nullptr || bank.host->SoundPlaying()) {
    Record(bank, "PlayIfIdle", id, false);
    return;
  }
  bank.host->StartSound(id, false);
  Record(bank, "PlayIfIdle", id, true);
}

}  // namespace kv

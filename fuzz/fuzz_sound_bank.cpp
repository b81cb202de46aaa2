// A sound bank of any content, filled into the game's bank in memory as the game fills it from
// data/one.sf, and every slot played by each of the play operations through a headless host,
// which reads each wave's format to time it. What was read must write back to bytes that read
// as the same slots, and a bank read without damage must be the start of its input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/headless_host.h"
#include "sound/sound_bank.h"
#include "sound/sound_bank_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kv::HeadlessHost host;
  kv::SoundBank bank;
  bank.host = &host;
  const std::string damage = kv::FillSoundBank(bank, {data, size});

  kv::SoundImages images;
  for (int id = 0; id < kv::kSoundSlots; ++id) {
    if (bank.slots[id].Length != static_cast<int32_t>(bank.slots[id].Data.size())) abort();
    images[id] = bank.slots[id].Data;
  }
  const std::vector<uint8_t> written = kv::EncodeSoundBank(images);
  const kv::SoundBankContent again = kv::ParseSoundBank(written);
  if (!again.damage.empty() || again.images != images) abort();
  if (damage.empty() &&
      (written.size() > size || std::memcmp(written.data(), data, written.size()) != 0))
    abort();

  for (int id = 0; id < kv::kSoundSlots; ++id) {
    kv::PlayEffect(bank, /*enabled=*/1, id);
    host.AdvanceMs(55);
    kv::PlayIfIdle(bank, /*enabled=*/1, id);
    host.AdvanceMs(60000);
    kv::PlayIfIdle(bank, /*enabled=*/1, id);
    kv::PlayLooped(bank, /*enabled=*/1, id);
    host.AdvanceMs(55);
    kv::StopSound(bank);
  }
  kv::ReleaseSoundBank(bank);
  return 0;
}

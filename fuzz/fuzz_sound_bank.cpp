// A sound bank of any content, loaded as data/one.sf, and every slot played by each of the
// play operations through a headless host, which reads each wave's format to time it.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_folder.h"
#include "platform/headless_host.h"
#include "sound/sound_bank.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const kv::fuzz::FuzzFolder& folder = kv::fuzz::FuzzFolder::Get();
  folder.Write("data/one.sf", data, size);
  kv::HeadlessHost host;
  kv::SoundBank bank;
  bank.host = &host;
  kv::LoadSoundBank(bank, folder.Path());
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

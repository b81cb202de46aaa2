/*
 * Converts between a bank's bytes and its sound images, one record per slot. Parsing moves a
 * single offset forward and checks what remains before each read, stopping at the first damaged
 * record. Encoding writes the same layout, an empty image becoming a length of zero with no bytes
 * after it.
 */
#include "sound/sound_bank_file.h"

#include "base/bytes.h"

namespace kv {

SoundBankContent ParseSoundBank(std::span<const uint8_t> bytes) {
  SoundBankContent content;
  size_t at = 0;
  for (int id = 0; id < kSoundSlots; ++id) {
    const std::string sound = "sound " + std::to_string(id);
    if (at == bytes.size()) {
      content.damage = "damaged: holds only " + std::to_string(id) + " of the " +
                       std::to_string(kSoundSlots) + " sounds";
      break;
    }
    if (bytes.size() - at < 4) {
      content.damage = "damaged: the length of " + sound + " is cut short";
      break;
    }
    const int32_t length = ReadInt32LE(bytes.data() + at);
    at += 4;
    if (length < 0) {
      content.damage = "damaged: " + sound + " has a negative length";
      break;
    }
    // The negative case is already gone, since the cast would make it huge. With 10 bytes left, a
    // length of 10 passes and 11 is damage.
    if (static_cast<size_t>(length) > bytes.size() - at) {
      content.damage = "damaged: " + sound + " runs past the end of the file";
      break;
    }
    const std::span<const uint8_t> image = bytes.subspan(at, static_cast<size_t>(length));
    content.images[id].assign(image.begin(), image.end());
    at += static_cast<size_t>(length);
  }
  return content;
}

std::vector<uint8_t> EncodeSoundBank(const SoundImages& images) {
  std::vector<uint8_t> bank;
  for (const std::vector<uint8_t>& image : images) {
    const std::size_t at = bank.size();
    // The resize may move the buffer, so the write position is taken from data() only afterwards.
    bank.resize(at + 4);
    WriteInt32LE(bank.data() + at, static_cast<int32_t>(image.size()));
    bank.insert(bank.end(), image.begin(), image.end());
  }
  return bank;
}

}  // namespace kv

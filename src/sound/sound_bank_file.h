#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kv {

constexpr int kSoundSlots = 33;  // SoundId 0..32
// A sound bank larger than this is refused whole: our own is well under a megabyte, and every
// slot is kept in memory for the whole run.
constexpr uint64_t kMaxSoundBankBytes = uint64_t{64} << 20;

// The wave image (a complete RIFF/WAVE file) of every slot; empty for a silent slot.
using SoundImages = std::array<std::vector<uint8_t>, kSoundSlots>;

struct SoundBankContent {
  SoundImages images;
  // Empty when the bank holds all its records whole; otherwise why the reading stopped
  // ("damaged: sound 7 runs past the end of the file"), the slots from there on being empty.
  std::string damage;
};

// one.sf: for every slot in order a 32-bit little-endian length and that many bytes. A cut,
// negative-length or incomplete record empties its slot and ends the reading; the records read
// before it are kept. Bytes after the last slot's record are ignored.
SoundBankContent ParseSoundBank(std::span<const uint8_t> bytes);

// The bank's bytes, which ParseSoundBank reads back as the same images.
std::vector<uint8_t> EncodeSoundBank(const SoundImages& images);

}  // namespace kv

/*
 * Builds and splits integers byte by byte with shifts, so the machine's own byte order and the
 * alignment of p do not matter. No length is checked: p must have as many bytes as the integer.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kv {

// Little-endian integers, the byte order of every file of the game.
inline int32_t ReadInt32LE(const uint8_t* p) {
  // Each byte is widened to unsigned first, since 0x80 or more shifted by 24 does not fit an int.
  // FE FF FF FF gives -2.
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                              (static_cast<uint32_t>(p[2]) << 16) |
                              (static_cast<uint32_t>(p[3]) << 24));
}

inline uint16_t ReadUint16LE(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

inline uint32_t ReadUint32LE(const uint8_t* p) { return static_cast<uint32_t>(ReadInt32LE(p)); }

inline int64_t ReadInt64LE(const uint8_t* p) {
  uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = (value << 8) | p[i];
  return static_cast<int64_t>(value);
}

inline void WriteInt32LE(uint8_t* p, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  // The lowest byte goes first: 258 is stored as 02 01 00 00.
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

inline void WriteInt64LE(uint8_t* p, int64_t value) {
  const auto v = static_cast<uint64_t>(value);
  for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace kv

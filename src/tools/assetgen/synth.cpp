/*
 * Turns oscillator and noise formulas into sample buffers, and a finished buffer into the bytes of
 * a WAVE file. Bells and held notes are built as voices with ready-made envelopes, and voices and
 * noise alike reach the buffer through its Add, so sounds overlap by summing. The sum may exceed
 * full scale, so Finish runs after the last sound is added and before EncodeWave.
 */
#include "tools/assetgen/synth.h"

#include <algorithm>
#include <cmath>

#include "base/bytes.h"

namespace kv::art {

void Buffer::Add(std::size_t i, double value) {
  if (i < samples.size())
    samples[i] += value;
  else if (looped && !samples.empty())
    samples[i % samples.size()] += value;
}

namespace {

// Phase counts cycles, not radians; just its fractional part matters.
double Oscillator(Wave wave, double phase) {
  const double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * M_PI * p);
    case Wave::Triangle:
      // Runs from -1 at p = 0 through 0 at 0.25 to 1 at 0.5, then back down.
      return 1 - 4 * std::abs(p - 0.5);
    // A softened square: a hard one buzzes and aliases at this rate.
    case Wave::Square:
      return std::tanh(4 * std::sin(2 * M_PI * p)) * 0.8;
  }
  return 0;
}

}  // namespace

void AddVoice(Buffer& buffer, double start, const Voice& voice) {
  const auto first = static_cast<std::size_t>(std::lround(start * kSampleRate));
  const auto count = static_cast<std::size_t>(voice.seconds * kSampleRate);
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    buffer.Add(first + i, voice.gain * voice.envelope(t) * Oscillator(voice.wave, phase));
    // Summing the phase step by step keeps the wave continuous while the frequency slides;
    // frequency times t would give wrong pitches in a glide.
    phase += voice.frequency(t) / kSampleRate;
  }
}

void AddBell(Buffer& buffer, double start, double hz, double seconds, double gain, Wave wave) {
  // The decay reaches exp(-5), about 0.7% of the start, when the note ends; the 10 ms tail then
  // brings that remainder to zero.
  const double rate = 5.0 / seconds;
  AddVoice(buffer, start,
           {wave, [hz](double) { return hz; },
            [rate, seconds](double t) {
              const double attack = std::min(1.0, t / 0.004);
              const double tail = std::min(1.0, (seconds - t) / 0.01);
              return attack * std::exp(-rate * t) * std::max(0.0, tail);
            },
            seconds, gain});
}

void AddHeld(Buffer& buffer, double start, double hz, double seconds, double gain, Wave wave,
             double attack, double release, double vibratoDepth) {
  AddVoice(buffer, start,
           {wave,
            [hz, vibratoDepth](double t) {
              // The vibrato swings at 5.5 Hz and grows to its full depth over the first 0.2 s.
              return hz *
                     (1 + vibratoDepth * std::sin(2 * M_PI * 5.5 * t) * std::min(1.0, t / 0.2));
            },
            [=](double t) {
              const double in = std::min(1.0, t / attack);
              const double out = std::clamp((seconds - t) / release, 0.0, 1.0);
              return in * out;
            },
            seconds, gain});
}

void AddNoise(Buffer& buffer, double start, double seconds, double gain,
              const std::function<double(double)>& cutoff,
              const std::function<double(double)>& envelope, uint32_t seed) {
  const auto first = static_cast<std::size_t>(std::lround(start * kSampleRate));
  const auto count = static_cast<std::size_t>(seconds * kSampleRate);
  // The odd multiplier gives different seeds different starting states. A state of zero would stay
  // zero through the shifts below.
  uint32_t state = seed * 747796405u + 2891336453u;
  double low = 0;
  for (std::size_t i = 0; i < count; ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const double white = (state & 0xFFFF) / 32767.5 - 1.0;
    const double t = static_cast<double>(i) / kSampleRate;
    // Share of the gap to the new noise value closed per sample: a 900 Hz cutoff gives about 0.23,
    // a higher one follows the noise more closely.
    const double k = 1 - std::exp(-2 * M_PI * cutoff(t) / kSampleRate);
    low += k * (white - low);
    buffer.Add(first + i, gain * envelope(t) * low);
  }
}

double NoteHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

void Finish(Buffer& buffer, double peak) {
  auto& s = buffer.samples;
  if (s.empty()) return;
  double high = 0;
  for (double v : s) high = std::max(high, std::abs(v));
  // A silent buffer has no peak to divide by and stays as it is.
  if (high > 0)
    for (double& v : s) v *= peak / high;
  // Fading a loop would leave a dip at its seam.
  if (buffer.looped) return;
  // 44 samples in and 110 out, about 2 and 5 ms, but at most a quarter of a short sound each, so
  // the fades never overlap.
  const std::size_t in = std::min<std::size_t>(s.size() / 4, kSampleRate / 500);
  const std::size_t out = std::min<std::size_t>(s.size() / 4, kSampleRate / 200);
  for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<double>(i) / static_cast<double>(in);
  for (std::size_t i = 0; i < out; ++i)
    s[s.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(out);
}

std::vector<uint8_t> EncodeWave(const Buffer& buffer) {
  const auto dataBytes = static_cast<uint32_t>(buffer.samples.size() * 2);
  std::vector<uint8_t> wave(44 + dataBytes);
  uint8_t* p = wave.data();
  const auto tag = [&](std::size_t at, const char* text) { std::copy_n(text, 4, p + at); };
  const auto u16 = [&](std::size_t at, int value) {
    p[at] = static_cast<uint8_t>(value);
    p[at + 1] = static_cast<uint8_t>(value >> 8);
  };
  tag(0, "RIFF");
  // The RIFF size leaves out its own 8-byte tag and length: 44 - 8 = 36.
  WriteInt32LE(p + 4, static_cast<int32_t>(36 + dataBytes));
  tag(8, "WAVE");
  tag(12, "fmt ");
  WriteInt32LE(p + 16, 16);
  u16(20, 1);  // PCM
  u16(22, 1);  // mono
  WriteInt32LE(p + 24, kSampleRate);
  WriteInt32LE(p + 28, kSampleRate * 2);
  u16(32, 2);
  u16(34, 16);
  tag(36, "data");
  WriteInt32LE(p + 40, static_cast<int32_t>(dataBytes));
  for (std::size_t i = 0; i < buffer.samples.size(); ++i) {
    const double v = std::clamp(buffer.samples[i], -1.0, 1.0);
    // Negative values keep their two's complement low 16 bits: -1.0 becomes -32767, stored as
    // 0x8001.
    u16(44 + 2 * i, static_cast<int>(std::lround(v * 32767)) & 0xFFFF);
  }
  return wave;
}

}  // namespace kv::art

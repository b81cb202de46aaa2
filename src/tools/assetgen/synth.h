#pragma once
// A small synthesiser for the game's sounds: a buffer of samples from -1 to 1 at one rate, and
// voices added into it. Everything is computed, nothing recorded; the same input gives the
// same samples on every run.
#include <cstdint>
#include <functional>
#include <vector>

namespace kv::art {

constexpr int kSampleRate = 22050;

enum class Wave { Sine, Triangle, Square };

struct Buffer {
  std::vector<double> samples;
  bool looped = false;  // voices past the end come round to the start: a loop without a seam

  explicit Buffer(double seconds, bool loop = false)
      : samples(static_cast<std::size_t>(seconds * kSampleRate), 0.0), looped(loop) {}
  double Seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
  // Adds `value` at sample index i; past the end it wraps in a loop and is dropped otherwise.
  void Add(std::size_t i, double value);
};

// A note or a slide: its frequency over time (seconds from its start), its amplitude envelope
// and an optional vibrato.
struct Voice {
  Wave wave = Wave::Sine;
  std::function<double(double)> frequency;  // Hz at time t
  std::function<double(double)> envelope;   // 0..1 at time t
  double seconds = 0.1;
  double gain = 1.0;
};

void AddVoice(Buffer& buffer, double start, const Voice& voice);

// A plain note with a quick attack and an exponential decay (a bell, a pluck), or held and
// released (a pad, a brass note).
void AddBell(Buffer& buffer, double start, double hz, double seconds, double gain,
             Wave wave = Wave::Sine);
void AddHeld(Buffer& buffer, double start, double hz, double seconds, double gain, Wave wave,
             double attack, double release, double vibratoDepth = 0);

// Filtered noise: a one-pole low-pass whose cutoff follows `cutoff(t)`, shaped by `envelope`.
void AddNoise(Buffer& buffer, double start, double seconds, double gain,
              const std::function<double(double)>& cutoff,
              const std::function<double(double)>& envelope, uint32_t seed);

// Note number to frequency: 69 is A4 (440 Hz).
double NoteHz(int note);

// Scales the buffer so that its largest sample is `peak`; fades the first and last few
// milliseconds of a one-shot sound so that it starts and stops without a click.
void Finish(Buffer& buffer, double peak);

// A 16-bit mono PCM RIFF/WAVE image of the buffer.
std::vector<uint8_t> EncodeWave(const Buffer& buffer);

}  // namespace kv::art

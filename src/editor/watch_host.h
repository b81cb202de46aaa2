#pragma once
#include <cstdint>

#include "platform/host.h"

namespace kv {

// The host of a game that plays a walkthrough in the editor's window: the pictures, the sounds
// and the window are the editor's host's, but the game begins from the seed the solver's game
// began from, so that every draw of the generator (where a teleporter sends the figure) comes
// out as it did in the search. The sounds stay the ones the editor's game gave the host: this
// game's are the same waves, and a game that goes must not take the editor's sounds with it.
class WatchHost final : public Host {
 public:
  WatchHost(Host& shown, uint32_t seed) : shown_(shown), seed_(seed) {}

  void Repaint(const uint8_t* pixels, int width, int height, const uint32_t* palette,
               bool paced) override {
    shown_.Repaint(pixels, width, height, palette, paced);
  }
  void Minimise() override { shown_.Minimise(); }
  void Terminate() override { shown_.Terminate(); }
  void Sleep(int milliseconds) override { shown_.Sleep(milliseconds); }
  uint32_t ClockSeed() override { return seed_; }

  void PrepareSound(int, const uint8_t*, size_t) override {}
  void ForgetSounds() override {}
  void StartSound(int id, bool loop) override { shown_.StartSound(id, loop); }
  void StopSound() override { shown_.StopSound(); }
  bool SoundPlaying() override { return shown_.SoundPlaying(); }

  SystemFacts GetSystemFacts(const std::filesystem::path& folder) override {
    return shown_.GetSystemFacts(folder);
  }
  void Tell(const std::string& line) override { shown_.Tell(line); }

 private:
  Host& shown_;
  uint32_t seed_;
};

}  // namespace kv

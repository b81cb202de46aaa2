#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/system_facts.h"

namespace kv {

// What the game asks of the machine it runs on: showing a picture, the window's minimise and
// the end of the program, one sound voice, sleeping, and a few facts about the system. The SDL
// host serves a player; the headless host serves tests and the runner.
class Host {
 public:
  virtual ~Host() = default;

  // Shows a picture of palette indices (rows top to bottom) through a 256-entry RGB palette
  // (0xRRGGBB). A palette table keeps its colours while it is passed (the game's is constant):
  // displays convert each table once, and a new palette comes as another table. A paced repaint
  // belongs to a series that must be seen one by one (a dissolve, the level intro): it waits for
  // the display's next refresh.
  virtual void Repaint(const uint8_t* pixels, int width, int height, const uint32_t* palette,
                       bool paced) = 0;
  virtual void Minimise() = 0;
  // Ends the program's event loop once the current event has been handled.
  virtual void Terminate() = 0;
  virtual void Sleep(int milliseconds) = 0;
  // Seed for the random generator at window creation (the clock in the real game).
  virtual uint32_t ClockSeed() = 0;

  // The one sound voice. Prepared sounds are decoded once; a started sound plays on its own
  // while the game goes on; starting a sound replaces whatever the voice played.
  virtual void PrepareSound(int id, const uint8_t* wave, size_t length) = 0;
  virtual void ForgetSounds() = 0;
  virtual void StartSound(int id, bool loop) = 0;
  virtual void StopSound() = 0;
  virtual bool SoundPlaying() = 0;

  // The facts that bind the best-players file to this machine and the folder it is kept in.
  virtual SystemFacts GetSystemFacts(const std::filesystem::path& folder) = 0;

  // One line for the player outside the picture (a result that could not be saved, a file moved
  // aside): the terminal the game was started from, or the page's console.
  virtual void Tell(const std::string& line) {
    std::fprintf(stderr, "korvane2: %s\n", line.c_str());
  }
};

}  // namespace kv

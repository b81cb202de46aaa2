#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/input_event.h"
#include "platform/picture_layout.h"
#include "platform/presented_picture.h"
#include "platform/real_clock_loop.h"

namespace kv {

class WindowEvents;

// The game in a web page: the 640 x 400 picture in a canvas as large as the page allows, filling
// it sharp or at whole zooms (the same layout and conversion as the desktop's), the keyboard,
// mouse, focus and visibility as the window's events, the 55 ms frame timer, one Web Audio voice,
// and the best-players file kept in the browser's IndexedDB. The game's loop blocks as on the
// desktop; it yields to the browser whenever it waits (the program is built with Asyncify).
class WebHost : public Host, private RealClockLoop {
 public:
  // gameFile is the best-players file where the game reads and writes it (the page's memory);
  // savedFile is its copy in the folder kept in IndexedDB, which outlives the page.
  WebHost(std::filesystem::path gameFile, std::filesystem::path savedFile);
  ~WebHost() override;
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // Brings the saved best-players file back from IndexedDB into the game folder; waits for it.
  void RestoreSavedFile();
  // Runs the event loop until the game terminates.
  void Run(WindowEvents& events);
  // After the game has ended: waits for a key or click that starts it again, or an interruption.
  void WaitForRestart();
  // The page asks for another program in the canvas (the level editor, or the game back): Run
  // and WaitForRestart return at their next turn.
  void Interrupt();
  // Called after every event and frame the loop has handled: the page's status for its tests.
  void SetStatusReporter(std::function<void()> reporter) { reporter_ = std::move(reporter); }
  int RepaintCount() const { return repaints_; }
  // Shows the page a JSON text of the game's state (Module.kvStatus). The page reads it only
  // when it asks, not on every pass of the loop.
  void PublishStatus(const char* json);

  void Repaint(const uint8_t* pixels, int width, int height, const uint32_t* palette,
               bool paced) override;
  void Minimise() override;
  void Terminate() override { terminated_ = true; }
  void Sleep(int milliseconds) override;
  uint32_t ClockSeed() override;

  void PrepareSound(int id, const uint8_t* wave, size_t length) override;
  void ForgetSounds() override;
  void StartSound(int id, bool loop) override;
  void StopSound() override;
  bool SoundPlaying() override;
  SystemFacts GetSystemFacts(const std::filesystem::path& folder) override;

  // The page's events, recorded by the browser's callbacks and handled by the loop.
  void Queue(const InputEvent& event);
  // The page wrote a level pack the player chose or dropped to kChosenLevelsFile.
  void ChooseLevels() { levelsChosen_ = true; }
  // The page fetches the sound bank once the title is up and writes it into DATA; the game
  // then loads it through `arrival`, called by the loop (never while a frame runs).
  void SetSoundBankArrival(std::function<void()> arrival) {
    soundBankArrival_ = std::move(arrival);
  }
  void SoundBankArrived();
  static constexpr const char* kChosenLevelsFile = "/levels/chosen.kvl";
  // The picture pixel under a point of the page (a mouse event's, a touch's).
  PicturePoint PictureAt(int clientX, int clientY) const;
  // Alt+S: fill or whole zooms, kept in the page's local settings.
  void SwitchScaling();

 private:
  // The frame loop's clock and input: the page's events, queued by its callbacks while the
  // game waited, and what the page asked for meanwhile (levels chosen, a new size).
  double ClockMs() const override;
  bool Ended() const override { return terminated_; }
  void WaitForInput(int timeoutMs) override;
  void HandleInput(WindowEvents& events) override;
  int FramesPerWake() override;
  void AfterInput(WindowEvents& events) override;
  // A frame, timed without the game's own waits for the page's frame-cost figure.
  void Frame(WindowEvents& events) override;
  void AfterPass() override;

  void Handle(const InputEvent& event, WindowEvents& events);
  void Relayout();
  void MirrorSavedFile();
  void ForgetHeldKeys(WindowEvents& events);
  // Takes the canvas's size on the page and the scaling; true when the layout changed, which
  // leaves a black canvas of the new size.
  bool Fit();
  // The picture into the canvas: what changed since the last, or all of it after a new layout.
  // False when nothing had changed.
  bool Show(const uint8_t* pixels, const uint32_t* palette);
  void PresentWhole();

  std::filesystem::path gameFile_;
  std::filesystem::path savedFile_;
  std::vector<InputEvent> queue_;
  std::vector<InputEvent> handling_;
  std::vector<int> heldKeys_;
  // The canvas's pixels, bytes R, G, B, A, and the picture in them.
  std::vector<uint32_t> display_;
  int displayWidth_ = 0;
  int displayHeight_ = 0;
  Scaling scaling_ = Scaling::Fill;
  PictureLayout layout_;
  PresentedPicture presented_;
  const uint32_t* shownPalette_ = nullptr;  // the game's palette, converted when it is new
  std::function<void()> reporter_;
  // The status as the page reads it: a number that changes with each new text, and the text.
  struct PublishedStatus {
    int32_t version = 0;
    const char* text = "";
  };
  PublishedStatus published_;
  std::string statusText_;
  int shownChanges_ = 0;  // pictures that changed the canvas, counted
  int stillFrames_ = 0;   // frames in a row that left the canvas as it was
  std::function<void()> soundBankArrival_;
  bool terminated_ = false;
  bool interrupted_ = false;
  bool levelsChosen_ = false;
  bool soundBankArrived_ = false;
  bool relayout_ = false;
  int repaints_ = 0;
  double sleptMs_ = 0;  // time spent waiting, so that a frame's own cost can be told
  // The game's copy of the file as last mirrored: its inode and modification time.
  uint64_t savedIno_ = 0;
  int64_t savedMtimeNs_ = -1;
};

}  // namespace kv

#include "shell/kv_form.h"

#include "base/data_path.h"
#include "game/level_pack_file.h"
#include "game/levels.h"
#include "graphics/data_manifest.h"
#include "persist/save_place.h"
#include "platform/host.h"
#include "screens/best_players_store.h"
#include "screens/menu.h"
#include "shell/init_game.h"
#include "shell/level_pack_place.h"
#include "shell/pause.h"
#include "shell/run_frame.h"
#include "shell/simple_screens.h"

namespace kv {

namespace {

// The two pictures stored with the window: the title and the start page. A picture that does
// not load leaves its screen as it was and is named in `skipped` with why.
void LoadWindowPicture(const std::filesystem::path& folder, const std::string& name, Bitmap& into,
                       std::vector<std::string>& skipped) {
  SpriteSheet picture;
  const std::string file = std::string("DATA/") + name;
  const std::string why = LoadBackdrop(picture, ResolveGamePath(folder, file));
  if (!picture.Loaded) skipped.push_back(file + ": " + why);
  DrawSprite(picture, 1, into, picture.OffsetX, picture.OffsetY);
}

bool FrontEndScreen(int32_t state) { return state >= kStateMenu && state <= kStateStartPage; }

bool KeyInRange(int key) { return key >= 1 && key <= 255; }

// Play, and the intro that runs inside one frame right before it.
bool InPlay(int32_t state) { return state == kStatePlay || state == kStateLevelIntro; }

}  // namespace

TKVForm::TKVForm(Host& host, const std::filesystem::path& gameFolder)
    : TKVForm(host, gameFolder, SavePlace(gameFolder)) {}

TKVForm::TKVForm(Host& host, const std::filesystem::path& gameFolder, const SavePlace& saves)
    : host_(host), builtInSaves_(saves) {
  machine_.GameFolder = gameFolder;
  machine_.Saves = saves;
  // The folder is made before its facts are read: a missing folder has no disk to measure.
  PrepareSavePlace(saves);
  machine_.SaveFacts = host_.GetSystemFacts(saves.folder);
  AttachHost(machine_, &host_);
}

TKVForm::~TKVForm() { FormDestroy(); }

void TKVForm::UseLevels(std::shared_ptr<const LevelPack> pack) {
  machine_.Saves = pack ? LevelPackSavePlace(builtInSaves_, *pack) : builtInSaves_;
  game_.levels = std::move(pack);
}

void TKVForm::ChangeLevels(std::shared_ptr<const LevelPack> pack) {
  UseLevels(std::move(pack));
  LoadBestPlayers(game_, machine_);
  game_.Paused = false;
  game_.progress = GameProgress{};
  game_.progress.Level = 1;
  StartLevel(game_);
  if (Running) ShowMenu(game_, machine_);
}

void TKVForm::FileDropped(const std::string& path) {
  std::string error;
  std::shared_ptr<const LevelPack> pack = LoadLevelPackFile(path, error);
  if (!pack) {
    if (OnNotice) OnNotice("not a level pack: " + error);
    return;
  }
  ChangeLevels(std::move(pack));
  if (OnNotice) OnNotice("playing the levels of " + path + ": \"" + game_.levels->Title + "\"");
}

void TKVForm::StartProgram() {
  skippedFiles_ = InitialiseModules(game_, machine_);
  FormCreate();
  FormShow();
  RepaintDrawTarget(machine_.screen);
}

void TKVForm::FormCreate() {
  Running = false;
  game_.random.Seed(host_.ClockSeed());
  LoadWindowPicture(machine_.GameFolder, kTitlePictureFile, machine_.screen.ScreenBuffer,
                    skippedFiles_);
  LoadWindowPicture(machine_.GameFolder, kStartPageFile, machine_.screen.EffectBuffer,
                    skippedFiles_);
  ForgetKeys(game_);
  machine_.screen.DrawTarget = &machine_.screen.ScreenBuffer;
  InitGame(game_, machine_);
  MinimizePressed = false;
  ClosePressed = false;
}

void TKVForm::FormDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  ReleaseSoundBank(machine_.sound);
  ReleaseAssets(machine_.assets);
}

void TKVForm::StartFrameLoop() {
  ShowStartPage(game_, machine_);
  Running = true;
  timerEnabled_ = true;
}

// Every press joins the queue of presses, which the frames take one at a time in the order
// made. In play an arrow (or X, D, Z, C) is also down in the key table for as long as it is held,
// which is what walks the figure on; the front-end screens see nothing but the presses, so keys
// held together there never reach them out of order.
void TKVForm::FormKeyDown(int key) {
  if (!Running) {
    StartFrameLoop();
    return;
  }
  if (!KeyInRange(key)) return;
  game_.presses.Push({.key = key, .repeat = keyHeld_[key]});
  keyHeld_[key] = true;
  if (IsHeldKey(key) && InPlay(game_.GameState)) game_.keys.SetKeyDown(key);
}

void TKVForm::FormKeyUp(int key) {
  if (!KeyInRange(key)) return;
  keyHeld_[key] = false;
  if (IsHeldKey(key)) game_.keys.SetKeyUp(key);
}

void TKVForm::ScreenMouseMove(int x, int y) {
  game_.MouseX = x;
  game_.MouseY = y;
}

void TKVForm::ScreenMouseDown(int x, int y) {
  if (InCloseZone(x, y)) {
    ClosePressed = true;
  } else if (InMinimiseZone(x, y)) {
    MinimizePressed = true;
  } else if (!Running) {
    StartFrameLoop();
  } else if (FrontEndScreen(game_.GameState) || game_.Paused) {
    // A click is a press of Space made where the pointer is.
    game_.presses.Push({.key = kKeySpace, .click = true, .x = x, .y = y});
  }
}

void TKVForm::ScreenMouseUp(int, int) {
  if (MinimizePressed) {
    MinimizePressed = false;
    host_.Minimise();
  } else if (ClosePressed) {
    ClosePressed = false;
    CloseProgram();
  }
}

void TKVForm::ThreadedTimer1Timer() {
  if (!Running) return;
  Running = false;
  const FrameStart start = NoteFrameStart(game_);
  // The menu's Exit ends the program the way the close zone does: the table is saved first.
  if (RunFrame(game_, machine_)) CloseProgram();
  // Play that begins while the player cannot see the window begins paused: the intro or the
  // dissolve after a lost life ran unwatched, and the clock must not run on behind their back.
  if ((!focused_ || minimised_) && PlayBegan(start, game_)) EnterPause(game_, machine_);
  Running = true;
}

void TKVForm::AppDeactivate() {
  focused_ = false;
  EnterPause(game_, machine_);
}

// A close from the window manager or a signal ends the program the way the close zone does,
// so that a result typed during name entry is filed and saved rather than lost.
void TKVForm::CloseRequested() { CloseProgram(); }

// The table is saved first: a name being typed is filed under what has been typed so far.
void TKVForm::CloseProgram() {
  SortBestPlayers(game_, machine_);
  host_.Terminate();
}

}  // namespace kv

/*
 * Sends keys, pointer events and frames to one of three modes: editing the pack, a try of the
 * shown level in form_, or a walkthrough replayed in watchForm_. playing_ and watching_ choose the
 * mode, and Play and Watch are reached only from editing, so the two are not set together. Edits
 * go through editor_, and Draw shows it with screen_ on form_'s machinery. A check runs beside the
 * editing: Check hands the level over, later frames poll for the verdict, and Watch needs one that
 * still fits the level shown. Key presses, button presses and frames do nothing until Start has
 * run.
 */
#include "editor/editor_window.h"

#include <utility>
#include <vector>

#include "base/key_table.h"
#include "base/replace_file.h"
#include "editor/check_verdict.h"
#include "editor/editor_drawing.h"
#include "editor/watch_host.h"
#include "game/level_pack_writer.h"
#include "game/start_game.h"
#include "persist/save_place.h"
#include "platform/host.h"
#include "shell/kv_form.h"
#include "shell/start_level.h"
#include "solver/check_search.h"

namespace kv {

namespace {

// Keys the editor reads by name beyond the game's own.
enum EditorKey : int {
  kKeyPageUp = 33,
  kKeyPageDown = 34,
  kKeyDelete = 46,
  kKeyA = 65,
  kKeyF = 70,
  kKeyG = 71,
  kKeyH = 72,
  kKeyJ = 74,
  kKeyK = 75,
  kKeyN = 78,
  kKeyQ = 81,
  kKeyR = 82,
  kKeyS = 83,
  kKeyT = 84,
  kKeyV = 86,
  kKeyW = 87,
  kKeyY = 89,
  kKeyComma = 188,
  kKeyPeriod = 190,
};

// The intro counts as play too, so a level that opens with it is not taken for a game that has
// ended.
bool InPlay(int32_t state) { return state == kStatePlay || state == kStateLevelIntro; }

// The character a key types into a level's name, or 0.
char NameCharacter(int key) {
  // These key codes equal the ASCII capitals and digits, so a cast is enough and typed letters are
  // capitals.
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') || key == kKeySpace)
    return static_cast<char>(key);
  if (key == kKeyComma) return ',';
  if (key == kKeyPeriod) return '.';
  return 0;
}

}  // namespace

EditorWindow::EditorWindow(Host& host, const std::filesystem::path& gameFolder,
                           std::filesystem::path file, LevelPack pack)
    : host_(host), file_(std::move(file)), editor_(std::move(pack)) {
  // The form's save place lies in the scratch folder, apart from the pack's file.
  form_ = std::make_unique<TKVForm>(host, gameFolder, SavePlace(scratch_.Path(), "one.cfg", false));
  view_.GameState = kStateMenu;  // no dark room: every dark tile is shown
  // The grid counts from 1, so column and row 0 put the view's figure on no cell of the maze.
  view_.player.FromCol = view_.player.ToCol = 0;
  view_.player.FromRow = view_.player.ToRow = 0;
}

EditorWindow::~EditorWindow() = default;

PlayState& EditorWindow::Played() { return form_->Game(); }

const std::vector<std::string>& EditorWindow::SkippedFiles() const { return form_->SkippedFiles(); }

void EditorWindow::Start() {
  form_->StartProgram();
  view_.random.Seed(host_.ClockSeed());
  started_ = true;
  Draw();
}

void EditorWindow::Draw() {
  // Worked out anew at every drawing: an edit hides the watch button, and an undo back to the
  // checked level brings it back.
  screen_.watchable = VerdictShown() && verdict_->walkthrough.found;
  Machinery& machine = form_->Machine();
  // DrawEditor paints wherever DrawTarget points, and the tries use the same machinery, so the
  // target is set each time.
  machine.screen.DrawTarget = &machine.screen.ScreenBuffer;
  DrawEditor(view_, machine, editor_, screen_);
  RepaintDrawTarget(machine.screen);
}

void EditorWindow::ThreadedTimer1Timer() {
  if (!started_) return;
  if (playing_) {
    form_->ThreadedTimer1Timer();
    // The game has ended, by E, by its own rules or by the level's completion.
    if (!InPlay(form_->Game().GameState)) StopPlaying();
    return;
  }
  if (watching_) {
    WatchFrame();
    return;
  }
  // Polled before the drawing, so a verdict appears in the very frame that finds it.
  TakeVerdict();
  // The ticks run from 0 to 65535 and then start at 0 again.
  view_.FrameTicks = view_.FrameTicks + 1 > 65535 ? 0 : view_.FrameTicks + 1;
  if (screen_.messageTicks > 0) --screen_.messageTicks;
  Draw();
}

// A new message replaces the last one at once. Its frames are counted down only while editing, so
// a try does not use them up.
void EditorWindow::Tell(const std::string& message, int32_t frames) {
  screen_.message = message;
  screen_.messageTicks = frames;
  if (OnNotice) OnNotice(message);
}

// The mode in force gets the key. Escape during a try ends it without reaching the game, and while
// a text is typed the letters are text, not commands.
void EditorWindow::FormKeyDown(int key) {
  if (!started_) return;
  if (playing_) {
    if (key == kKeyEscape)
      StopPlaying();
    else
      form_->FormKeyDown(key);
    return;
  }
  // A walkthrough plays by itself; Escape ends it.
  if (watching_) {
    if (key == kKeyEscape) StopWatching("WATCHING STOPPED");
    return;
  }
  if (screen_.typing != EditorScreen::Typing::kNone)
    TypeKey(key);
  else
    EditKey(key);
}

void EditorWindow::FormKeyUp(int key) {
  if (playing_) form_->FormKeyUp(key);
}

void EditorWindow::TypeKey(int key) {
  using Typing = EditorScreen::Typing;
  std::string& typed = screen_.typed;
  if (key == kKeyEscape) {
    screen_.typing = Typing::kNone;
  } else if (key == kKeyBackspace) {
    if (!typed.empty()) typed.pop_back();
  } else if (key == kKeyEnter) {
    // Enter ends the typing whether or not the text is accepted. A time is tested for being empty
    // first, because std::stoi throws when it finds no digits.
    if (screen_.typing == Typing::kName) {
      // A refused text that equals the present one passes in silence, so N and then Enter gives no
      // complaint.
      if (!editor_.SetName(typed) && typed != editor_.Level().LevelName)
        Tell("A NAME IS 1 TO 24 LETTERS, DIGITS, SPACES AND . , @ _ *");
    } else if (typed.empty() || !editor_.SetTime(std::stoi(typed))) {
      if (typed != std::to_string(editor_.Level().TimeLimit)) Tell("A TIME LIMIT IS FROM 1 TO 999");
    }
    screen_.typing = Typing::kNone;
  } else if (screen_.typing == Typing::kName) {
    const char c = NameCharacter(key);
    if (c != 0 && typed.size() < kMaxLevelNameLength) typed += c;
  } else if (key >= '0' && key <= '9' && typed.size() < 3) {
    typed += static_cast<char>(key);
  }
}

void EditorWindow::EditKey(int key) {
  // Another editing key withdraws the question, so with changes still unsaved the next Escape asks
  // again.
  if (key != kKeyEscape) leaveAsked_ = false;
  EditorCell& cursor = screen_.cursor;
  using Typing = EditorScreen::Typing;
  switch (key) {
    // As in play: Left and Right walk the columns, Up and Down the rows.
    case kKeyLeft:
      cursor.column = cursor.column > 1 ? cursor.column - 1 : 1;
      break;
    case kKeyRight:
      cursor.column = cursor.column < kGridSize ? cursor.column + 1 : kGridSize;
      break;
    case kKeyUp:
      cursor.row = cursor.row > 1 ? cursor.row - 1 : 1;
      break;
    case kKeyDown:
      cursor.row = cursor.row < kGridSize ? cursor.row + 1 : kGridSize;
      break;
    case kKeySpace:
    case kKeyEnter:
      editor_.Paint(cursor.column, cursor.row, kEditorPalette[screen_.entry]);
      break;
    case kKeyDelete:
    case kKeyBackspace:
      editor_.Clear(cursor.column, cursor.row);
      break;
    case kKeyQ:
      // The palette's size is added first to keep the remainder from being negative: from entry 0
      // of 19 this gives 18 % 19, the last entry.
      screen_.entry = (screen_.entry + kEditorPaletteSize - 1) % kEditorPaletteSize;
      break;
    case kKeyW:
      screen_.entry = (screen_.entry + 1) % kEditorPaletteSize;
      break;
    case kKeyZ:
      if (!editor_.Undo()) Tell("NOTHING TO UNDO");
      break;
    case kKeyY:
      if (!editor_.Redo()) Tell("NOTHING TO REDO");
      break;
    case kKeyN:
      screen_.typing = Typing::kName;
      screen_.typed = editor_.Level().LevelName;
      break;
    case kKeyT:
      screen_.typing = Typing::kTime;
      screen_.typed = std::to_string(editor_.Level().TimeLimit);
      break;
    case kKeyF:
      // The styles go round: after kMaxFloorStyle comes 0.
      editor_.SetStyle((editor_.Level().FloorStyle + 1) % (kMaxFloorStyle + 1));
      break;
    case kKeyPageUp:
      // Tested first so that the subtraction cannot go below level 0.
      if (editor_.Current() > 0) editor_.SelectLevel(editor_.Current() - 1);
      break;
    case kKeyPageDown:
      editor_.SelectLevel(editor_.Current() + 1);
      break;
    case kKeyA:
      if (!editor_.AddLevel()) Tell("A PACK HOLDS AT MOST 99 LEVELS");
      break;
    case kKeyC:
      if (!editor_.CopyLevel()) Tell("A PACK HOLDS AT MOST 99 LEVELS");
      break;
    case kKeyR:
      if (!editor_.RemoveLevel()) Tell("A PACK KEEPS ITS LAST LEVEL");
      break;
    case kKeyJ:
      editor_.MoveLevel(-1);
      break;
    case kKeyK:
      editor_.MoveLevel(1);
      break;
    case kKeyP:
      Play();
      break;
    case kKeyS:
      Save();
      break;
    case kKeyV:
      Check();
      break;
    case kKeyG:
      Watch();
      break;
    case kKeyH:
      screen_.keysShown = !screen_.keysShown;
      break;
    case kKeyEscape:
      Leave();
      break;
    default:
      break;
  }
}

// The pointed cell is kept up to date without a button held, for its outline. A drag that leaves
// the grid paints nothing there but goes on when it returns.
void EditorWindow::PaintAt(int x, int y) {
  screen_.pointed = CellAt(x, y);
  if (!painting_ || !screen_.pointed) return;
  if (clearing_)
    editor_.Clear(screen_.pointed->column, screen_.pointed->row);
  else
    editor_.Paint(screen_.pointed->column, screen_.pointed->row, kEditorPalette[screen_.entry]);
}

void EditorWindow::ScreenMouseDown(int x, int y) {
  if (!started_) return;
  // Tested before the modes, so both zones also work during a try or a walkthrough. Closing acts
  // on the press, minimising waits for the release.
  if (InCloseZone(x, y) || InMinimiseZone(x, y)) {
    minimisePressed_ = InMinimiseZone(x, y);
    if (!minimisePressed_) Leave();
    return;
  }
  if (playing_) {
    form_->ScreenMouseDown(x, y);
    return;
  }
  if (watching_ || screen_.keysShown) return;
  if (kCheckZone.Contains(x, y)) {
    Check();
    return;
  }
  if (screen_.watchable && kWatchZone.Contains(x, y)) {
    Watch();
    return;
  }
  if (const std::optional<int> entry = PaletteAt(x, y)) {
    screen_.entry = *entry;
    return;
  }
  // A press off the maze opens no stroke.
  if (!CellAt(x, y)) return;
  painting_ = true;
  clearing_ = false;
  // The stroke stays open through the whole drag until ScreenMouseUp ends it.
  editor_.BeginStroke();
  PaintAt(x, y);
}

void EditorWindow::ScreenSecondaryMouseDown(int x, int y) {
  if (!started_ || playing_ || watching_ || screen_.keysShown || !CellAt(x, y)) return;
  painting_ = true;
  clearing_ = true;
  // The same kind of stroke as the main button's, ended by the same ScreenMouseUp; only clearing_
  // differs.
  editor_.BeginStroke();
  PaintAt(x, y);
}

void EditorWindow::ScreenMouseMove(int x, int y) {
  if (playing_) {
    form_->ScreenMouseMove(x, y);
    return;
  }
  if (watching_) return;
  screen_.pointedEntry = PaletteAt(x, y);
  PaintAt(x, y);
}

void EditorWindow::ScreenMouseUp(int x, int y) {
  // The press was kept from the game, so its release is too. It minimises wherever the pointer has
  // moved meanwhile.
  if (minimisePressed_) {
    minimisePressed_ = false;
    host_.Minimise();
    return;
  }
  if (playing_) {
    form_->ScreenMouseUp(x, y);
    return;
  }
  if (!painting_) return;
  painting_ = false;
  editor_.EndStroke();
}

void EditorWindow::AppDeactivate() {
  if (playing_) form_->AppDeactivate();
}
void EditorWindow::AppActivate() { form_->AppActivate(); }
void EditorWindow::AppMinimise() { form_->AppMinimise(); }
void EditorWindow::AppRestore() { form_->AppRestore(); }

void EditorWindow::CloseRequested() { Leave(); }

// Escape, the close zone and the window's own close request share one question, so any of them can
// confirm what another asked.
void EditorWindow::Leave() {
  if (editor_.Modified() && !leaveAsked_) {
    leaveAsked_ = true;
    Tell("UNSAVED CHANGES. S SAVES THEM, ESC AGAIN LEAVES WITHOUT");
    return;
  }
  host_.Terminate();
}

void EditorWindow::Save() {
  // The whole pack is judged before the file is touched, so a pack with a problem leaves the old
  // file as it was.
  const std::string problem = editor_.Problem();
  if (!problem.empty()) {
    Tell("NOT SAVED. " + problem);
    return;
  }
  const std::string text = WriteLevelPack(editor_.Pack());
  const FileWriteResult written =
      ReplaceFileBytes(file_, std::vector<uint8_t>(text.begin(), text.end()));
  if (!written.Written()) {
    Tell("NOT SAVED. " + written.error);
    return;
  }
  // Reached only after a successful write; after a failed one the changes still count as unsaved.
  editor_.MarkSaved();
  Tell("SAVED " + file_.filename().string());
}

// The shown level as a pack of its own: what a try plays and a check judges.
LevelPack EditorWindow::ShownLevelAlone() const {
  LevelPack pack;
  pack.Title = editor_.Pack().Title;
  pack.Author = editor_.Pack().Author;
  // Whatever its place in the edited pack, the level is number 1 here: the seventh of nine is also
  // started as level 1.
  pack.Levels.push_back(editor_.Level());
  return pack;
}

void EditorWindow::Play() {
  auto pack = std::make_shared<LevelPack>(ShownLevelAlone());
  // Only the shown level is judged, so a problem in another level does not prevent a try.
  if (const std::string problem = LevelEditor::ProblemOf(*pack); !problem.empty()) {
    Tell("CANNOT PLAY. " + problem);
    return;
  }
  form_->ChangeLevels(std::move(pack));
  // The game's first key shows its start page and starts its frames; the level begins at once.
  if (!form_->Running) form_->FormKeyDown(kKeySpace);
  StartGameAt(form_->Game(), form_->Machine(), 1, /*homework=*/false);
  // The Space sent above has no release to follow it, so the keys are cleared before the first
  // frame of play.
  ForgetKeys(form_->Game());
  // A drag under way when the try begins must not go on painting after it.
  painting_ = false;
  playing_ = true;
}

void EditorWindow::StopPlaying() {
  playing_ = false;
  StopSound(form_->Machine().sound);
  // Once playing_ is false, FormKeyUp passes no releases on, so keys still held would stay down in
  // the next try.
  ForgetKeys(form_->Game());
  Draw();
}

void EditorWindow::UseChecker(std::unique_ptr<LevelChecker> checker) {
  checker_ = std::move(checker);
}

// The level is handed to the checker as it stands; the editor goes on meanwhile, and a check
// started while one runs replaces it.
void EditorWindow::Check() {
  if (!checker_) {
    Tell("THERE IS NO CHECK HERE");
    return;
  }
  const LevelPack pack = ShownLevelAlone();
  if (const std::string problem = LevelEditor::ProblemOf(pack); !problem.empty()) {
    Tell("CANNOT CHECK. " + problem);
    return;
  }
  checker_->Start(pack);
  // This copy is what TakeVerdict and VerdictShown compare the edited level with.
  checked_ = editor_.Level();
  // The old verdict goes at once, so no walkthrough can be watched while the new search runs.
  verdict_.reset();
  screen_.checking = true;
  screen_.messageTicks = 0;
}

// A verdict on a level that was changed meanwhile would speak of what is no longer shown: it
// is dropped, and the player is told to check again.
void EditorWindow::TakeVerdict() {
  // The flag is set only after Check has found a checker, which is why checker_ is not tested
  // here.
  if (!screen_.checking) return;
  std::optional<SolvedLevel> verdict = checker_->Poll();
  // The search is still going on; the next editing frame asks again.
  if (!verdict) return;
  screen_.checking = false;
  // Levels are compared by content, so a cell painted and then undone during the check does not
  // cost the verdict.
  if (editor_.Level() != *checked_) {
    checked_.reset();
    Tell("THE LEVEL CHANGED WHILE IT WAS CHECKED. V CHECKS IT AGAIN");
    return;
  }
  verdict_ = std::move(verdict);
  Tell(VerdictText(*verdict_), kVerdictFrames);
}

bool EditorWindow::VerdictShown() const {
  return verdict_ && checked_ && editor_.Level() == *checked_;
}

// The walkthrough plays in a game begun as the solver's game was, from the same seed, with the
// walkthrough's keys held through the very frames the search held them.
void EditorWindow::Watch() {
  if (!VerdictShown() || !verdict_->walkthrough.found) {
    Tell("V CHECKS THE LEVEL, THEN G WATCHES ITS WALKTHROUGH");
    return;
  }
  const std::filesystem::path& gameFolder = form_->Machine().GameFolder;
  const SearchOptions search = CheckSearch(gameFolder, ShownLevelAlone(), scratch_.Path());
  // The old form was built on the old host, so it must go before that host is replaced.
  watchForm_.reset();
  watchHost_ = std::make_unique<WatchHost>(host_, search.seed);
  watchForm_ = std::make_unique<TKVForm>(*watchHost_, gameFolder,
                                         SavePlace(search.saveFolder, "one.cfg", false));
  watchForm_->UseLevels(search.levels);
  watchForm_->StartProgram();
  BeginGameOnLevel(*watchForm_, search.level);
  watchFrame_ = 0;
  nextHold_ = 0;
  painting_ = false;
  watching_ = true;
}

void EditorWindow::WatchFrame() {
  // The reference holds through the replay, because neither Check nor TakeVerdict is reached while
  // watching.
  const std::vector<KeyHold>& holds = verdict_->walkthrough.holds;
  // Counted before the comparison, so the first frame is 1.
  ++watchFrame_;
  int key = 0;
  // The holds must be in rising order of frame, since one that was passed over would block all
  // after it. With holds at 1 and 5, a key is down in frame 1, none in 2 to 4, and the next in 5.
  if (nextHold_ < holds.size() && holds[nextHold_].frame == watchFrame_)
    key = holds[nextHold_++].key;
  PlayState& game = watchForm_->Game();
  // The key goes down before the game's frame and up after it, so each hold lasts exactly one
  // frame.
  if (key != 0) game.keys.SetKeyDown(key);
  watchForm_->ThreadedTimer1Timer();
  if (key != 0) game.keys.SetKeyUp(key);
  // Once play is over, the level is read below before StopWatching destroys the form that owns the
  // game.
  if (InPlay(game.GameState)) return;
  // The one level of the pack completed: the game moved past it.
  StopWatching(game.progress.Level > 1 ? "THE WALKTHROUGH REACHED THE EXIT"
                                       : "THE WALKTHROUGH WENT ASTRAY");
}

void EditorWindow::StopWatching(const std::string& why) {
  watching_ = false;
  // The sound belongs to the watched form's machinery, so it is stopped while that form still
  // exists.
  StopSound(watchForm_->Machine().sound);
  // The form goes before the host it was built on.
  watchForm_.reset();
  watchHost_.reset();
  Tell(why);
  // Puts the editor's picture back at once instead of leaving the walkthrough's last frame until
  // the next tick.
  Draw();
}

}  // namespace kv

// The game: the SDL window around the one main window of the game.
#include <SDL2/SDL_messagebox.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/recording_file.h"
#include "app/window_icon.h"
#include "base/game_folder.h"
#include "base/user_folders.h"
#include "editor/edited_pack.h"
#include "editor/editor_window.h"
#include "editor/thread_checker.h"
#include "game/level_pack_file.h"
#include "graphics/data_manifest.h"
#include "persist/save_place.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/window_settings.h"
#include "shell/kv_form.h"
#include "shell/record/input_recorder.h"
#include "shell/record/recorded_table.h"
#include "shell/record/script.h"
#include "shell/record/state_json.h"

namespace {

namespace fs = std::filesystem;

// Ends in a newline, so the messages that append it with a last %s add none of their own.
constexpr const char* kUsage =
    "usage: korvane2 [--levels FILE] [--scale N] [--record FILE] [--help] [--version]\n"
    "       korvane2 --edit FILE [--scale N]\n";

// The folders that may hold DATA, in the order they are searched: the current folder, as the
// game always did; started from elsewhere, the folder of the program (where the build puts
// DATA); and for an installed program, ../share/korvane2 beside its folder.
std::vector<kv::GameFolder> PlacesToLook() {
  // The error_code forms keep a deleted or unreadable current folder from throwing before any
  // message can be shown; "." then stands in for it.
  std::error_code error;
  fs::path working = fs::current_path(error);
  if (error) working = ".";
  // On Linux this link names the running executable. Where it cannot be read, the candidates are
  // built from an empty program path.
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error) self.clear();
  return kv::GameFolderCandidates(working, self);
}

// Joins the DATA folders into one phrase for the help and for the missing-folder message, for
// example "/a/DATA, then /b/DATA".
std::string WhereItLooks(const std::vector<kv::GameFolder>& places) {
  std::string text;
  for (const kv::GameFolder& place : places) {
    // Normalising works on the text alone and needs no folder to exist:
    // "/opt/bin/../share/korvane2/DATA" becomes "/opt/share/korvane2/DATA". It also gives two
    // spellings of one folder the same text, so that the test below can leave the second out.
    const std::string folder = (place.folder / "DATA").lexically_normal().string();
    if (text.find(folder) != std::string::npos) continue;
    text += (text.empty() ? "" : ", then ") + folder;
  }
  return text;
}

// The four %s of the text take the version, the usage lines, the stamp file's name and the
// searched folders, in that order, so a new one needs its argument in the matching place. The text
// is a printf format: a literal percent sign in it must be doubled. The string from WhereItLooks
// is a temporary that lives until printf returns, which keeps its c_str() valid.
void PrintHelp(const std::vector<kv::GameFolder>& places) {
  std::printf(
      "Korvane2 %s: an isometric maze game. Guide the figure across eleven levels of holes,\n"
      "jump pads, rafts, rotators and teleporters, collecting hearts, keys, clocks, treasure\n"
      "and the lost bubbles against the clock.\n\n"
      "%s\n"
      "options:\n"
      "  --levels FILE\n"
      "               play the levels of a level pack (docs/levels.md) instead of the eleven\n"
      "               built in; a pack dropped on the window is played the same way. Each pack\n"
      "               keeps its own best players, sound switch and level in levels-HASH.cfg\n"
      "               beside one.cfg\n"
      "  --edit FILE  make and change the levels of a level pack in the game's own look (a new\n"
      "               pack when FILE does not exist); H in the editor lists its keys, S saves\n"
      "               FILE, P plays the level shown, V asks the solver whether it can be\n"
      "               finished (the window goes on meanwhile) and G watches its walkthrough\n"
      "  --scale N    show the 640 x 400 picture zoomed N times (1 to 16; at most what fits\n"
      "               the screen; without it, the zoom the player left the window at, or the\n"
      "               largest that fits comfortably) for this run\n"
      "  --record FILE\n"
      "               write what you do as a script that korvane2-run replays without a\n"
      "               window: the clock seed, then each key, click, mouse move and window\n"
      "               event at the frame it reached the game in, and at the end the state\n"
      "               the game ended in. The lines go to FILE.partial as you play (a game that\n"
      "               crashes leaves it there, replayable up to the crash); the finished\n"
      "               recording is renamed to FILE when the game ends. FILE is new or a plain\n"
      "               file, which is replaced. The recording carries the best players, sound\n"
      "               switch and level the game started from, and the replay starts from them\n"
      "               in a folder of its own, anywhere, leaving every table alone. Play and\n"
      "               pictures replay exactly, and a replay that strays fails; sounds that\n"
      "               wait for the last one to end may differ, as the replay's voice keeps\n"
      "               its own time\n"
      "  --help       show this text\n"
      "  --version    show the version\n\n"
      "keys:\n"
      "  arrows, or X Z C D   move left, up, down, right\n"
      "  P                    pause (any other key goes on)\n"
      "  E                    end the game\n"
      "  Space or Enter       choose in the menu\n"
      "  letters and digits   your name, when a result earns a place among the best players\n"
      "  Alt+Enter            fullscreen on or off\n"
      "  Alt+Plus, Alt+Minus  zoom the window in and out\n"
      "  Alt+S                fullscreen fills the screen (sharp) or keeps whole zooms\n"
      "  the mouse            point and click in the menu; the name plate at the top right\n"
      "                       drags the window, the round buttons beside it minimise and close\n"
      "  a game controller    D-pad or left stick move, A chooses, B erases, Start pauses,\n"
      "                       Back ends the game\n\n"
      "files:\n"
      "  the game's pictures and sounds: the first DATA folder holding %s, looked for in %s\n"
      "  the best players, the sound switch and the chosen level: one.cfg in that DATA folder\n"
      "    when the game may write it (a portable copy); for an installed copy, or one whose\n"
      "    DATA cannot be written, $XDG_DATA_HOME/korvane2/one.cfg\n"
      "    (~/.local/share/korvane2/one.cfg)\n"
      "  fullscreen, zoom and scaling: $XDG_CONFIG_HOME/korvane2/settings.ini\n"
      "    (~/.config/korvane2/settings.ini)\n",
      KV_VERSION, kUsage, kv::kDataStampFile, WhereItLooks(places).c_str());
}

// A zoom given for one run is not remembered; one the player chose in the window is.
void RememberWindow(const kv::SdlHost& host, const kv::WindowSettings& remembered,
                    const std::optional<fs::path>& settingsFile) {
  // Starting from the remembered settings is what keeps --scale out of the file. With a remembered
  // zoom of 2 and a run at --scale 4, left.zoom stays 2 unless the host reports that the zoom was
  // changed. Fullscreen has no option for one run, so its present state is taken as it is.
  kv::WindowSettings left = remembered;
  left.fullscreen = host.Fullscreen();
  if (host.ZoomChanged()) left.zoom = host.Zoom();
  if (host.ScalingChanged()) left.scaling = host.GetScaling();
  // Nothing is written when nothing differs, or when there is no config folder and so no settings
  // file.
  if (settingsFile && left != remembered) kv::SaveWindowSettings(*settingsFile, left);
}

// `korvane2 --edit FILE`: the level editor in the game's window.
void RunEditor(kv::SdlHost& host, const fs::path& gameFolder, const fs::path& file,
               kv::LevelPack pack) {
  kv::EditorWindow editor(host, gameFolder, file, std::move(pack));
  // The solver searches beside the window, which goes on drawing.
  editor.UseChecker(std::make_unique<kv::ThreadChecker>(gameFolder));
  // Set before Start, so that a notice given while the editor starts is printed too.
  editor.OnNotice = [](const std::string& notice) {
    std::fprintf(stderr, "korvane2: %s\n", notice.c_str());
  };
  editor.Start();
  // Asked for after Start and before Run, so the list appears on the terminal before the editing
  // begins.
  for (const std::string& skipped : editor.SkippedFiles())
    std::fprintf(stderr, "korvane2: skipped %s\n", skipped.c_str());
  host.Run(editor);
}

}  // namespace

// Checks the arguments, then finds DATA, loads the window settings and opens the window, and only
// then runs the editor or the game. It returns 2 for a bad argument or a recording that cannot be
// begun, and 1 when DATA is missing or the window does not open.
int main(int argc, char** argv) {
  // Worked out before the arguments are read, because --help prints these folders.
  const std::vector<kv::GameFolder> places = PlacesToLook();
  std::optional<int> scaleArgument;
  std::optional<fs::path> recordFile;
  std::shared_ptr<const kv::LevelPack> levels;
  std::optional<fs::path> editFile;
  std::optional<kv::LevelPack> edited;
  // Arguments take effect from left to right, and the first that ends the program wins: "--help
  // --scale x" shows the help, while "--scale x --help" is refused.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      PrintHelp(places);
      return 0;
    }
    if (arg == "--version") {
      std::printf("korvane2 %s\n", KV_VERSION);
      return 0;
    }
    // An option that takes a value matches only when another argument follows it. A last "--scale"
    // with nothing after it falls through to the unknown-argument message; the same holds for
    // --levels, --edit and --record.
    if (arg == "--scale" && i + 1 < argc) {
      const std::string_view value = argv[++i];
      int scale = 0;
      // from_chars stops at the first character that is no digit and still reports success, so the
      // end is checked as well: "3x" gives 3 but stops at the x and is refused. An empty value or
      // "+3" fails in the parsing, and "0" fails the range. The message and the help spell out 16,
      // so both must change along with kMaxZoom.
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), scale);
      if (error != std::errc() || end != value.data() + value.size() || scale < 1 ||
          scale > kv::kMaxZoom) {
        std::fprintf(stderr, "korvane2: --scale takes a whole number from 1 to 16\n%s", kUsage);
        return 2;
      }
      scaleArgument = scale;
    } else if (arg == "--levels" && i + 1 < argc) {
      std::string error;
      // Without --levels the pointer stays null, and it is passed to UseLevels like that.
      levels = kv::LoadLevelPackFile(argv[++i], error);
      if (!levels) {
        std::fprintf(stderr, "korvane2: %s\n", error.c_str());
        return 2;
      }
    } else if (arg == "--edit" && i + 1 < argc) {
      editFile = fs::path(argv[++i]);
      std::string error;
      // editFile and edited are set together or the program ends here, so the later *edited needs
      // no test of its own.
      edited = kv::OpenEditedPack(*editFile, error);
      if (!edited) {
        std::fprintf(stderr, "korvane2: --edit: %s\n", error.c_str());
        return 2;
      }
    } else if (arg == "--record" && i + 1 < argc) {
      recordFile = fs::path(argv[++i]);
      std::string why;
      // Only asks whether the path may be used; the recording is opened further down, once DATA
      // has been found.
      if (!kv::RecordingFile::Allowed(*recordFile, why)) {
        std::fprintf(stderr, "korvane2: --record: %s\n%s", why.c_str(), kUsage);
        return 2;
      }
    } else {
      std::fprintf(stderr, "korvane2: unknown argument '%s'\n%s", argv[i], kUsage);
      return 2;
    }
  }
  // Tested after the loop, since the options may come in either order.
  if (editFile && (levels || recordFile)) {
    std::fprintf(stderr, "korvane2: --edit goes alone, without --levels or --record\n%s", kUsage);
    return 2;
  }
  const std::optional<kv::GameFolder> game =
      kv::FindGameFolder(places, {kv::kDataStampFile, kv::kDataStampText});
  if (!game) {
    const std::string message = "The game's DATA folder is missing: looked for " +
                                WhereItLooks(places) + " holding " + kv::kDataStampFile +
                                ". Reinstall or rebuild the game.";
    std::fprintf(stderr, "korvane2: %s\n", message.c_str());
    // A player who started the game from a desktop sees no terminal, so the message is shown in a
    // box as well. SDL allows this call before it is initialised, and no window exists yet.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Korvane2", message.c_str(), nullptr);
    return 1;
  }
  // Without a config folder the window starts from default settings, no controller mappings file
  // is named, and RememberWindow saves nothing.
  const std::optional<fs::path> configFolder = kv::PlayerConfigFolder();
  const std::optional<fs::path> settingsFile =
      configFolder ? std::optional(*configFolder / "settings.ini") : std::nullopt;
  const kv::WindowSettings remembered =
      settingsFile ? kv::LoadWindowSettings(*settingsFile) : kv::WindowSettings{};

  kv::SdlHostOptions options;
  // A zoom given on the command line goes before the remembered one.
  options.scale = scaleArgument.value_or(remembered.zoom);
  options.fullscreen = remembered.fullscreen;
  if (configFolder) options.controllerMappings = *configFolder / "gamecontrollerdb.txt";
  options.scaling = remembered.scaling;
  // Declared before the form that is built on it: locals are destroyed in reverse order, so the
  // host outlives the form.
  kv::SdlHost host;
  kv::RecordingFile recording;
  // A recording that cannot be begun is refused before a window appears.
  if (recordFile) {
    std::string error;
    if (!recording.Open(*recordFile, error)) {
      std::fprintf(stderr, "korvane2: cannot record: %s\n", error.c_str());
      return 2;
    }
  }
  if (!host.Open("Korvane2", options)) {
    std::fprintf(stderr, "korvane2: cannot open a window: %s\n", host.Error().c_str());
    return 1;
  }
  // The window did open; this is something the host has to tell all the same, so the program goes
  // on.
  if (!host.Notice().empty()) std::fprintf(stderr, "korvane2: %s\n", host.Notice().c_str());
  kv::SetWindowIcon(host, game->folder);
  if (editFile) {
    // The editor's path ends here, before a save place is chosen or the game's form is made.
    RunEditor(host, game->folder, *editFile, std::move(*edited));
    RememberWindow(host, remembered, settingsFile);
    return 0;
  }
  // The help text describes this choice under "files", so the two must be kept in step.
  const kv::SavePlace saves = kv::ChooseSavePlace(
      game->folder, game->kind == kv::GameFolderKind::Installed, kv::PlayerDataFolder());
  auto form = std::make_unique<kv::TKVForm>(host, game->folder, saves);
  form->OnNotice = [](const std::string& notice) {
    std::fprintf(stderr, "korvane2: %s\n", notice.c_str());
  };
  // The pack is handed over before StartProgram, so that the game starts with its levels already
  // set, and OnNotice is in place before both calls.
  form->UseLevels(levels);
  form->StartProgram();
  // A damaged or missing picture is only absent from the screen; the player hears why.
  for (const std::string& skipped : form->SkippedFiles())
    std::fprintf(stderr, "korvane2: skipped %s\n", skipped.c_str());
  if (recordFile) {
    // The recorder stands between host and form: the host runs the recorder instead of the form,
    // and each finished line goes to the recording file.
    kv::InputRecorder recorder(*form,
                               [&recording](const std::string& line) { recording.Write(line); });
    // The seed and the table are taken after StartProgram and before the first frame of Run,
    // because play can change the table and a replay has to begin from the same one.
    recorder.Begin(host.ClockSeed(), kv::RecordedTable(form->Game()));
    recorder.CheckStates([&form] { return kv::StateDigest(*form); });
    host.Run(recorder);
    // Comes before the final state is taken, so whatever FormDestroy changes is part of the
    // recorded state.
    form->FormDestroy();
    recorder.Comment("the game ended after " + std::to_string(recorder.Frame()) + " frames");
    recorder.Comment(kv::kFinalStateMark + kv::RecordedState(*form, true).dump());
    std::string error;
    // Until Finish has succeeded, the lines are in FILE.partial, as the help says. A failure is
    // reported, and the window settings are still saved.
    if (!recording.Finish(error)) std::fprintf(stderr, "korvane2: %s\n", error.c_str());
  } else {
    host.Run(*form);
    form->FormDestroy();
  }

  // The host must still exist here, since its zoom, scaling and fullscreen state are read from it.
  RememberWindow(host, remembered, settingsFile);
  return 0;
}

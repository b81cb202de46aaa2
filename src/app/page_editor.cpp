#include "app/page_editor.h"

#include <emscripten.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/page_level_checker.h"
#include "base/file_bytes.h"
#include "base/replace_file.h"
#include "editor/edited_pack.h"
#include "editor/editor_window.h"
#include "editor/level_editor.h"
#include "game/level_pack_reader.h"
#include "game/level_pack_writer.h"
#include "platform/web/web_host.h"

// The page's side of the editor (page_editor_library.js).
extern "C" {
void kv_page_editor_init();
void kv_page_editor_opened(int opened);
void kv_page_editor_notice(const char* text);
// Writes the saved folder out to IndexedDB (the web host's library).
void kv_web_save_flush();
}

namespace kv {

namespace {

// The game's folder (DATA) and the pack the player keeps, in the folder IndexedDB keeps.
constexpr const char* kGameFolder = "/game";
constexpr const char* kEditedFile = "/saved/levels.kvl";
// Where the page finds the pack it asked for (a download, a share link), and where it puts a
// pack from a link to be judged.
constexpr const char* kHandedFile = "/levels/handed.kvl";

WebHost* listening = nullptr;
EditorWindow* open = nullptr;

bool requested = false;
// A text the page reads back after a call.
std::string answer;

int64_t StampOf(const std::filesystem::path& file) {
  std::error_code error;
  const auto time = std::filesystem::last_write_time(file, error);
  return error ? -1 : static_cast<int64_t>(time.time_since_epoch().count());
}

std::string JsonText(const std::string& text) {
  std::string quoted;
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
  }
  return quoted;
}

// The editor's check (V): searching, none, or the verdict it shows.
std::string CheckStatus(const EditorWindow& editor) {
  if (editor.Checking()) return "\"running\"";
  const SolvedLevel* verdict = editor.ShownVerdict();
  if (verdict == nullptr) return "\"none\"";
  const Walkthrough& way = verdict->walkthrough;
  return std::string(way.found ? "\"found\"" : "\"notFound\"") +
         ",\"checkFrames\":" + std::to_string(way.completionFrame) +
         ",\"checkHolds\":" + std::to_string(way.holds.size()) +
         ",\"checkStop\":" + std::to_string(static_cast<int>(way.stop));
}

// What the page's tests and buttons read of the editor after each event.
void PublishStatus(EditorWindow& editor, WebHost& host, int run) {
  const LevelEditor& edited = editor.Editor();
  const std::string json =
      "{\"run\":" + std::to_string(run) +
      ",\"editing\":true,\"playing\":" + (editor.Playing() ? "true" : "false") +
      ",\"level\":" + std::to_string(edited.Current() + 1) +
      ",\"levelCount\":" + std::to_string(edited.Pack().Levels.size()) + ",\"levelName\":\"" +
      JsonText(edited.Level().LevelName) +
      "\",\"modified\":" + (edited.Modified() ? "true" : "false") +
      ",\"canUndo\":" + (edited.CanUndo() ? "true" : "false") +
      ",\"canRedo\":" + (edited.CanRedo() ? "true" : "false") +
      ",\"entry\":" + std::to_string(editor.Screen().entry) + ",\"message\":\"" +
      JsonText(editor.Screen().messageTicks > 0 ? editor.Screen().message : "") +
      "\",\"repaints\":" + std::to_string(host.RepaintCount()) +
      ",\"gameState\":" + std::to_string(editor.Playing() ? editor.Played().GameState : -1) +
      ",\"check\":" + CheckStatus(editor) + "}";
  host.PublishStatus(json.c_str());
}

}  // namespace

bool PageEditor::TakeRequest() {
  const bool asked = requested;
  requested = false;
  return asked;
}

void PageEditor::Listen(WebHost* host) {
  listening = host;
  kv_page_editor_init();
}

void PageEditor::Run(WebHost& host, int run) {
  std::string error;
  std::optional<LevelPack> pack = OpenEditedPack(kEditedFile, error);
  EditorWindow editor(host, kGameFolder, kEditedFile, pack ? *pack : LevelEditor::NewPack());
  editor.OnNotice = [](const std::string& text) { kv_page_editor_notice(text.c_str()); };
  editor.UseChecker(std::make_unique<PageLevelChecker>());
  open = &editor;
  kv_page_editor_opened(1);
  editor.Start();
  // A kept pack the reader refuses is never overwritten unasked: the player hears why first.
  if (!pack) kv_page_editor_notice(("The kept pack is damaged (" + error + ")").c_str());
  // Each save of the pack goes out to IndexedDB at once.
  int64_t saved = StampOf(kEditedFile);
  host.SetStatusReporter([&editor, &host, &saved, run] {
    const int64_t stamp = StampOf(kEditedFile);
    if (stamp != saved) {
      saved = stamp;
      kv_web_save_flush();
    }
    PublishStatus(editor, host, run);
  });
  PublishStatus(editor, host, run);
  host.Run(editor);
  host.SetStatusReporter(nullptr);
  open = nullptr;
  kv_page_editor_opened(0);
}

}  // namespace kv

// The page's "Edit levels" and "Back to the game" buttons: the program in the canvas changes.
extern "C" EMSCRIPTEN_KEEPALIVE void kv_page_switch_program() {
  if (kv::listening == nullptr) return;
  kv::requested = kv::open == nullptr;
  kv::listening->Interrupt();
}

// The pack being edited (or, with the editor closed, the kept one) written to kHandedFile for
// the page's download and share link; the reason when it cannot be a file the game reads.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kv_page_hand_pack() {
  std::string text;
  if (kv::open != nullptr) {
    const kv::LevelPack& pack = kv::open->Editor().Pack();
    kv::answer = kv::LevelEditor::ProblemOf(pack);
    if (!kv::answer.empty()) return kv::answer.c_str();
    text = kv::WriteLevelPack(pack);
  } else {
    std::string refusal;
    const std::optional<std::vector<uint8_t>> bytes =
        kv::ReadFileBytes(kv::kEditedFile, kv::kMaxLevelPackBytes, &refusal);
    if (bytes ? bytes->empty() : !std::filesystem::exists(kv::kEditedFile)) {
      kv::answer = "no pack made yet: Edit levels makes one";
      return kv::answer.c_str();
    }
    if (!bytes) {
      kv::answer = "the kept pack is damaged (" + refusal + ")";
      return kv::answer.c_str();
    }
    if (const kv::LevelPackReading reading = kv::ReadLevelPack(*bytes); !reading.pack) {
      kv::answer = "the kept pack is damaged (" + kv::DescribeLevelPackError(reading.error) + ")";
      return kv::answer.c_str();
    }
    text.assign(bytes->begin(), bytes->end());
  }
  std::error_code made;
  std::filesystem::create_directories(std::filesystem::path(kv::kHandedFile).parent_path(), made);
  const kv::FileWriteResult written =
      kv::ReplaceFileBytes(kv::kHandedFile, std::vector<uint8_t>(text.begin(), text.end()));
  kv::answer = written.Written() ? "" : written.error;
  return kv::answer.c_str();
}

// The page's judgement of a pack it was handed in kHandedFile (a share link's): the game's own
// strict reader; empty when it takes it, else its line, column and reason.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kv_page_judge_handed_pack() {
  std::string refusal;
  const std::optional<std::vector<uint8_t>> bytes =
      kv::ReadFileBytes(kv::kHandedFile, kv::kMaxLevelPackBytes, &refusal);
  if (!bytes) {
    kv::answer = refusal;
    return kv::answer.c_str();
  }
  const kv::LevelPackReading reading = kv::ReadLevelPack(*bytes);
  kv::answer = reading.pack ? "" : kv::DescribeLevelPackError(reading.error);
  return kv::answer.c_str();
}

#include "shell/record/state_json.h"

#include <array>
#include <string>
#include <utility>

#include "game/play_state_fields.h"
#include "shell/kv_form.h"

namespace kv {

namespace {

using Json = nlohmann::ordered_json;

// Names and level titles may hold any byte; each byte is the character of that code (Latin-1),
// so the text stays valid whatever the file held.
std::string ByteText(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x80) {
      text += c;
    } else {
      text += static_cast<char>(0xC0 | (u >> 6));
      text += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return text;
}

Json Sounds(const SoundLog& log) {
  Json sounds = Json::array();
  for (const SoundRequest& request : log.requests) {
    Json entry = {{"frame", request.frame}, {"op", request.op}};
    entry["id"] = request.id >= 0 ? Json(request.id) : Json(nullptr);
    entry["played"] = request.played;
    sounds.push_back(std::move(entry));
  }
  return sounds;
}

// A layer of the maze: rows 1 to 10, each of columns 1 to 10.
Json LayerRows(const Layer& layer) {
  Json rows = Json::array();
  for (int row = 1; row <= kGridSize; ++row) {
    Json codes = Json::array();
    for (int column = 1; column <= kGridSize; ++column) codes.push_back(layer.At(column, row));
    rows.push_back(std::move(codes));
  }
  return rows;
}

// A flat record through the play state's own walk of it, so that a member added there reaches
// the state file too; each value keeps its type (a flag stays true or false).
struct RecordJson {
  Json json;
  template <class Value>
  void Field(const std::string& name, const Value& value) {
    json[name] = value;
  }
  void Field(const std::string& name, const std::string& text) { json[name] = ByteText(text); }
};

Json LevelGridJson(const LevelGrid& grid) {
  Json json;
  json["LevelName"] = ByteText(grid.LevelName);
  json["FloorStyle"] = grid.FloorStyle;
  json["TimeLimit"] = grid.TimeLimit;
  json["StartCell"] = {grid.StartCol, grid.StartRow};
  json["LevelCount"] = grid.LevelCount;
  json["FloorLayer"] = LayerRows(grid.FloorLayer);
  json["ItemLayer"] = LayerRows(grid.ItemLayer);
  return json;
}

Json BestPlayersJson(const BestPlayers& table) {
  Json slots = Json::array();
  for (const BestPlayerSlot& slot : table.slots) {
    Json json;
    json["Name"] = ByteText(slot.Name);
    json["Score"] = slot.Score;
    json["Level"] = slot.Level;
    slots.push_back(std::move(json));
  }
  return slots;
}

}  // namespace

Json StateJson(TKVForm& form, bool terminated) {
  const PlayState& game = form.Game();
  const Machinery& machine = form.Machine();
  Json json;
  json["GameState"] = game.GameState;
  json["Paused"] = game.Paused;
  json["Running"] = form.Running;
  json["FrameTicks"] = game.FrameTicks;
  json["LevelTicks"] = game.LevelTicks;
  json["PanelTicks"] = game.PanelTicks;
  json["MouseX"] = game.MouseX;
  json["MouseY"] = game.MouseY;
  json["Repaints"] = machine.screen.Repaints;
  json["Terminated"] = terminated;
  json["SoundEnabled"] = game.SoundEnabled != 0;
  json["MenuSelection"] = game.MenuSelection;
  json["ChosenLevel"] = game.ChosenLevel;
  json["NewEntryRank"] = game.NewEntryRank;
  // The generator's state: a replay that drew one number more or less, or began from another
  // seed, ends elsewhere here even where nothing else shows it yet.
  json["Random"] = game.random.State();
  RecordJson progress;
  VisitGameProgress(progress, game.progress);
  json["GameProgress"] = std::move(progress.json);
  json["LevelGrid"] = LevelGridJson(game.grid);
  RecordJson player;
  VisitPlayer(player, game.player);
  json["Player"] = std::move(player.json);
  json["BestPlayers"] = BestPlayersJson(game.bestPlayers);
  if (machine.sound.log != nullptr) json["Sounds"] = Sounds(*machine.sound.log);
  return json;
}

std::string StateText(const Json& state) { return state.dump(2, ' ', true) + "\n"; }

Json RecordedState(TKVForm& form, bool terminated) {
  Json state = StateJson(form, terminated);
  state.erase("Sounds");
  return state;
}

std::string StateDigest(TKVForm& form) {
  // FNV-1a over the state's text: the same on every machine, unlike std::hash.
  uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : RecordedState(form, false).dump()) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 0x100000001b3ULL;
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string digest(16, '0');
  for (int i = 15; i >= 0; --i, hash >>= 4) digest[static_cast<size_t>(i)] = kDigits[hash & 0xF];
  return digest;
}

std::string FirstDifference(const Json& expected, const Json& actual) {
  for (const auto& [key, value] : expected.items())
    if (!actual.contains(key) || actual[key] != value) return key;
  for (const auto& [key, value] : actual.items())
    if (!expected.contains(key)) return key;
  return "";
}

}  // namespace kv

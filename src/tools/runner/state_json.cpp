#include "tools/runner/state_json.h"

#include "platform/headless_host.h"
#include "shell/kv_form.h"
#include "tools/runner/json_writer.h"

namespace kv {

namespace {

void WriteSounds(JsonWriter& json, const SoundLog* log) {
  json.BeginArray("Sounds");
  if (log != nullptr) {
    for (const SoundRequest& request : log->requests) {
      json.BeginObject().Int("frame", request.frame).String("op", request.op);
      if (request.id >= 0)
        json.Int("id", request.id);
      else
        json.Null("id");
      json.Bool("played", request.played).EndObject();
    }
  }
  json.EndArray();
}

void WriteBestPlayers(JsonWriter& json, const BestPlayers& table) {
  json.BeginArray("BestPlayers");
  for (const BestPlayerSlot& slot : table.slots)
    json.BeginObject()
        .String("Name", slot.Name)
        .Int("Score", slot.Score)
        .Int("Level", slot.Level)
        .EndObject();
  json.EndArray();
}

}  // namespace

void WriteStateJson(std::ostream& out, TKVForm& form, const HeadlessHost& host) {
  GameContext& game = form.Game();
  JsonWriter json(out);
  json.BeginObject()
      .Int("GameState", game.GameState)
      .Bool("Paused", game.Paused)
      .Bool("Running", form.Running)
      .Int("FrameTicks", game.FrameTicks)
      .Int("LevelTicks", game.LevelTicks)
      .Int("PanelTicks", game.PanelTicks)
      .Int("MouseX", game.MouseX)
      .Int("MouseY", game.MouseY)
      .Int("Repaints", game.screen.Repaints)
      .Bool("Terminated", host.Terminated())
      .Bool("SoundEnabled", game.sound.SoundEnabled != 0)
      .Int("MenuSelection", game.MenuSelection)
      .Int("ChosenLevel", game.ChosenLevel)
      .Int("NewEntryRank", game.NewEntryRank);
  WriteBestPlayers(json, game.bestPlayers);
  WriteSounds(json, game.sound.log);
  json.EndObject();
}

}  // namespace kv

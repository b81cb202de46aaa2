/*
 * Dumps the state of a running game as one JSON object, so that a run can be compared or checked
 * from outside. WriteStateJson is the entry point: it writes the plain values itself, then passes
 * the same JsonWriter to a helper for each nested record. The helpers share that writer and its
 * open object, so each must close what it opens before the next one runs. The game is only read
 * here, straight from the form's live records.
 */
#include "tools/runner/state_json.h"

#include <array>

#include "platform/headless_host.h"
#include "shell/kv_form.h"
#include "tools/runner/json_writer.h"

namespace kv {

namespace {

// A null log still gives an empty "Sounds" array, so a reader finds the key whether or not sounds
// were being recorded.
void WriteSounds(JsonWriter& json, const SoundLog* log) {
  json.BeginArray("Sounds");
  if (log != nullptr) {
    for (const SoundRequest& request : log->requests) {
      // A negative id means the request named no sound. It is written as null rather than left
      // out, which keeps the same four keys in every entry.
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

// The layer counts columns and rows from 1 while the JSON arrays count from 0, so the cell at
// column 3, row 2 is found at [1][2] in the output: row first, then column.
void WriteLayer(JsonWriter& json, std::string_view key, const Layer& layer) {
  json.BeginArray(key);
  for (int row = 1; row <= kGridSize; ++row) {
    std::array<int32_t, kGridSize> codes{};
    for (int column = 1; column <= kGridSize; ++column) codes[column - 1] = layer.At(column, row);
    json.IntRow({}, codes);
  }
  json.EndArray();
}

void WriteGameProgress(JsonWriter& json, const GameProgress& progress) {
  json.BeginObject("GameProgress")
      .Int("Score", progress.Score)
      .Int("Level", progress.Level)
      .Int("Lives", progress.Lives)
      .Int("Bubbles", progress.Bubbles)
      .Bool("Homework", progress.Homework)
      .Int("CheckpointScore", progress.CheckpointScore)
      .Int("CheckpointLevel", progress.CheckpointLevel)
      .EndObject();
}

// The maze as played, rows 1 to 10 of columns 1 to 10.
void WriteLevelGrid(JsonWriter& json, const LevelGrid& grid) {
  // Column first, then row: the opposite order to the layers' nesting.
  const std::array<int32_t, 2> startCell = {grid.StartCol, grid.StartRow};
  json.BeginObject("LevelGrid")
      .String("LevelName", grid.LevelName)
      .Int("FloorStyle", grid.FloorStyle)
      .Int("TimeLimit", grid.TimeLimit)
      .IntRow("StartCell", startCell)
      .Int("LevelCount", grid.LevelCount);
  WriteLayer(json, "FloorLayer", grid.FloorLayer);
  WriteLayer(json, "ItemLayer", grid.ItemLayer);
  json.EndObject();
}

void WritePlayer(JsonWriter& json, const Player& player) {
  json.BeginObject("Player")
      .Int("FromCol", player.FromCol)
      .Int("FromRow", player.FromRow)
      .Int("ToCol", player.ToCol)
      .Int("ToRow", player.ToRow)
      .Int("ScreenX", player.ScreenX)
      .Int("ScreenY", player.ScreenY)
      .Int("Sink", player.Sink)
      .Int("Frame", player.Frame)
      .Int("Direction", player.Direction)
      .Int("LastDirection", player.LastDirection)
      .Int("Step", player.Step)
      .Int("Motion", player.Motion)
      .EndObject();
}

// Slots go out in table order without a rank field, so the position in the array is the only sign
// of an entry's place.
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
  const PlayState& game = form.Game();
  const Machinery& machine = form.Machine();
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
      .Int("Repaints", machine.screen.Repaints)
      .Bool("Terminated", host.Terminated())
      .Bool("SoundEnabled", game.SoundEnabled != 0)
      .Int("MenuSelection", game.MenuSelection)
      .Int("ChosenLevel", game.ChosenLevel)
      .Int("NewEntryRank", game.NewEntryRank);
  WriteGameProgress(json, game.progress);
  WriteLevelGrid(json, game.grid);
  WritePlayer(json, game.player);
  WriteBestPlayers(json, game.bestPlayers);
  // The log is held by pointer and may be null, which WriteSounds allows for.
  WriteSounds(json, machine.sound.log);
  json.EndObject();
}

}  // namespace kv

#pragma once

namespace kv {

struct LevelPack;
struct Machinery;
struct PlayState;

// The levels the game is played on: its pack, or the eleven built in.
const LevelPack& LevelsInPlay(const PlayState& game);

// Copies the level GameProgress.Level names (brought into 1..LevelCount first) from the levels in
// play into the LevelGrid, finds its start cell and starts its clock from 0.
void LoadLevel(PlayState& game);
// Prepares the current level for play: checkpoint, load, homework's missing bubbles, the
// level's plain-floor tile, and the player appearing on the start cell.
void StartLevel(PlayState& game);
// StartLevel for a level the intro brings in after SaveOutgoingLevel: the player's appearance
// starts from its step 0.
void StartLevelBehindIntro(PlayState& game);
// Enters the level intro and keeps the maze being left for it to slide away.
void SaveOutgoingLevel(PlayState& game);

}  // namespace kv

#pragma once

namespace kv {

struct GameContext;

// A finished game earns a place in the table when its result beats the ninth place (a tie does
// not) and it was not a homework game.
bool ResultQualifies(const GameContext& game);

// Enters the name entry: the result goes into the pending slot 10, whose name (the one entered
// last) is offered again; composed off-screen and dissolved in.
void ShowNameEntry(GameContext& game);
// Redraws the page with its blinking cursor and applies the keys pressed since the last frame;
// Enter files the result and shows the table.
void NameEntryFrame(GameContext& game);

}  // namespace kv

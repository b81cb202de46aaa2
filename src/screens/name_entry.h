#pragma once

namespace kv {

struct Machinery;
struct PlayState;

// A finished game earns a place in the table when its result beats the ninth place (a tie does
// not) and it was not a homework game.
bool ResultQualifies(const PlayState& game);

// Enters the name entry: the result goes into the pending slot 10, whose name (the one entered
// last) is offered again; composed off-screen and dissolved in.
void ShowNameEntry(PlayState& game, Machinery& machine);
// Redraws the page with its blinking cursor and applies the keys pressed since the last frame;
// Enter files the result and shows the table.
void NameEntryFrame(PlayState& game, Machinery& machine);

}  // namespace kv

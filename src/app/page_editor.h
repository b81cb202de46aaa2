#pragma once

namespace kv {

class WebHost;

// The level editor in the page, in the game's canvas: the page's "Edit levels" button asks for
// it (the game gives way), Escape or the page's button brings the game back. It edits the pack
// the player keeps in the page's saved folder (IndexedDB), a new pack at first, and hands the
// page the pack for its download and its share link.
class PageEditor {
 public:
  // Whether the page asked for the editor since the last call.
  static bool TakeRequest();
  // Runs the editor until the player leaves it or the page asks for the game back.
  static void Run(WebHost& host, int run);
  // The host the page's buttons interrupt.
  static void Listen(WebHost* host);
};

}  // namespace kv

#pragma once
#include <string>
#include <utility>

namespace kv {

// A short line shown over the picture for a few seconds, when something the player should know
// about happened outside the rules (a result that could not be saved). It is drawn after each
// frame's picture, so it never changes what the rules draw.
struct ScreenNotice {
  std::string Text;
  int FramesLeft = 0;
};

// About four seconds of 55 ms frames.
constexpr int kScreenNoticeFrames = 73;

inline void PostNotice(ScreenNotice& notice, std::string text) {
  notice.Text = std::move(text);
  notice.FramesLeft = kScreenNoticeFrames;
}

}  // namespace kv

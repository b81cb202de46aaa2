#pragma once

namespace kv {

// The sound bank's slots the game plays: effects, then the two loops of music.
enum PlaySound : int {
  kSoundFall = 1,
  kSoundTreasureA = 2,
  kSoundTeeter = 3,
  kSoundCollapse = 4,
  kSoundAppear = 5,
  kSoundJump = 6,
  kSoundKey = 7,
  kSoundBubble = 8,
  kSoundVanish = 9,  // teleporting and exiting
  kSoundRaftRide = 10,
  kSoundLevelIntro = 11,
  kSoundClock = 12,
  kSoundRaftRest = 13,
  kSoundTreasureB = 14,
  kSoundHeart = 15,
  kSoundRotate = 16,  // also a footstep
  kSoundChange = 17,  // also a footstep
  kSoundFootstep = 18,
  kSoundTitleMusic = 19,  // the title and start page; also greets a new best player
  kSoundMenuMusic = 20,   // the menu and the pages around it
};

}  // namespace kv

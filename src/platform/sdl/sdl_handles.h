#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <memory>

namespace kv {

// Owning handles for the SDL objects the host keeps.
struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter>;
using ChunkHandle = std::unique_ptr<Mix_Chunk, SdlDeleter>;

}  // namespace kv

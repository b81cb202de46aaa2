#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/sdl/sdl_host.h"

namespace kv::testing {

// Opens the real window host under SDL's dummy video and audio drivers, which the host accepts
// only when they are asked for by name: no display, and sound mixed in real time into nothing.
inline ::testing::AssertionResult OpenUnderDummyDrivers(SdlHost& host,
                                                        const SdlHostOptions& options = {}) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (host.Open("Korvane2 test", options)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << host.Error();
}

}  // namespace kv::testing

#pragma once

namespace kv {

// The frame timer's period: a host delivers one timer event this long after the previous
// frame returned, and the runner counts its script's frames in it.
constexpr int kFramePeriodMs = 55;

}  // namespace kv

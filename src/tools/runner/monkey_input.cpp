#include "tools/runner/monkey_input.h"

#include <utility>

#include "base/key_table.h"
#include "shell/kv_form.h"

namespace kv {

namespace {

struct Weighted {
  int value;
  int weight;
};

// The game's own keys weigh most; E (which ends a game at once) little, so that games last.
// 'A' stands for any letter, '0' for any digit and 0 for any code at all.
constexpr Weighted kKeys[] = {
    {kKeyLeft, 12},  {kKeyRight, 12}, {kKeyUp, 12},   {kKeyDown, 12},     {kKeyX, 6},
    {kKeyD, 6},      {kKeyZ, 6},      {kKeyC, 6},     {kKeyP, 3},         {kKeyE, 1},
    {kKeyEscape, 3}, {kKeySpace, 10}, {kKeyEnter, 6}, {kKeyBackspace, 4}, {'A', 8},
    {'0', 4},        {0, 1},
};

using Kind = ScriptEvent::Kind;

constexpr int Of(Kind kind) { return static_cast<int>(kind); }

constexpr Weighted kActions[] = {
    {Of(Kind::kDown), 30},       {Of(Kind::kUp), 20},     {Of(Kind::kPress), 15},
    {Of(Kind::kRepeat), 5},      {Of(Kind::kMove), 16},   {Of(Kind::kClick), 8},
    {Of(Kind::kMouseDown), 2},   {Of(Kind::kMouseUp), 2}, {Of(Kind::kFocusLost), 1},
    {Of(Kind::kFocusGained), 1},
};

template <size_t N>
int Pick(const Weighted (&table)[N], int roll) {
  for (const Weighted& entry : table) {
    if (roll < entry.weight) return entry.value;
    roll -= entry.weight;
  }
  return table[N - 1].value;
}

template <size_t N>
constexpr int TotalWeight(const Weighted (&table)[N]) {
  int total = 0;
  for (const Weighted& entry : table) total += entry.weight;
  return total;
}

}  // namespace

int MonkeyInput::AnyKey() {
  const int key = Pick(kKeys, Below(TotalWeight(kKeys)));
  if (key == 'A') return 'A' + Below(26);
  if (key == '0') return '0' + Below(10);
  if (key == 0) return 1 + Below(255);
  return key;
}

void MonkeyInput::AnyPoint(ScriptEvent& event) {
  // One click in twenty aims at the minimise zone; the close zone would end the run's game
  // the way a player ends it on purpose, so it is never hit.
  do {
    if (Below(20) == 0) {
      event.x = kMinimiseZone.x + Below(kMinimiseZone.width);
      event.y = kMinimiseZone.y + Below(kMinimiseZone.height);
    } else {
      event.x = Below(kScreenWidth);
      event.y = Below(kScreenHeight);
    }
  } while (InCloseZone(event.x, event.y));
}

ScriptEvent MonkeyInput::AnyEvent() {
  ScriptEvent event;
  event.kind = static_cast<Kind>(Pick(kActions, Below(TotalWeight(kActions))));
  switch (event.kind) {
    case Kind::kDown:
    case Kind::kUp:
    case Kind::kPress:
    case Kind::kRepeat:
      event.key = AnyKey();
      break;
    case Kind::kFocusLost:
    case Kind::kFocusGained:
      break;
    default:
      AnyPoint(event);
      break;
  }
  return event;
}

std::vector<ScriptEvent> MonkeyInput::EventsForFrame() {
  // Half the frames pass without input, as between a player's key strokes.
  const int roll = Below(20);
  const int count = roll < 10 ? 0 : roll < 17 ? 1 : roll < 19 ? 2 : 3;
  std::vector<ScriptEvent> events;
  events.reserve(count);
  for (int i = 0; i < count; ++i) events.push_back(AnyEvent());
  return events;
}

ParsedScript MonkeyScript(uint32_t seed, int64_t frames) {
  ParsedScript script;
  MonkeyInput input(seed);
  for (int64_t frame = 1; frame <= frames; ++frame) {
    for (ScriptEvent event : input.EventsForFrame()) {
      event.frame = frame - 1;
      script.events.push_back(std::move(event));
    }
  }
  return script;
}

}  // namespace kv

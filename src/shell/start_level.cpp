#include "shell/start_level.h"

#include "game/start_game.h"
#include "shell/kv_form.h"

namespace kv {

void BeginGameOnLevel(TKVForm& form, int32_t level) {
  // The first key press of a player: the start page comes and the frames begin.
  form.FormKeyDown(kKeySpace);
  StartGameAt(form.Game(), form.Machine(), level, /*homework=*/false);
}

}  // namespace kv

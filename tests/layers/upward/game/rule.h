#pragma once
// A rule that reaches up into the shell: the layer check must reject this folder.
#include "game/play_state.h"
#include "shell/kv_form.h"

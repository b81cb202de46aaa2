/*
 * Turns an SDL key into the single number the game knows it by. VirtualKeyFor tries a chain of
 * lookups in a fixed order: modifiers are dropped first, then the keypad, then the key's symbol,
 * then its physical place, and at last a shared spare code. Each lookup answers 0 for "not mine",
 * which works because no real code is 0. Nothing is kept between calls: the result rests only on
 * the keysym passed in, including its NumLock bit, and SdlHost asks separately for the press and
 * the release.
 */
#include "platform/sdl/key_mapping.h"

namespace kv {

namespace {

// Must list both left and right variants, since a modifier left out here matches none of the later
// lookups and would reach the game as kSpareVirtualKey.
bool IsModifier(SDL_Keycode key) {
  switch (key) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI:
    case SDLK_MODE:  // AltGr on many layouts
      return true;
    default:
      return false;
  }
}

// The keypad's digits and point; 0 for the other keys.
int KeypadKey(SDL_Keycode key, bool numLock) {
  // Without NumLock: Insert, End, Down, Page Down, Left, Clear, Right, Home, Up, Page Up.
  constexpr int kNavigation[10] = {45, 35, 40, 34, 37, 12, 39, 36, 38, 33};
  // Stays -1 only until the switch: every path that leaves it with no digit returns, so the index
  // into kNavigation below is always 0..9.
  int digit = -1;
  switch (key) {
    case SDLK_KP_0:
      digit = 0;
      break;
    case SDLK_KP_1:
      digit = 1;
      break;
    case SDLK_KP_2:
      digit = 2;
      break;
    case SDLK_KP_3:
      digit = 3;
      break;
    case SDLK_KP_4:
      digit = 4;
      break;
    case SDLK_KP_5:
      digit = 5;
      break;
    case SDLK_KP_6:
      digit = 6;
      break;
    case SDLK_KP_7:
      digit = 7;
      break;
    case SDLK_KP_8:
      digit = 8;
      break;
    case SDLK_KP_9:
      digit = 9;
      break;
    case SDLK_KP_PERIOD:
      // The point has no slot in the table: 110 as a decimal point, or 46, the code NamedKey gives
      // Delete.
      return numLock ? 110 : 46;
    default:
      return 0;
  }
  // Keypad 7 gives '0' + 7 = 55 with NumLock on, the same code as the 7 of the top row, and
  // kNavigation[7] = 36, Home, with it off.
  return numLock ? '0' + digit : kNavigation[digit];
}

// Keys known by their symbol; 0 for the others.
int NamedKey(SDL_Keycode key) {
  // SDL's letter symbols are the lower-case characters, while the codes are the upper-case ones:
  // SDLK_c gives 'A' + 2 = 67.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + (key - SDLK_F1);
  // SDL numbers F13 to F24 apart from F1 to F12, so one range across both would catch other keys.
  // The codes do run on: F12 is 123, F13 is 124.
  if (key >= SDLK_F13 && key <= SDLK_F24) return 124 + (key - SDLK_F13);
  switch (key) {
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_TAB:
      return 9;
    case SDLK_CLEAR:
      return 12;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    // The keypad's Enter shares the code of the main one, so the game cannot tell them apart.
    case SDLK_KP_ENTER:
      return 13;
    case SDLK_PAUSE:
      return 19;
    case SDLK_CAPSLOCK:
      return 20;
    case SDLK_ESCAPE:
      return 27;
    case SDLK_SPACE:
      return 32;
    case SDLK_PAGEUP:
      return 33;
    case SDLK_PAGEDOWN:
      return 34;
    case SDLK_END:
      return 35;
    case SDLK_HOME:
      return 36;
    case SDLK_LEFT:
      return 37;
    case SDLK_UP:
      return 38;
    case SDLK_RIGHT:
      return 39;
    case SDLK_DOWN:
      return 40;
    case SDLK_SELECT:
      return 41;
    case SDLK_EXECUTE:
      return 43;
    case SDLK_PRINTSCREEN:
      return 44;
    case SDLK_INSERT:
      return 45;
    case SDLK_DELETE:
      return 46;
    case SDLK_HELP:
      return 47;
    case SDLK_APPLICATION:
      return 93;
    case SDLK_SLEEP:
      return 95;
    case SDLK_KP_MULTIPLY:
      return 106;
    case SDLK_KP_PLUS:
      return 107;
    case SDLK_SEPARATOR:
      return 108;
    case SDLK_KP_MINUS:
      return 109;
    case SDLK_KP_DIVIDE:
      return 111;
    case SDLK_NUMLOCKCLEAR:
      return 144;
    case SDLK_SCROLLLOCK:
      return 145;
    case SDLK_AC_BACK:
      return 166;
    case SDLK_AC_FORWARD:
      return 167;
    case SDLK_AC_REFRESH:
      return 168;
    case SDLK_AC_STOP:
      return 169;
    case SDLK_AC_SEARCH:
      return 170;
    case SDLK_AC_BOOKMARKS:
      return 171;
    case SDLK_AC_HOME:
      return 172;
    case SDLK_MUTE:
    case SDLK_AUDIOMUTE:
      return 173;
    case SDLK_VOLUMEDOWN:
      return 174;
    case SDLK_VOLUMEUP:
      return 175;
    case SDLK_AUDIONEXT:
      return 176;
    case SDLK_AUDIOPREV:
      return 177;
    case SDLK_AUDIOSTOP:
      return 178;
    case SDLK_AUDIOPLAY:
      return 179;
    case SDLK_MAIL:
      return 180;
    case SDLK_MEDIASELECT:
      return 181;
    case SDLK_COMPUTER:
      return 182;
    case SDLK_CALCULATOR:
      return 183;
    case SDLK_SEMICOLON:
      return 186;
    case SDLK_EQUALS:
      return 187;
    case SDLK_COMMA:
      return 188;
    case SDLK_MINUS:
      return 189;
    case SDLK_PERIOD:
      return 190;
    case SDLK_SLASH:
      return 191;
    case SDLK_BACKQUOTE:
      return 192;
    case SDLK_LEFTBRACKET:
      return 219;
    case SDLK_BACKSLASH:
      return 220;
    case SDLK_RIGHTBRACKET:
      return 221;
    case SDLK_QUOTE:
      return 222;
    default:
      return 0;
  }
}

// Keys known by their place, as a US keyboard labels it; 0 for the others.
int PositionalKey(SDL_Scancode place) {
  if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) return 'A' + (place - SDL_SCANCODE_A);
  // SDL's scancodes run 1 to 9 and then 0, so 0 needs its own case below; extending this range
  // would give ':' for it.
  if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9) return '1' + (place - SDL_SCANCODE_1);
  switch (place) {
    case SDL_SCANCODE_0:
      return '0';
    case SDL_SCANCODE_SEMICOLON:
      return 186;
    case SDL_SCANCODE_EQUALS:
      return 187;
    case SDL_SCANCODE_COMMA:
      return 188;
    case SDL_SCANCODE_MINUS:
      return 189;
    case SDL_SCANCODE_PERIOD:
      return 190;
    case SDL_SCANCODE_SLASH:
      return 191;
    case SDL_SCANCODE_GRAVE:
      return 192;
    case SDL_SCANCODE_LEFTBRACKET:
      return 219;
    case SDL_SCANCODE_BACKSLASH:
    // The extra key of ISO keyboards counts as the US backslash.
    case SDL_SCANCODE_NONUSHASH:
      return 220;
    case SDL_SCANCODE_RIGHTBRACKET:
      return 221;
    case SDL_SCANCODE_APOSTROPHE:
      return 222;
    case SDL_SCANCODE_NONUSBACKSLASH:
      return 226;  // the ISO key beside the left Shift
    default:
      return 0;
  }
}

}  // namespace

// Returns 0 only for modifiers, and SdlHost sends no event for 0.
int VirtualKeyFor(const SDL_Keysym& key) {
  if (IsModifier(key.sym)) return 0;
  if (const int code = KeypadKey(key.sym, (key.mod & KMOD_NUM) != 0)) return code;
  // Symbol before place: on a French keyboard the key labelled A sits where a US one has Q, and
  // must give 'A'. Its top-row keys, whose unshifted symbols are not digits, fall through to the
  // next lookup and still give digits.
  if (const int code = NamedKey(key.sym)) return code;
  if (const int code = PositionalKey(key.scancode)) return code;
  // Not 0, so that an unknown key still arrives as a press.
  return kSpareVirtualKey;
}

}  // namespace kv

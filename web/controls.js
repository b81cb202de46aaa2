// Phones and gamepads: on-screen controls beside the picture on a touch screen, the phone's own
// keyboard for a name, and the browser's Gamepad API mapped as the desktop maps a gamepad. All
// of them become the same key events as a keyboard's.
(function () {
  'use strict';
  var keys = {
    ArrowLeft: 'ArrowLeft', ArrowRight: 'ArrowRight', ArrowUp: 'ArrowUp', ArrowDown: 'ArrowDown',
    Space: ' ', Enter: 'Enter', KeyP: 'p', KeyE: 'e', Backspace: 'Backspace',
  };

  function send(type, code, key) {
    window.dispatchEvent(new KeyboardEvent(type, {code: code, key: key || keys[code],
                                                  bubbles: true, cancelable: true}));
  }

  // The on-screen pad and buttons: a key is held exactly while a finger is on it.
  var touch = window.matchMedia('(pointer: coarse)').matches || 'ontouchstart' in window;
  if (touch) {
    document.body.classList.add('touch');
    if (window.kvFit) window.kvFit();
  }
  Array.prototype.forEach.call(document.querySelectorAll('[data-key]'), function (button) {
    var code = button.dataset.key;
    var held = false;
    function press(event) {
      event.preventDefault();
      if (held) return;
      held = true;
      button.classList.add('held');
      send('keydown', code);
    }
    function release() {
      if (!held) return;
      held = false;
      button.classList.remove('held');
      send('keyup', code);
    }
    button.addEventListener('pointerdown', press);
    button.addEventListener('pointerup', release);
    button.addEventListener('pointercancel', release);
    button.addEventListener('pointerleave', release);
    button.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  });

  // Name entry on a phone: a text field brings up the phone's keyboard; what is typed there is
  // handed on as key presses and the field stays empty.
  var field = document.getElementById('name-field');
  field.addEventListener('input', function (event) {
    if (event.inputType === 'deleteContentBackward') {
      send('keydown', 'Backspace');
      send('keyup', 'Backspace');
    }
    var text = field.value.toUpperCase();
    for (var i = 0; i < text.length; ++i) {
      var c = text[i];
      var code = c >= 'A' && c <= 'Z' ? 'Key' + c : c >= '0' && c <= '9' ? 'Digit' + c
               : c === ' ' ? 'Space' : '';
      if (!code) continue;
      send('keydown', code, c === ' ' ? ' ' : c.toLowerCase());
      send('keyup', code, c === ' ' ? ' ' : c.toLowerCase());
    }
    field.value = '';
  });
  var naming = false;
  setInterval(function () {
    var status = window.Module && Module.kvStatus;
    var now = touch && !!status && status.gameState === 5;
    if (now === naming) return;
    naming = now;
    document.body.classList.toggle('naming', naming);
    if (naming) field.focus();
    else field.blur();
  }, 200);

  // Gamepads: D-pad and left stick are the arrows, A Space, B Backspace, Start P, Back E.
  var buttonCodes = {0: 'Space', 1: 'Backspace', 9: 'KeyP', 8: 'KeyE',
                     12: 'ArrowUp', 13: 'ArrowDown', 14: 'ArrowLeft', 15: 'ArrowRight'};
  var down = {};
  function pollGamepads() {
    var pads = navigator.getGamepads ? navigator.getGamepads() : [];
    var wanted = {};
    for (var p = 0; p < pads.length; ++p) {
      var pad = pads[p];
      if (!pad) continue;
      for (var b in buttonCodes)
        if (pad.buttons[b] && pad.buttons[b].pressed) wanted[buttonCodes[b]] = true;
      var x = pad.axes[0] || 0;
      var y = pad.axes[1] || 0;
      if (x < -0.5) wanted.ArrowLeft = true;
      if (x > 0.5) wanted.ArrowRight = true;
      if (y < -0.5) wanted.ArrowUp = true;
      if (y > 0.5) wanted.ArrowDown = true;
    }
    for (var code in keys) {
      if (wanted[code] && !down[code]) send('keydown', code);
      if (!wanted[code] && down[code]) send('keyup', code);
      down[code] = !!wanted[code];
    }
    requestAnimationFrame(pollGamepads);
  }
  window.addEventListener('gamepadconnected', function () {
    if (!pollGamepads.started) {
      pollGamepads.started = true;
      requestAnimationFrame(pollGamepads);
    }
  });
})();

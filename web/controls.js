// Phones and gamepads: on-screen controls beside the picture on a touch screen, the phone's own
// keyboard for a name, and the browser's Gamepad API mapped as the desktop maps a gamepad. All
// of them become the same key events as a keyboard's.
(function () {
  'use strict';
  var keys = {
    ArrowLeft: 'ArrowLeft', ArrowRight: 'ArrowRight', ArrowUp: 'ArrowUp', ArrowDown: 'ArrowDown',
    Space: ' ', Enter: 'Enter', KeyP: 'p', KeyE: 'e', Backspace: 'Backspace',
    KeyZ: 'z', KeyY: 'y', KeyS: 's',  // the level editor's undo, redo and save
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

  // The caption strip's minimise and close buttons answer to a finger: a touch within 22 CSS
  // pixels of a button's centre (a 44 x 44 area at least) is a touch on it. Closing a game in
  // play by touch asks once, beside the picture, and a second tap within four seconds ends it.
  var canvas = document.getElementById('screen');
  var notice = document.getElementById('touch-notice');
  var zones = {minimise: {x: 582, y: 0, w: 29, h: 28}, close: {x: 611, y: 0, w: 29, h: 28}};
  var closeAskedUntil = 0;
  // The picture lies in the canvas where the game laid it out (Module.kvLayout, in the canvas's
  // own pixels), at whatever scale fills the screen; the zones are found through that layout.
  function zoneCentre(zone, rect) {
    var layout = (window.Module && Module.kvLayout) ||
        {left: 0, top: 0, width: canvas.width, height: canvas.height};
    var toCss = rect.width / canvas.width;
    var scaleX = layout.width / 640 * toCss;
    var scaleY = layout.height / 400 * toCss;
    return {x: rect.left + layout.left * toCss + (zone.x + zone.w / 2) * scaleX,
            y: rect.top + layout.top * toCss + (zone.y + zone.h / 2) * scaleY,
            halfW: Math.max(zone.w * scaleX / 2, 22), halfH: Math.max(zone.h * scaleY / 2, 22)};
  }
  function zoneAt(x, y) {
    var rect = canvas.getBoundingClientRect();
    var best = null;
    var bestDistance = Infinity;
    for (var name in zones) {
      var c = zoneCentre(zones[name], rect);
      var dx = Math.abs(x - c.x);
      var dy = Math.abs(y - c.y);
      if (dx > c.halfW || dy > c.halfH || dx + dy >= bestDistance) continue;
      best = {name: name, x: c.x, y: c.y};
      bestDistance = dx + dy;
    }
    return best;
  }
  function mouse(type, target, x, y) {
    target.dispatchEvent(new MouseEvent(type, {clientX: x, clientY: y, bubbles: true,
                                               cancelable: true, button: 0}));
  }
  if (touch) {
    canvas.addEventListener('touchstart', function (event) {
      if (event.touches.length !== 1) return;
      var zone = zoneAt(event.touches[0].clientX, event.touches[0].clientY);
      if (!zone) return;  // elsewhere the browser's own mouse events follow the touch
      event.preventDefault();  // ours stand in for them
      var status = window.Module && Module.kvStatus;
      var inPlay = !!status && status.running && status.gameState === 0;
      if (zone.name === 'close' && inPlay && Date.now() > closeAskedUntil) {
        closeAskedUntil = Date.now() + 4000;
        notice.hidden = false;
        setTimeout(function () { if (Date.now() > closeAskedUntil) notice.hidden = true; }, 4100);
        return;
      }
      closeAskedUntil = 0;
      notice.hidden = true;
      mouse('mousedown', canvas, zone.x, zone.y);
      mouse('mouseup', canvas, zone.x, zone.y);
    }, {passive: false});
  }

  // Name entry on a phone: a text field brings up the phone's keyboard. What the field gains or
  // loses is handed on as key presses in order (the game queues them): Backspaces for what went,
  // then the new characters. A composing keyboard's guesses are left alone until it commits.
  var field = document.getElementById('name-field');
  var sent = '';  // the field's text as the game has it
  var composing = false;
  function tap(code, key) {
    send('keydown', code, key);
    send('keyup', code, key);
  }
  function typeCharacters(text) {
    text = text.toUpperCase();
    for (var i = 0; i < text.length; ++i) {
      var c = text[i];
      if (c >= 'A' && c <= 'Z') tap('Key' + c, c.toLowerCase());
      else if (c >= '0' && c <= '9') tap('Digit' + c, c);
      else if (c === ' ') tap('Space', ' ');
    }
  }
  function sendDifference(event) {
    var now = field.value;
    var same = 0;
    while (same < sent.length && same < now.length && sent[same] === now[same]) ++same;
    // Backspace in an empty field still erases: the name the game offers is not in the field.
    var erase = sent.length - same;
    if (erase === 0 && now === sent && event && event.inputType === 'deleteContentBackward') erase = 1;
    for (var i = 0; i < erase; ++i) tap('Backspace');
    typeCharacters(now.slice(same));
    sent = now;
  }
  field.addEventListener('compositionstart', function () { composing = true; });
  field.addEventListener('compositionend', function () {
    composing = false;
    sendDifference();
  });
  field.addEventListener('input', function (event) {
    if (composing || event.isComposing) return;
    sendDifference(event);
  });
  var naming = false;
  // Only where there are fingers: elsewhere the keyboard types the name, and a page that wakes
  // five times a second for nothing costs the machine.
  if (touch) setInterval(function () {
    var status = window.Module && Module.kvStatus;
    var now = !!status && status.gameState === 5;
    if (now === naming) return;
    naming = now;
    document.body.classList.toggle('naming', naming);
    document.getElementById('ok').hidden = !naming;
    field.value = '';
    sent = '';
    if (naming) field.focus();
    else field.blur();
  }, 200);

  // Gamepads, as on the desktop: D-pad and left stick are the arrows, held while pushed and
  // repeating while held; the face and menu buttons are keys of their own, which the game reads
  // as each screen needs (A Space, B Backspace, Start P, Back E, X and Y any key; on the name
  // entry they choose letters). The stick takes its stronger axis past half its travel and lets
  // go below 35 %.
  var buttonCodes = {0: 'GamepadA', 1: 'GamepadB', 2: 'GamepadX', 3: 'GamepadY',
                     9: 'GamepadStart', 8: 'GamepadBack',
                     12: 'ArrowUp', 13: 'ArrowDown', 14: 'ArrowLeft', 15: 'ArrowRight'};
  var arrows = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'];
  var stickPress = 0.5;
  var stickRelease = 0.35;
  var repeatDelay = 400;
  var repeatEvery = 120;
  var down = {};
  var repeatAt = {};
  var sticks = {};  // each pad's held stick arrow
  function stickArrow(index, x, y) {
    var along = {ArrowLeft: -x, ArrowRight: x, ArrowUp: -y, ArrowDown: y};
    var held = sticks[index];
    if (held) {
      var across = held === 'ArrowLeft' || held === 'ArrowRight' ? Math.abs(y) : Math.abs(x);
      if (along[held] >= stickRelease && along[held] >= across) return held;
    }
    var stronger = Math.abs(x) >= Math.abs(y) ? (x < 0 ? 'ArrowLeft' : 'ArrowRight')
                                              : (y < 0 ? 'ArrowUp' : 'ArrowDown');
    return along[stronger] >= stickPress ? stronger : '';
  }
  function pollGamepads(now) {
    var pads = navigator.getGamepads ? navigator.getGamepads() : [];
    var wanted = {};
    for (var p = 0; p < pads.length; ++p) {
      var pad = pads[p];
      if (!pad) continue;
      for (var b in buttonCodes)
        if (pad.buttons[b] && pad.buttons[b].pressed) wanted[buttonCodes[b]] = true;
      sticks[p] = stickArrow(p, pad.axes[0] || 0, pad.axes[1] || 0);
      if (sticks[p]) wanted[sticks[p]] = true;
    }
    for (var name in buttonCodes) {
      var code = buttonCodes[name];
      if (wanted[code] && !down[code]) {
        send('keydown', code, keys[code] || '');
        repeatAt[code] = now + repeatDelay;
      } else if (wanted[code] && arrows.indexOf(code) >= 0 && now >= repeatAt[code]) {
        send('keydown', code, keys[code]);
        repeatAt[code] = now + repeatEvery;
      }
      if (!wanted[code] && down[code]) send('keyup', code, keys[code] || '');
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

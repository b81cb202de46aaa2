// The browser's side of the web host: the canvas, the waits that yield to the browser, one Web
// Audio voice, fullscreen, the IndexedDB folder and the facts the browser can tell.
mergeInto(LibraryManager.library, {
  $KvWeb: {
    canvas: null,
    context: null,
    image: null,  // the host's pixels in the program's memory, as the canvas takes them
    waker: null,
    relayout: false,
    // The audio context exists only once a sound is to be heard after the page's first gesture
    // (browsers allow sound only then), and it is suspended whenever nothing has played for a
    // moment: with the sound switched off the machine's audio never runs for the page.
    audio: null,
    gestured: false,
    idleTimer: 0,
    idleMs: 2000,
    decoder: null,  // an offline context: it decodes the sounds without starting any audio
    bankAsked: false,
    generation: 0,  // a new bank makes the decodings still under way for the old one void
    sounds: [],
    voice: null,
    flushing: false,
    flushAgain: false,
    fadeSeconds: 0.012,  // a cut sound fades this long instead of clicking

    gesture: function() {
      KvWeb.gestured = true;
      // A looping sound asked for before the gesture (the title's) is heard from now on.
      var voice = KvWeb.voice;
      if (voice && voice.loop && !voice.source) KvWeb.attach(voice);
    },

    attach: function(voice) {
      var buffer = KvWeb.sounds[voice.id];
      var Ctor = window.AudioContext || window.webkitAudioContext;
      if (!KvWeb.gestured || !buffer || !Ctor) return;
      clearTimeout(KvWeb.idleTimer);
      if (!KvWeb.audio) KvWeb.audio = new Ctor();
      var audio = KvWeb.audio;
      if (audio.state !== 'running') {
        audio.resume().then(function() {
          if (KvWeb.voice === voice && !voice.source) KvWeb.attach(voice);
        }, function() {});
        return;
      }
      var source = audio.createBufferSource();
      source.buffer = buffer;
      source.loop = voice.loop;
      var gain = audio.createGain();
      source.connect(gain);
      gain.connect(audio.destination);
      source.onended = function() {
        if (KvWeb.voice === voice) KvWeb.voice = null;
        if (!KvWeb.voice) KvWeb.idleSoon();
      };
      source.start();
      voice.source = source;
      voice.gain = gain;
    },

    // Nothing plays: the context sleeps unless a sound starts within the moment.
    idleSoon: function() {
      clearTimeout(KvWeb.idleTimer);
      KvWeb.idleTimer = setTimeout(function() {
        var audio = KvWeb.audio;
        if (audio && audio.state === 'running' && !(KvWeb.voice && KvWeb.voice.source))
          audio.suspend().catch(function() {});
      }, KvWeb.idleMs);
    },

    // The sound bank, fetched once the title is on screen: DATA's own copy, read by the game
    // when the loop next runs. Play never waits for it.
    fetchSoundBank: function() {
      if (KvWeb.bankAsked) return;
      KvWeb.bankAsked = true;
      var url = Module.locateFile ? Module.locateFile('one.sf', '') : 'one.sf';
      Module.kvSounds = {state: 'loading', askedMs: performance.now()};
      fetch(url).then(function(response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.arrayBuffer();
      }).then(function(buffer) {
        FS.writeFile('/game/DATA/one.sf', new Uint8Array(buffer));
        Module.kvSounds.state = 'arrived';
        Module.kvSounds.bytes = buffer.byteLength;
        Module.kvSounds.arrivedMs = performance.now();
        _kv_web_sound_bank_arrived();
      }).catch(function(error) {
        Module.kvSounds.state = 'failed';
        console.warn('korvane2: the sounds could not be fetched (the game stays silent): ' + error);
      });
    },

    cut: function() {
      var voice = KvWeb.voice;
      KvWeb.voice = null;
      if (!voice || !voice.source) return;
      var now = KvWeb.audio.currentTime;
      voice.gain.gain.setValueAtTime(voice.gain.gain.value, now);
      voice.gain.gain.linearRampToValueAtTime(0, now + KvWeb.fadeSeconds);
      voice.source.onended = null;
      voice.source.stop(now + KvWeb.fadeSeconds);
      KvWeb.idleSoon();
    },

    // Fullscreen takes the picture with the touch controls around it.
    gameElement: function() {
      return document.getElementById('play') || document.getElementById('stage') || KvWeb.canvas;
    },

    scalingKey: 'korvane2.scaling',
  },

  kv_web_init__deps: ['$KvWeb', 'kv_web_wake'],
  kv_web_init: function(status) {
    if (KvWeb.canvas) return;
    // The game's status: the host keeps its newest text and a number that changes with it; the
    // text is read and parsed only when the page or a test asks, and again only once it changed.
    var statusVersion = 0;
    var statusValue = Module.kvStatus || {};
    Object.defineProperty(Module, 'kvStatus', {
      configurable: true,
      enumerable: true,
      get: function() {
        var version = HEAP32[status >> 2];
        if (version !== statusVersion) {
          statusVersion = version;
          statusValue = JSON.parse(UTF8ToString(HEAPU32[(status >> 2) + 1]));
        }
        return statusValue;
      },
    });
    // A new size of the window or fullscreen: the loop lays the picture out again once it runs,
    // after every handler of the event (the page's sizes the canvas) has run.
    var relayout = function() {
      KvWeb.relayout = true;
      _kv_web_wake();
    };
    window.addEventListener('resize', relayout);
    document.addEventListener('fullscreenchange', relayout);
    KvWeb.canvas = document.getElementById('screen');
    // Whatever else changes the canvas's box (the page's own layout) is heard too; the loop
    // never has to ask for the box's size, which would make the browser lay the page out.
    if (window.ResizeObserver) new ResizeObserver(relayout).observe(KvWeb.canvas);
    // Desynchronised: the browser shows each changed picture without first copying the whole
    // canvas for its compositor, which took most of the page's time while a game ran (the
    // stars change a little of the picture on every frame). The pixels are the same.
    KvWeb.context = KvWeb.canvas.getContext('2d', {alpha: false, desynchronized: true});
    ['keydown', 'mousedown', 'touchstart'].forEach(function(type) {
      window.addEventListener(type, KvWeb.gesture, true);
    });
    Module.kvToggleFullscreen = function() { _kv_web_toggle_fullscreen(); };
    // A level pack chosen with the page's picker or dropped on the picture: its bytes go to
    // the one place the game reads a chosen pack from, and the game is told.
    var playBytes = function(bytes) {
      try { FS.mkdir('/levels'); } catch (e) { /* made by an earlier choice */ }
      FS.writeFile('/levels/chosen.kvl', bytes);
      _kv_web_levels_chosen();
    };
    var playLevels = function(file) {
      if (!file) return;
      file.arrayBuffer().then(function(buffer) { playBytes(new Uint8Array(buffer)); });
    };
    // "Korvane2 Extra" comes with the page, beside DATA.
    var extra = document.getElementById('play-extra');
    if (extra) {
      extra.addEventListener('click', function() {
        extra.blur();
        playBytes(FS.readFile('/game/levels/extra.kvl'));
      });
    }
    Module.kvPlayLevels = playLevels;
    var picker = document.getElementById('levels-file');
    if (picker) {
      picker.addEventListener('change', function() {
        playLevels(picker.files[0]);
        picker.value = '';
        picker.blur();  // the keys belong to the game again
      });
    }
    var stage = document.getElementById('stage') || KvWeb.canvas;
    stage.addEventListener('dragover', function(event) { event.preventDefault(); });
    stage.addEventListener('drop', function(event) {
      event.preventDefault();
      if (event.dataTransfer && event.dataTransfer.files.length) playLevels(event.dataTransfer.files[0]);
    });
    Module.kvSounds = {state: 'waiting'};
    Module.kvFlushes = 0;
  },

  // The canvas's size on the page in the screen's own pixels: the picture is drawn for them, so
  // that the browser has nothing left to scale.
  kv_web_display_size__deps: ['$KvWeb'],
  kv_web_display_size: function(size) {
    var rect = KvWeb.canvas.getBoundingClientRect();
    var ratio = window.devicePixelRatio || 1;
    HEAP32[size >> 2] = Math.max(1, Math.round(rect.width * ratio));
    HEAP32[(size >> 2) + 1] = Math.max(1, Math.round(rect.height * ratio));
  },

  // The rectangle (x, y, w, h) of the host's width x height pixels into the canvas, which takes
  // that size first if it had another.
  kv_web_present__deps: ['$KvWeb'],
  kv_web_present: function(rgba, width, height, x, y, w, h) {
    var canvas = KvWeb.canvas;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    var image = KvWeb.image;
    // A view of the memory itself, made again when the memory has grown or the pixels moved.
    if (!image || image.width !== width || image.height !== height ||
        image.data.buffer !== HEAPU8.buffer || image.data.byteOffset !== rgba) {
      image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4),
                            width, height);
      KvWeb.image = image;
    }
    KvWeb.context.putImageData(image, 0, 0, x, y, w, h);
  },

  // Where the picture lies in the canvas, for the page's tests and measures.
  kv_web_publish_layout: function(left, top, width, height, whole) {
    Module.kvLayout = {left: left, top: top, width: width, height: height,
                       scaling: whole ? 'whole' : 'fill'};
  },

  kv_web_take_relayout__deps: ['$KvWeb'],
  kv_web_take_relayout: function() {
    var asked = KvWeb.relayout;
    KvWeb.relayout = false;
    return asked ? 1 : 0;
  },

  kv_web_scaling__deps: ['$KvWeb'],
  kv_web_scaling: function() {
    try {
      return localStorage.getItem(KvWeb.scalingKey) === 'whole' ? 1 : 0;
    } catch (e) {
      return 0;  // no local settings (a private window): the default
    }
  },

  kv_web_keep_scaling__deps: ['$KvWeb'],
  kv_web_keep_scaling: function(whole) {
    try {
      localStorage.setItem(KvWeb.scalingKey, whole ? 'whole' : 'fill');
    } catch (e) {}
  },

  // Sleeps up to the given time; an event of the page (kv_web_wake) ends the sleep early.
  kv_web_wait__deps: ['$KvWeb'],
  kv_web_wait: function(milliseconds) {
    Asyncify.handleSleep(function(wakeUp) {
      var done = false;
      var timer = 0;
      var finish = function() {
        if (done) return;
        done = true;
        clearTimeout(timer);
        if (KvWeb.waker === finish) KvWeb.waker = null;
        wakeUp();
      };
      timer = setTimeout(finish, milliseconds);
      KvWeb.waker = finish;
    });
  },

  kv_web_wake__deps: ['$KvWeb'],
  kv_web_wake: function() {
    var waker = KvWeb.waker;
    if (!waker) return;
    KvWeb.waker = null;
    // Not from inside the event's own call into the game: once it has returned.
    Promise.resolve().then(waker);
  },

  // Until the browser has shown the canvas (its next refresh); a hidden page shows nothing,
  // so a tenth of a second ends the wait there.
  kv_web_wait_refresh: function() {
    Asyncify.handleSleep(function(wakeUp) {
      var done = false;
      var finish = function() {
        if (done) return;
        done = true;
        wakeUp();
      };
      requestAnimationFrame(finish);
      setTimeout(finish, 100);
    });
  },

  // The canvas pixel under a point of the page; the host maps it into the picture.
  kv_web_game_point__deps: ['$KvWeb'],
  kv_web_game_point: function(clientX, clientY, point) {
    var rect = KvWeb.canvas.getBoundingClientRect();
    var x = rect.width > 0 ? Math.floor((clientX - rect.left) * KvWeb.canvas.width / rect.width) : 0;
    var y = rect.height > 0 ? Math.floor((clientY - rect.top) * KvWeb.canvas.height / rect.height) : 0;
    HEAP32[point >> 2] = x;
    HEAP32[(point >> 2) + 1] = y;
  },

  kv_web_toggle_fullscreen__deps: ['$KvWeb'],
  kv_web_toggle_fullscreen: function() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(function() {});
      return;
    }
    var element = KvWeb.gameElement();
    if (element.requestFullscreen) element.requestFullscreen().catch(function() {});
  },

  kv_web_leave_fullscreen: function() {
    if (document.fullscreenElement) document.exitFullscreen().catch(function() {});
  },

  // A sound as the bank holds it for the page (Ogg Opus), decoded by the browser in the
  // background; a sound not decoded (yet) is a silent slot.
  kv_web_sound_prepare__deps: ['$KvWeb'],
  kv_web_sound_prepare: function(id, image, length) {
    var Offline = window.OfflineAudioContext || window.webkitOfflineAudioContext;
    if (!Offline) return;
    if (!KvWeb.decoder) KvWeb.decoder = new Offline(1, 1, 48000);
    var generation = KvWeb.generation;
    var sounds = Module.kvSounds;
    sounds.pending = (sounds.pending || 0) + 1;
    var settled = function() {
      if (--sounds.pending === 0) sounds.decodedMs = performance.now();
    };
    KvWeb.decoder.decodeAudioData(HEAPU8.slice(image, image + length).buffer, function(buffer) {
      if (generation === KvWeb.generation) KvWeb.sounds[id] = buffer;
      sounds.decoded = (sounds.decoded || 0) + 1;
      settled();
    }, function() {
      settled();
    });
  },

  kv_web_sound_forget__deps: ['$KvWeb'],
  kv_web_sound_forget: function() {
    KvWeb.cut();
    KvWeb.sounds = [];
    KvWeb.generation++;
  },

  // Starting a sound replaces whatever the voice played. Whether it still plays is told by the
  // page's clock, with or without a running audio context, so the game declines alike.
  kv_web_sound_start__deps: ['$KvWeb'],
  kv_web_sound_start: function(id, loop) {
    KvWeb.cut();
    var buffer = KvWeb.sounds[id];
    if (!buffer) return;
    KvWeb.voice = {id: id, loop: loop !== 0, startedMs: performance.now(),
                   durationMs: buffer.duration * 1000, source: null, gain: null};
    KvWeb.attach(KvWeb.voice);
  },

  kv_web_sound_stop__deps: ['$KvWeb'],
  kv_web_sound_stop: function() { KvWeb.cut(); },

  kv_web_sound_playing__deps: ['$KvWeb'],
  kv_web_sound_playing: function() {
    var voice = KvWeb.voice;
    if (!voice) return 0;
    if (voice.loop || performance.now() - voice.startedMs < voice.durationMs) return 1;
    KvWeb.voice = null;
    return 0;
  },

  // Mounts the folder kept in IndexedDB and fills it from there; the game waits for it.
  kv_web_save_restore: function(folder) {
    var path = UTF8ToString(folder);
    Asyncify.handleSleep(function(wakeUp) {
      try {
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
      } catch (e) {
        console.warn('korvane2: no saved folder: ' + e);
        wakeUp();
        return;
      }
      FS.syncfs(true, function(error) {
        if (error) console.warn('korvane2: the saved folder could not be read: ' + error);
        wakeUp();
      });
    });
  },

  // Writes the folder out to IndexedDB; saves that come while a write is under way are
  // written by one more round after it.
  kv_web_save_flush__deps: ['$KvWeb'],
  kv_web_save_flush: function() {
    if (KvWeb.flushing) {
      KvWeb.flushAgain = true;
      return;
    }
    KvWeb.flushing = true;
    var round = function() {
      KvWeb.flushAgain = false;
      FS.syncfs(false, function(error) {
        if (error) console.warn('korvane2: the best players could not be kept: ' + error);
        if (KvWeb.flushAgain) {
          round();
          return;
        }
        KvWeb.flushing = false;
        Module.kvFlushes++;
      });
    };
    round();
  },

  kv_web_fact_text: function(which, buffer, size) {
    var text = '';
    if (which === 0) text = navigator.platform || '';
    if (which === 1) text = navigator.language || '';
    if (which === 2) text = location.origin + location.pathname;
    return stringToUTF8(text, buffer, size);
  },

  kv_web_cores: function() { return navigator.hardwareConcurrency || 0; },

  kv_web_set_phase: function(phase) {
    document.body.dataset.phase = UTF8ToString(phase);
  },

  // The first picture is in the canvas: the title is up.
  kv_web_first_picture__deps: ['$KvWeb'],
  kv_web_first_picture: function() {
    if (Module.kvTitleMs) return;
    Module.kvTitleMs = performance.now();
    if (Module.kvOnTitle) Module.kvOnTitle();
    // Once the browser has shown the title (a hidden page shows nothing: soon anyway).
    requestAnimationFrame(function() { setTimeout(KvWeb.fetchSoundBank, 0); });
    setTimeout(KvWeb.fetchSoundBank, 500);
  },

  // Each frame's own work in ms (waits left out) and the game's state when it began, kept only
  // while a measure asks for them by setting Module.kvFrameCosts and Module.kvFrameStates to
  // arrays: reading the state costs the page a parse of the status on every frame.
  kv_web_frame_cost: function(milliseconds) {
    var costs = Module.kvFrameCosts;
    var states = Module.kvFrameStates;
    if (!costs || !states) return;
    costs.push(milliseconds);
    states.push(Module.kvStatus.gameState);
    if (costs.length > 4000) {
      costs.splice(0, costs.length - 4000);
      states.splice(0, states.length - 4000);
    }
  },
});

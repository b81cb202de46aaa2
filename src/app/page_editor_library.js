// The page's side of the level editor: the buttons that open and leave it, the pack's download,
// the share link that carries the pack in the address's fragment (deflated, base64url), and a
// link's pack played once the game's own strict reader has taken it.
mergeInto(LibraryManager.library, {
  $KvPage: {
    // A link longer than this is refused unread; the pack it unpacks to may not pass the
    // reader's own bound (a megabyte) either.
    maxLinkChars: 200000,
    maxPackBytes: 1 << 20,
    linkKey: 'pack=',

    note: function(id, text) {
      var element = document.getElementById(id);
      if (element) {
        element.textContent = text;
        element.hidden = !text;
      }
    },

    base64url: function(bytes) {
      var text = '';
      for (var i = 0; i < bytes.length; i += 0x8000)
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
    },

    // Throws with the reason when the text is no base64url.
    unbase64url: function(text) {
      if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1)
        throw new Error('the link is damaged (it holds characters a pack link never has)');
      var binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
      var bytes = new Uint8Array(binary.length);
      for (var i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
      return bytes;
    },

    // All of a stream's bytes, but never more than `limit`: a small link could unpack to a
    // great deal.
    readBounded: function(stream, limit, tooLarge) {
      var reader = stream.getReader();
      var chunks = [];
      var total = 0;
      var pump = function() {
        return reader.read().then(function(chunk) {
          if (chunk.done) {
            var bytes = new Uint8Array(total);
            var at = 0;
            chunks.forEach(function(part) {
              bytes.set(part, at);
              at += part.length;
            });
            return bytes;
          }
          total += chunk.value.length;
          if (total > limit) {
            reader.cancel().catch(function() {});
            throw new Error(tooLarge);
          }
          chunks.push(chunk.value);
          return pump();
        });
      };
      return pump();
    },

    deflate: function(bytes) {
      var stream = new Blob([bytes]).stream().pipeThrough(new CompressionStream('deflate-raw'));
      return KvPage.readBounded(stream, Infinity, '');
    },

    inflate: function(bytes) {
      var stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
      return KvPage.readBounded(stream, KvPage.maxPackBytes,
                                'the link unpacks to more than a pack may hold (1 MB)')
          .catch(function(error) {
            if (/more than a pack/.test(error.message)) throw error;
            throw new Error('the link is damaged (its compressed pack is broken)');
          });
    },

    // The game's levels slot, as the page's picker fills it.
    hand: function(bytes) {
      FS.writeFile('/levels/chosen.kvl', bytes);
      _kv_web_levels_chosen();
    },

    // The pack being edited, or the kept one, as the game writes it; throws with the reason
    // when there is none or the reader would refuse it.
    handedBytes: function() {
      var problem = UTF8ToString(_kv_page_hand_pack());
      if (problem) throw new Error(problem);
      return FS.readFile('/levels/handed.kvl');
    },

    download: function() {
      try {
        var bytes = KvPage.handedBytes();
        var url = URL.createObjectURL(new Blob([bytes], {type: 'text/plain'}));
        var link = document.createElement('a');
        link.href = url;
        link.download = 'levels.kvl';
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function() { URL.revokeObjectURL(url); }, 10000);
        KvPage.note('pack-note', '');
      } catch (error) {
        KvPage.note('pack-note', 'No download: ' + error.message);
      }
    },

    share: function() {
      var bytes;
      try {
        bytes = KvPage.handedBytes();
      } catch (error) {
        KvPage.note('pack-note', 'No link: ' + error.message);
        return Promise.resolve(null);
      }
      return KvPage.deflate(bytes).then(function(packed) {
        var link = location.origin + location.pathname + '#' + KvPage.linkKey +
                   KvPage.base64url(packed);
        Module.kvShareLink = link;
        var field = document.getElementById('share-link');
        if (field) {
          field.value = link;
          field.hidden = false;
        }
        var copied = navigator.clipboard ? navigator.clipboard.writeText(link)
                                         : Promise.reject(new Error('no clipboard'));
        return copied.then(function() {
          KvPage.note('pack-note', 'The link to your levels is copied: whoever opens it plays them.');
        }, function() {
          KvPage.note('pack-note', 'The link to your levels is below: whoever opens it plays them.');
        }).then(function() { return link; });
      });
    },

    // A pack link in the address: unpacked, judged by the game's reader and played, or the
    // reason it cannot be, on the page.
    playLink: function() {
      var hash = location.hash.replace(/^#/, '');
      if (hash.indexOf(KvPage.linkKey) !== 0) return;
      var text = hash.slice(KvPage.linkKey.length);
      Module.kvLink = {state: 'reading'};
      var refuse = function(reason) {
        Module.kvLink = {state: 'refused', reason: reason};
        KvPage.note('link-note', 'This link\u2019s levels cannot be played: ' + reason + '.');
      };
      if (text.length > KvPage.maxLinkChars) {
        refuse('the link is longer than a pack link may be');
        return;
      }
      var packed;
      try {
        packed = KvPage.unbase64url(text);
      } catch (error) {
        refuse(error.message);
        return;
      }
      KvPage.inflate(packed).then(function(bytes) {
        try { FS.mkdir('/levels'); } catch (e) { /* there already */ }
        FS.writeFile('/levels/handed.kvl', bytes);
        var problem = UTF8ToString(_kv_page_judge_handed_pack());
        if (problem) {
          refuse('the pack in it is not one the game reads (' + problem + ')');
          return;
        }
        Module.kvLink = {state: 'playing', bytes: bytes.length};
        // The editor has the canvas: the game comes back for the link's levels.
        if (Module.kvEditing) {
          KvPage.pendingLink = bytes;
          _kv_page_switch_program();
        } else {
          KvPage.hand(bytes);
        }
        KvPage.note('link-note', 'Playing the levels from the link: start them from the menu.');
      }, function(error) {
        refuse(error.message);
      });
    },
  },

  // The level checker's worker, made at the first check: the solver's own program, apart from
  // the page's. A check started while another still searches ends that search (its worker
  // goes, a new one comes): only the last check's verdict is wanted.
  kv_page_check_start__deps: ['$KvPage', 'kv_web_wake'],
  kv_page_check_start: function(packText, id) {
    var text = UTF8ToString(packText);
    if (KvPage.checker && Module.kvCheck && Module.kvCheck.state === 'running') {
      KvPage.checker.terminate();
      KvPage.checker = null;
    }
    if (!KvPage.checker) {
      var url = Module.locateFile ? Module.locateFile('korvane2-check.js', '') : 'korvane2-check.js';
      KvPage.checker = new Worker(url);
      KvPage.checker.onmessage = function(event) {
        var answer = event.data || {};
        if (!Module.kvCheck || answer.id !== Module.kvCheck.id) return;
        Module.kvCheck.state = 'done';
        Module.kvCheck.doneMs = performance.now();
        Module.kvCheck.verdict = String(answer.verdict);
        _kv_web_wake();
      };
      KvPage.checker.onerror = function(event) {
        event.preventDefault();
        if (!Module.kvCheck || Module.kvCheck.state !== 'running') return;
        Module.kvCheck.state = 'done';
        Module.kvCheck.verdict = 'refused the checker stopped: ' + (event.message || 'no reason');
        _kv_web_wake();
      };
    }
    Module.kvCheck = {id: id, state: 'running', startedMs: performance.now()};
    KvPage.checker.postMessage({id: id, text: text});
  },

  kv_page_check_length: function(id) {
    var check = Module.kvCheck;
    if (!check || check.id !== id || check.state !== 'done') return -1;
    return lengthBytesUTF8(check.verdict);
  },

  kv_page_check_copy: function(id, buffer, size) {
    var check = Module.kvCheck;
    if (check && check.id === id && check.state === 'done') stringToUTF8(check.verdict, buffer, size);
  },

  kv_page_editor_init__deps: ['$KvPage'],
  kv_page_editor_init: function() {
    Module.kvEditor = {
      toggle: function() { _kv_page_switch_program(); },
      download: KvPage.download,
      share: KvPage.share,
    };
    window.addEventListener('hashchange', KvPage.playLink);
    KvPage.playLink();
  },

  kv_page_editor_opened__deps: ['$KvPage'],
  kv_page_editor_opened: function(opened) {
    document.body.classList.toggle('editing', opened !== 0);
    // The touch controls gain or lose the editor's buttons: the picture takes the room left.
    window.dispatchEvent(new Event('resize'));
    // The button that opened it lies below the picture: the picture comes into view.
    var stage = document.getElementById('stage');
    if (opened && stage && stage.scrollIntoView) stage.scrollIntoView({block: 'nearest'});
    Module.kvEditing = opened !== 0;
    if (!opened && KvPage.pendingLink) {
      KvPage.hand(KvPage.pendingLink);  // the game that starts next plays it
      KvPage.pendingLink = null;
    }
  },

  kv_page_editor_notice__deps: ['$KvPage'],
  kv_page_editor_notice: function(text) {
    KvPage.note('editor-note', UTF8ToString(text));
  },
});

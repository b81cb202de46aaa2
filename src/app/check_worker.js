// The level checker's side of the worker: each message from the page is a pack's text and a
// number; the answer is that number with the verdict line (or the reason the pack was refused).
// Messages that come while the program is still loading wait for it. (Before the program: its
// start calls onRuntimeInitialized.)
var kvCheckQueue = [];
var kvCheckReady = false;

function kvCheckAnswer(message) {
  var answer;
  try {
    FS.mkdirTree('/check/game/DATA');
    FS.writeFile('/check/pack.kvl', message.text);
    answer = UTF8ToString(_kv_check_pack());
  } catch (error) {
    answer = 'refused ' + error;
  }
  postMessage({id: message.id, verdict: answer});
}

Module.onRuntimeInitialized = function() {
  kvCheckReady = true;
  kvCheckQueue.splice(0).forEach(kvCheckAnswer);
};

self.onmessage = function(event) {
  var message = event.data || {};
  if (typeof message.text !== 'string' || typeof message.id !== 'number') return;
  if (kvCheckReady) kvCheckAnswer(message);
  else kvCheckQueue.push(message);
};

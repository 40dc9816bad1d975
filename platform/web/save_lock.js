// One tab at a time plays with the save: the page takes a Web Lock named for the save file
// and holds it as long as the page lives, and the game's program runs only once the lock
// is held. A second tab says that the game is open in another tab, and starts by itself
// once that tab has closed (the browser lets its lock go then), reading the save as the
// first tab left it. So no tab ever reads or writes the save without the lock.
//
// Loaded in the page's head, after its Module settings and before vaskkeno.js: the lock
// is asked for at once, so that the browser grants it while the script and the wasm still
// load and compile; a run dependency of its own holds the program back only if it is not
// granted by the time the program could run.
(function () {
  'use strict';
  var LockName = 'vaskkeno/KENOPLYR.DTR';
  var Dependency = 'vaskkeno-save-lock';
  var Waiting = 'VASK KENO is open in another tab; it starts here when that tab is closed.';

  function showWaiting(shown) {
    window.vaskkenoWaiting = shown;
    // Asked for from the page's head, the answer may come before the body is read.
    if (!document.body) {
      document.addEventListener('DOMContentLoaded', function () {
        showWaiting(window.vaskkenoWaiting);
      });
      return;
    }
    var note = document.getElementById('waiting');
    if (!note && shown) {
      note = document.createElement('div');
      note.id = 'waiting';
      note.setAttribute('role', 'status');
      note.style.cssText =
        'position: fixed; left: 0; right: 0; top: 0; padding: 0.5em; text-align: center; ' +
        'font: 16px sans-serif; color: #fff; background: #008;';
      note.textContent = Waiting;
      document.body.appendChild(note);
    }
    if (note) note.style.display = shown ? 'block' : 'none';
  }

  // Called when the lock is held: the program may run. The returned promise never
  // settles, so the lock is held until the page goes.
  var held = false;
  var started = null;
  function hold() {
    held = true;
    showWaiting(false);
    if (started) started();
    return new Promise(function () {});
  }

  // The lock at once, or the note and a wait for it.
  function askForTheSave() {
    navigator.locks.request(LockName, { ifAvailable: true }, function (lock) {
      if (lock) return hold();
      showWaiting(true);
      return navigator.locks.request(LockName, hold);
    });
  }

  // Before the program's run: nothing when the lock is already held, else a wait for it.
  function waitForTheSave() {
    if (held) return;
    Module.addRunDependency(Dependency);
    started = function () {
      Module.removeRunDependency(Dependency);
    };
  }

  window.vaskkenoWaiting = false;
  // A browser without Web Locks has no other tab to keep out this way; the game starts.
  if (!navigator.locks) return;
  askForTheSave();
  Module.preRun = [].concat(Module.preRun || [], [waitForTheSave]);
})();

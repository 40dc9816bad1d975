// The page on a phone: the picture fitted to any screen, touch as a mouse, a text field
// for the on-screen keyboard, fullscreen on request, the screen reader's live region.
mergeInto(LibraryManager.library, {
  $VkPhone: {
    // How long a finger must rest for a right click, and how far it may stray meanwhile.
    longPressMilliseconds: 500,
    longPressSlackPixels: 12,
    // A whole multiple of device pixels per screen pixel is kept, crisp, when it is at
    // most this much smaller than the largest picture that fits, or when it is twice the
    // picture's own size or more, where a player loses nothing by it.
    wholeMultipleLoss: 1 / 20,
    // What the text field holds between keys, so that an on-screen keyboard's Backspace
    // always has something to delete and shows up as an edit.
    sentinel: '  ',
    keyWait: 0,
    keyWaitRow: 0,
    press: null,
    swallowedButton: false,
    enterTakenAt: -1,
    composing: false,
    hintShown: false,
    fittedRatio: 0,

    element: function(id) {
      return document.getElementById(id);
    },

    // The largest 4:3 picture inside `width` x `height` CSS pixels at `ratio` device
    // pixels to a CSS pixel: { width, height, whole }, in CSS pixels.
    pictureSize: function(width, height, ratio) {
      var largest = Math.min(width * ratio / 640, height * ratio / 480);
      var whole = Math.floor(largest);
      if (whole >= 1 && (whole >= largest * (1 - VkPhone.wholeMultipleLoss) || whole / ratio >= 2)) {
        return { width: 640 * whole / ratio, height: 480 * whole / ratio, whole: true };
      }
      var deviceWidth = Math.floor(Math.min(width * ratio, height * ratio * 4 / 3));
      return { width: deviceWidth / ratio, height: Math.floor(deviceWidth * 3 / 4) / ratio, whole: false };
    },

    // The safe-area insets (a notch, rounded corners), as the page's probe element has
    // them for padding.
    insets: function() {
      var probe = VkPhone.element('safe-area');
      if (!probe) return { top: 0, right: 0, bottom: 0, left: 0 };
      var style = getComputedStyle(probe);
      return { top: parseFloat(style.paddingTop) || 0, right: parseFloat(style.paddingRight) || 0,
               bottom: parseFloat(style.paddingBottom) || 0, left: parseFloat(style.paddingLeft) || 0 };
    },

    // Sizes and places the canvas in the middle of the visible part of the page; smooth
    // scaling only where the size is not a whole multiple.
    fit: function() {
      var canvas = VkWeb.canvas();
      var ratio = window.devicePixelRatio || 1;
      VkPhone.fittedRatio = ratio;
      var view = window.visualViewport;
      var left = view ? view.offsetLeft : 0, top = view ? view.offsetTop : 0;
      var width = view ? view.width : window.innerWidth, height = view ? view.height : window.innerHeight;
      var insets = VkPhone.insets();
      left += insets.left;
      top += insets.top;
      width = Math.max(1, width - insets.left - insets.right);
      height = Math.max(1, height - insets.top - insets.bottom);
      var size = VkPhone.pictureSize(width, height, ratio);
      canvas.style.width = size.width + 'px';
      canvas.style.height = size.height + 'px';
      canvas.style.left = (left + (width - size.width) / 2) + 'px';
      canvas.style.top = (top + (height - size.height) / 2) + 'px';
      canvas.classList.toggle('smooth', !size.whole);
      VkPhone.placeField();
      VkPhone.hintAtTurning(width, height);
    },

    // In portrait on a narrow screen the picture gets the width alone: a hint, which
    // goes by itself, suggests turning the phone, once a visit.
    hintAtTurning: function(width, height) {
      var hint = VkPhone.element('turn-hint');
      if (!hint || VkPhone.hintShown || !(height > width && width < 640)) return;
      VkPhone.hintShown = true;
      hint.textContent = hint.getAttribute('data-text');
      hint.classList.add('shown');
      setTimeout(function() { hint.classList.remove('shown'); }, 4000);
    },

    // A new pixel ratio (a zoom, the window moved to another monitor) resizes nothing in
    // CSS pixels, so no resize event tells of it; the canvas's size in device pixels does.
    watchPixelRatio: function() {
      if (!window.ResizeObserver) return;
      var observer = new ResizeObserver(function() {
        if ((window.devicePixelRatio || 1) !== VkPhone.fittedRatio) VkWeb.fitCanvas();
      });
      try {
        observer.observe(VkWeb.canvas(), { box: 'device-pixel-content-box' });
      } catch (e) {
        observer.observe(VkWeb.canvas());
      }
    },

    // Screen pixel under a point of the page; may lie off the screen.
    pointAt: function(clientX, clientY) {
      return VkWeb.screenPoint({ clientX: clientX, clientY: clientY });
    },

    click: function(bit, p) {
      _vk_web_button(bit, 1, p[0], p[1]);
      _vk_web_button(bit, 0, p[0], p[1]);
      VkWeb.wake(false);
    },

    // A tap or a click on the picture while the program waits for keys alone: any key
    // goes on as Enter would; a key that matters calls the keyboard up. True when the
    // click was taken so.
    keyWaitTap: function() {
      if (VkPhone.keyWait === 1) {
        VkWeb.sendKey('Enter', 'Enter', 0);
        return true;
      }
      if (VkPhone.keyWait === 2) {
        VkPhone.focusField();
        return true;
      }
      return false;
    },

    // The mouse's side of keyWaitTap: the press does it, its release goes with it.
    clickDuringKeyWait: function(down) {
      if (down) {
        VkPhone.swallowedButton = VkPhone.keyWaitTap();
        return VkPhone.swallowedButton;
      }
      var swallowed = VkPhone.swallowedButton;
      VkPhone.swallowedButton = false;
      return swallowed;
    },

    touchPoint: function(event) {
      var touch = event.changedTouches[0];
      return { id: touch.identifier, x: touch.clientX, y: touch.clientY };
    },

    // One finger is the mouse: it moves the pointer, a tap is a left click where it was
    // lifted, a rest of longPressMilliseconds a right click where it rests.
    listenToTouch: function() {
      VkWeb.pictureElements().forEach(VkPhone.listenToTouchOn);
    },

    // A touch starts on the canvas, or on the element laid over it, and all its events
    // go there.
    listenToTouchOn: function(element) {
      element.addEventListener('touchstart', function(event) {
        event.preventDefault();
        VkWeb.startAudio();
        if (VkPhone.press) return;
        var touch = VkPhone.touchPoint(event);
        var p = VkPhone.pointAt(touch.x, touch.y);
        VkWeb.pointerOver(VkWeb.canvas(), p[0], p[1], true);
        VkPhone.press = { id: touch.id, x: touch.x, y: touch.y, long: false, timer: 0 };
        var press = VkPhone.press;
        press.timer = setTimeout(function() {
          press.long = true;
          if (VkPhone.keyWaitTap()) return;
          VkPhone.click(2, VkPhone.pointAt(press.x, press.y));
        }, VkPhone.longPressMilliseconds);
        VkWeb.wake(false);
      }, { passive: false });
      element.addEventListener('touchmove', function(event) {
        event.preventDefault();
        var press = VkPhone.press;
        if (!press) return;
        for (var i = 0; i < event.changedTouches.length; ++i) {
          var touch = event.changedTouches[i];
          if (touch.identifier !== press.id) continue;
          if (Math.abs(touch.clientX - press.x) > VkPhone.longPressSlackPixels ||
              Math.abs(touch.clientY - press.y) > VkPhone.longPressSlackPixels) {
            clearTimeout(press.timer);
          }
          press.x = touch.clientX;
          press.y = touch.clientY;
          var p = VkPhone.pointAt(press.x, press.y);
          VkWeb.pointerMoved(p[0], p[1], true);
        }
      }, { passive: false });
      var lifted = function(cancelled) {
        return function(event) {
          event.preventDefault();
          var press = VkPhone.press;
          if (!press) return;
          for (var i = 0; i < event.changedTouches.length; ++i) {
            if (event.changedTouches[i].identifier !== press.id) continue;
            clearTimeout(press.timer);
            VkPhone.press = null;
            if (!cancelled && !press.long) {
              // Phones that let sound out only from the end of a touch get it here.
              VkWeb.startAudio();
              if (!VkPhone.keyWaitTap()) {
                VkPhone.click(1, VkPhone.pointAt(event.changedTouches[i].clientX, event.changedTouches[i].clientY));
              }
            }
            // No finger, no arrow: it would stand over a number where the finger left it.
            VkWeb.pointerOver(null, 0, 0);
            VkWeb.wake(false);
            return;
          }
        };
      };
      element.addEventListener('touchend', lifted(false), { passive: false });
      element.addEventListener('touchcancel', lifted(true), { passive: false });
    },

    // The text field lies over the prompt's text row, as wide as the picture, so that
    // the browser keeps that row in sight above its keyboard.
    placeField: function() {
      var field = VkPhone.element('typing');
      if (!field) return;
      if (VkPhone.keyWait !== 2) {
        field.style.display = 'none';
        return;
      }
      var rect = VkWeb.canvas().getBoundingClientRect();
      var rowHeight = rect.height / 30;
      field.style.display = 'block';
      field.style.left = rect.left + 'px';
      field.style.top = (rect.top + (VkPhone.keyWaitRow - 1) * rowHeight) + 'px';
      field.style.width = rect.width + 'px';
      field.style.height = Math.max(rowHeight, 16) + 'px';
    },

    focusField: function() {
      var field = VkPhone.element('typing');
      if (!field) return;
      VkPhone.placeField();
      field.value = VkPhone.sentinel;
      field.focus({ preventScroll: true });
      field.setSelectionRange(field.value.length, field.value.length);
    },

    // The program began or ended a wait for keys alone (web_bridge.h).
    setKeyWait: function(kind, row) {
      var before = VkPhone.keyWait;
      VkPhone.keyWait = kind;
      VkPhone.keyWaitRow = row;
      if (kind === 2) {
        VkPhone.focusField();
      } else if (before === 2) {
        var field = VkPhone.element('typing');
        if (field && document.activeElement === field) {
          field.blur();
          VkWeb.canvas().focus({ preventScroll: true });
        }
        VkPhone.placeField();
      }
    },

    // What an on-screen keyboard types arrives as edits of the field, not as keys: each
    // character typed goes to the program as its key, a deletion as Backspace.
    listenToField: function() {
      var field = VkPhone.element('typing');
      if (!field) return;
      // A keyboard that composes a word (suggestions, gestures) owns the field's text
      // until it commits: the word goes to the program then, as its keys.
      field.addEventListener('compositionstart', function() { VkPhone.composing = true; });
      field.addEventListener('compositionend', function() {
        VkPhone.composing = false;
        VkPhone.takeTyped(field);
      });
      field.addEventListener('input', function(event) {
        if (event.isComposing || VkPhone.composing) return;
        VkPhone.takeTyped(field);
      });
      field.addEventListener('keydown', function(event) {
        if (event.key === 'Enter') VkPhone.enterTakenAt = performance.now();
      });
      // A keyboard's "Done" or "Go" that sends no Enter key submits the form instead.
      field.form.addEventListener('submit', function(event) {
        event.preventDefault();
        if (performance.now() - VkPhone.enterTakenAt > 100) VkWeb.sendKey('Enter', 'Enter', 0);
      });
    },

    // The field's text past the sentinel, each character as its key; a sentinel cut
    // short, a Backspace.
    takeTyped: function(field) {
      var text = field.value;
      var sentinel = VkPhone.sentinel;
      if (text.length < sentinel.length) {
        VkWeb.sendKey('Backspace', 'Backspace', 0);
      } else {
        var typed = text.indexOf(sentinel) === 0 ? text.slice(sentinel.length) : text.trim();
        // By characters, not UTF-16 units: a character beyond the first plane (an emoji)
        // is one key, never two halves.
        Array.from(typed).forEach(function(character) { VkWeb.sendKey(character, '', 0); });
      }
      field.value = sentinel;
      field.setSelectionRange(sentinel.length, sentinel.length);
    },

    toggleFullscreen: function() {
      var page = document.documentElement;
      if (document.fullscreenElement) {
        if (document.exitFullscreen) document.exitFullscreen().catch(function() {});
      } else if (page.requestFullscreen) {
        page.requestFullscreen().catch(function() {});
      }
    },

    // Alt+Enter, the desktop's own switch, works here too; F11 stays the browser's.
    fullscreenKey: function(event) {
      if (event.key !== 'Enter' || !event.altKey || event.ctrlKey || event.metaKey) return false;
      event.preventDefault();
      VkPhone.toggleFullscreen();
      return true;
    },

    announce: function(line) {
      var region = VkPhone.element('announcer');
      if (!region) return;
      var item = document.createElement('p');
      item.textContent = line;
      region.appendChild(item);
      // Only the latest lines are kept: the region is read as it changes, not browsed.
      while (region.childNodes.length > 50) region.removeChild(region.firstChild);
    },

    listen: function() {
      VkPhone.listenToTouch();
      VkPhone.listenToField();
      if (window.visualViewport) {
        window.visualViewport.addEventListener('resize', VkWeb.fitCanvas);
        window.visualViewport.addEventListener('scroll', VkWeb.fitCanvas);
      }
      window.addEventListener('orientationchange', VkWeb.fitCanvas);
      VkPhone.watchPixelRatio();
      var control = VkPhone.element('fullscreen');
      if (control && document.fullscreenEnabled) {
        control.hidden = false;
        control.addEventListener('click', function() {
          VkWeb.startAudio();
          VkPhone.toggleFullscreen();
        });
      }
    },
  },

  // What the program waits for (web_bridge.h): any key (1) takes a tap as a key, an
  // answer (2) or a line (3) needs the keyboard; anything else takes taps as clicks.
  vk_web_awaiting__deps: ['$VkPhone'],
  vk_web_awaiting: function(kind, row) {
    VkPhone.setKeyWait(kind === 1 ? 1 : kind === 2 || kind === 3 ? 2 : 0, row);
  },

  vk_web_announce__deps: ['$VkPhone'],
  vk_web_announce: function(line) {
    VkPhone.announce(UTF8ToString(line));
  },
});

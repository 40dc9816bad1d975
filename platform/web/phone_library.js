// The page on a phone: the picture fitted to any screen beside the page's controls, touch
// as a mouse with a loupe over the board, a text field for the on-screen keyboard,
// fullscreen on request, the screen reader's live region.
mergeInto(LibraryManager.library, {
  $VkPhone: {
    // How long a finger must rest for a right click, and how far it may stray meanwhile.
    longPressMilliseconds: 500,
    longPressSlackPixels: 12,
    // Where the board's click cells and the switches stand, in screen pixels, as the
    // program hands them over at its start (vk_web_layout, from the game's own layout):
    // the board and the switch panel with their edges included; the switches' bands, each
    // answering strictly between its low and high y, and the x of their column's middle.
    layout: null,
    // The loupe's cells are at least this many CSS pixels, and a quarter larger than the
    // picture's; it shows three by three of them, this far from the finger.
    loupeCellPixels: 48,
    loupeCells: 3,
    loupeFingerGap: 40,
    awaitedKind: -1,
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

    element: function (id) {
      return document.getElementById(id);
    },

    // The largest 4:3 picture inside `width` x `height` CSS pixels at `ratio` device
    // pixels to a CSS pixel: { width, height, whole }, in CSS pixels.
    pictureSize: function (width, height, ratio) {
      var screen = VkWeb.screenSize();
      var largest = Math.min((width * ratio) / screen.width, (height * ratio) / screen.height);
      var whole = Math.floor(largest);
      if (whole >= 1 && (whole >= largest * (1 - VkPhone.wholeMultipleLoss) || whole / ratio >= 2)) {
        return {
          width: (screen.width * whole) / ratio,
          height: (screen.height * whole) / ratio,
          whole: true,
        };
      }
      var deviceWidth = Math.floor(Math.min(width * ratio, (height * ratio * screen.width) / screen.height));
      var deviceHeight = Math.floor((deviceWidth * screen.height) / screen.width);
      return { width: deviceWidth / ratio, height: deviceHeight / ratio, whole: false };
    },

    // The safe-area insets (a notch, rounded corners), as the page's probe element has
    // them for padding.
    insets: function () {
      var probe = VkPhone.element('safe-area');
      if (!probe) return { top: 0, right: 0, bottom: 0, left: 0 };
      var style = getComputedStyle(probe);
      return {
        top: parseFloat(style.paddingTop) || 0,
        right: parseFloat(style.paddingRight) || 0,
        bottom: parseFloat(style.paddingBottom) || 0,
        left: parseFloat(style.paddingLeft) || 0,
      };
    },

    // Sizes and places the canvas in the visible part of the page, and the page's panel in
    // the space beside or under it, whichever leaves the larger picture: beside it, the
    // picture stays in the middle where the panel fits in the margin; under it (held
    // upright), the picture stands at the top. Smooth scaling only where the size is not a
    // whole multiple. Zoomed in by a pinch, the page stays as it was laid out, and the
    // browser magnifies it.
    fit: function () {
      var canvas = VkWeb.canvas();
      var ratio = window.devicePixelRatio || 1;
      var view = window.visualViewport;
      if (view && view.scale > 1.01) return;
      VkPhone.fittedRatio = ratio;
      var left = view ? view.offsetLeft : 0,
        top = view ? view.offsetTop : 0;
      var width = view ? view.width : window.innerWidth,
        height = view ? view.height : window.innerHeight;
      var insets = VkPhone.insets();
      left += insets.left;
      top += insets.top;
      width = Math.max(1, width - insets.left - insets.right);
      height = Math.max(1, height - insets.top - insets.bottom);
      var wanted = VkPage.panelWanted(width, height);
      var beside = VkPhone.pictureSize(Math.max(1, width - wanted.beside), height, ratio);
      var below = VkPhone.pictureSize(width, Math.max(1, height - wanted.below), ratio);
      var underIt = below.width > beside.width || (below.width === beside.width && height > width);
      var size = underIt ? below : beside;
      var x = (width - size.width) / 2,
        y = 0;
      if (!underIt) {
        if (x < wanted.beside) x = (width - size.width - wanted.beside) / 2;
        y = (height - size.height) / 2;
      }
      canvas.style.width = size.width + 'px';
      canvas.style.height = size.height + 'px';
      canvas.style.left = left + x + 'px';
      canvas.style.top = top + y + 'px';
      canvas.classList.toggle('smooth', !size.whole);
      VkPage.placePanel(
        underIt,
        { left: left, top: top, width: width, height: height },
        { x: left + x, y: top + y, width: size.width, height: size.height },
      );
      VkPhone.placeField();
      VkPhone.hintAtTurning(width, height);
    },

    // In portrait on a narrow screen the picture gets the width alone: a hint, which
    // goes by itself, suggests turning the phone, once a visit.
    hintAtTurning: function (width, height) {
      var hint = VkPhone.element('turn-hint');
      if (!hint || VkPhone.hintShown || !(height > width && width < VkWeb.screenSize().width)) return;
      VkPhone.hintShown = true;
      hint.textContent = hint.getAttribute('data-text');
      hint.classList.add('shown');
      setTimeout(function () {
        hint.classList.remove('shown');
      }, 4000);
    },

    // A new pixel ratio (a zoom, the window moved to another monitor) resizes nothing in
    // CSS pixels, so no resize event tells of it; the canvas's size in device pixels does.
    watchPixelRatio: function () {
      if (!window.ResizeObserver) return;
      var observer = new ResizeObserver(function () {
        if ((window.devicePixelRatio || 1) !== VkPhone.fittedRatio) VkWeb.fitCanvas();
      });
      try {
        observer.observe(VkWeb.canvas(), { box: 'device-pixel-content-box' });
      } catch (e) {
        observer.observe(VkWeb.canvas());
      }
    },

    // Screen pixel under a point of the page; may lie off the screen.
    pointAt: function (clientX, clientY) {
      return VkWeb.screenPoint({ clientX: clientX, clientY: clientY });
    },

    click: function (bit, p) {
      _vk_web_button(bit, 1, p[0], p[1]);
      _vk_web_button(bit, 0, p[0], p[1]);
      VkWeb.wake(false);
    },

    // A tap or a click on the picture while the program waits for keys alone: any key
    // goes on as Enter would; a key that matters calls the keyboard up. True when the
    // click was taken so.
    keyWaitTap: function () {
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
    clickDuringKeyWait: function (down) {
      if (down) {
        VkPhone.swallowedButton = VkPhone.keyWaitTap();
        return VkPhone.swallowedButton;
      }
      var swallowed = VkPhone.swallowedButton;
      VkPhone.swallowedButton = false;
      return swallowed;
    },

    touchPoint: function (event) {
      var touch = event.changedTouches[0];
      return { id: touch.identifier, x: touch.clientX, y: touch.clientY };
    },

    // The number a click at screen pixel p names, as the game counts its click cells: 0 on
    // the divider between the board's two blocks, -1 off the board.
    numberAt: function (p) {
      var layout = VkPhone.layout,
        board = layout.board,
        pitch = layout.cellPitch;
      if (p[0] < board.left || p[0] > board.right || p[1] < board.top || p[1] > board.bottom) return -1;
      var column = Math.floor((p[0] - board.left) / pitch);
      if (p[1] <= layout.upperBlockBottom)
        return Math.floor((p[1] - layout.upperRowOrigin) / pitch) * 10 + column + 1;
      if (p[1] < layout.lowerBlockTop) return 0;
      return Math.floor((p[1] - layout.lowerRowOrigin) / pitch) * 10 + column + 1;
    },

    // The click cell of number n: its left, top and middle, in screen pixels.
    cellOf: function (n) {
      var layout = VkPhone.layout,
        pitch = layout.cellPitch;
      var row = Math.floor((n - 1) / 10);
      var left = layout.board.left + pitch * ((n - 1) % 10),
        top = (row < 4 ? layout.upperRowOrigin : layout.lowerRowOrigin) + pitch * row;
      return { left: left, top: top, middle: [left + pitch / 2, top + pitch / 2] };
    },

    // Whether the program's pointer reaches the whole board, as it does while picking.
    boardInRange: function () {
      var range = VkWeb.arrow.range,
        board = VkPhone.layout.board;
      return (
        range[0] <= board.left && range[1] <= board.top && range[2] >= board.right && range[3] >= board.bottom
      );
    },

    // Where a finger's click goes: on the game screen a finger anywhere on the switch
    // panel (the gaps between the switches and their key labels too) presses the nearest
    // switch, in the middle of its band; a mouse keeps the exact bands.
    touchTarget: function (p) {
      var layout = VkPhone.layout,
        panel = layout.switchPanel,
        middleX = layout.switchMiddleX,
        range = VkWeb.arrow.range;
      if (
        VkPhone.awaitedKind !== 5 ||
        p[0] < panel.left ||
        p[0] > panel.right ||
        p[1] < panel.top ||
        p[1] > panel.bottom ||
        range[0] > middleX ||
        range[2] < middleX
      ) {
        return p;
      }
      var nearest = null,
        distance = Infinity;
      layout.switchBands.forEach(function (band) {
        var off = p[1] <= band[0] ? band[0] + 1 - p[1] : p[1] >= band[1] ? p[1] - band[1] + 1 : 0;
        if (off < distance) {
          distance = off;
          nearest = band;
        }
      });
      return [middleX, Math.floor((nearest[0] + nearest[1]) / 2)];
    },

    // A finger that comes down on the board while the game waits for a command gets the
    // loupe, and no right click however long it rests: it picks when it is lifted.
    wantsLoupe: function (p) {
      return VkPhone.awaitedKind === 5 && VkPhone.numberAt(p) >= 0 && VkPhone.boardInRange();
    },

    // Shows the loupe for the finger of `press`: the cells around it magnified, the one a
    // release picks framed and named.
    showLoupe: function (press) {
      var loupe = VkPhone.element('loupe');
      var frame = VkWeb.frameImage();
      if (!loupe || !frame) return;
      var p = VkPhone.pointAt(press.x, press.y);
      var number = VkPhone.numberAt(p);
      press.number = number;
      var screen = VkWeb.screenSize(),
        pitch = VkPhone.layout.cellPitch;
      var canvasWidth = parseFloat(VkWeb.canvas().style.width) || screen.width;
      var cell = Math.max(VkPhone.loupeCellPixels, Math.ceil(((pitch * canvasWidth) / screen.width) * 1.25));
      var side = cell * VkPhone.loupeCells,
        span = pitch * VkPhone.loupeCells;
      var ratio = window.devicePixelRatio || 1;
      var view = loupe.querySelector('canvas');
      var pixels = Math.round(side * ratio);
      if (view.width !== pixels) view.width = view.height = pixels;
      view.style.width = view.style.height = side + 'px';
      var sx = Math.min(Math.max(p[0] - span / 2, 0), screen.width - span),
        sy = Math.min(Math.max(p[1] - span / 2, 0), screen.height - span);
      sx = Math.round(sx);
      sy = Math.round(sy);
      if (!VkPhone.loupeSource) {
        VkPhone.loupeSource = document.createElement('canvas');
        VkPhone.loupeSource.width = VkPhone.loupeSource.height = span;
      }
      // From the program's frame, which never holds the arrow drawn under the finger.
      VkPhone.loupeSource.getContext('2d').putImageData(frame, -sx, -sy, sx, sy, span, span);
      var context = view.getContext('2d');
      context.imageSmoothingEnabled = false;
      context.drawImage(VkPhone.loupeSource, 0, 0, span, span, 0, 0, pixels, pixels);
      var scale = pixels / span;
      if (number > 0) {
        var target = VkPhone.cellOf(number);
        var width = Math.max(2, Math.round(scale * 1.5));
        context.lineWidth = width;
        context.strokeStyle = '#000';
        context.strokeRect(
          (target.left - sx) * scale + width / 2,
          (target.top - sy) * scale + width / 2,
          pitch * scale - width,
          pitch * scale - width,
        );
        context.strokeStyle = '#ff0';
        context.strokeRect(
          (target.left - sx) * scale - width / 2,
          (target.top - sy) * scale - width / 2,
          pitch * scale + width,
          pitch * scale + width,
        );
      }
      var label = loupe.querySelector('.loupe-number');
      label.textContent = number > 0 ? String(number) : 'No number';
      loupe.setAttribute('data-number', number > 0 ? String(number) : '');
      loupe.setAttribute('data-cell-pixels', String(cell));
      loupe.hidden = false;
      VkPhone.placeLoupe(loupe, press.x, press.y);
    },

    // Places the loupe above the finger at (x, y) on the page where there is room, else
    // beside it, on the side with more room: never under the finger or the hand below it.
    placeLoupe: function (loupe, x, y) {
      var box = loupe.getBoundingClientRect();
      var page = document.documentElement;
      var right = page.clientWidth,
        bottom = page.clientHeight,
        gap = VkPhone.loupeFingerGap,
        margin = 4;
      var left,
        top = y - gap - box.height;
      if (top >= margin) {
        left = Math.min(Math.max(x - box.width / 2, margin), right - box.width - margin);
      } else {
        left = x > right / 2 ? x - gap - box.width : x + gap;
        top = Math.min(Math.max(y - box.height / 2, margin), bottom - box.height - margin);
      }
      loupe.style.left = left + 'px';
      loupe.style.top = top + 'px';
    },

    hideLoupe: function () {
      var loupe = VkPhone.element('loupe');
      if (loupe) loupe.hidden = true;
    },

    // A second finger, or a wait that no longer takes the board: nothing comes of the
    // finger's touch when it is lifted.
    cancelPress: function () {
      var press = VkPhone.press;
      if (!press) return;
      clearTimeout(press.timer);
      press.cancelled = true;
      VkPhone.hideLoupe();
    },

    // One finger is the mouse: it moves the pointer, a tap is a left click where it was
    // lifted, a rest of longPressMilliseconds a right click where it rests. On the board
    // while picking it is the loupe's instead. Two fingers are the browser's, which zooms.
    listenToTouch: function () {
      VkWeb.pictureElements().forEach(VkPhone.listenToTouchOn);
    },

    // The finger of the touch in hand has moved to (x, y) on the page: the pointer follows,
    // and so does the loupe. A finger that slides off the board picks nothing.
    follow: function (press, x, y) {
      if (
        Math.abs(x - press.startX) > VkPhone.longPressSlackPixels ||
        Math.abs(y - press.startY) > VkPhone.longPressSlackPixels
      ) {
        clearTimeout(press.timer);
      }
      if (x === press.x && y === press.y) return;
      press.x = x;
      press.y = y;
      var p = VkPhone.pointAt(x, y);
      VkWeb.pointerMoved(p[0], p[1], true);
      if (press.loupe && !press.cancelled) {
        if (VkPhone.numberAt(p) < 0) VkPhone.cancelPress();
        else VkPhone.showLoupe(press);
      }
    },

    // The finger's moves, as pointer events tell them: the browser leaves the first few
    // pixels of a touch's moves out of its touch events where the page lets it zoom, but
    // not out of these. Listened to only while a finger is down, so that a mouse's moves
    // over the picture run nothing.
    fingerMoved: function (event) {
      var press = VkPhone.press;
      if (press && event.pointerType === 'touch' && event.isPrimary)
        VkPhone.follow(press, event.clientX, event.clientY);
    },

    // A touch starts on the canvas, or on the element laid over it, and all its events
    // go there. The start of a touch is left to the browser, which may take it for a
    // pinch; its end is not, so that no mouse events follow it.
    listenToTouchOn: function (element) {
      element.addEventListener(
        'touchstart',
        function (event) {
          VkWeb.startAudio();
          if (VkPhone.press || event.touches.length > 1) {
            VkPhone.cancelPress();
            return;
          }
          var touch = VkPhone.touchPoint(event);
          var p = VkPhone.pointAt(touch.x, touch.y);
          VkWeb.pointerOver(VkWeb.canvas(), p[0], p[1], true);
          var press = {
            id: touch.id,
            x: touch.x,
            y: touch.y,
            startX: touch.x,
            startY: touch.y,
            long: false,
            timer: 0,
            cancelled: false,
            loupe: VkPhone.wantsLoupe(p),
            number: -1,
          };
          VkPhone.press = press;
          window.addEventListener('pointermove', VkPhone.fingerMoved, true);
          if (press.loupe) {
            VkPhone.showLoupe(press);
          } else {
            press.timer = setTimeout(function () {
              if (press.cancelled) return;
              press.long = true;
              if (VkPhone.keyWaitTap()) return;
              VkPhone.click(2, VkPhone.touchTarget(VkPhone.pointAt(press.x, press.y)));
            }, VkPhone.longPressMilliseconds);
          }
          VkWeb.wake(false);
        },
        { passive: true },
      );
      element.addEventListener(
        'touchmove',
        function (event) {
          var press = VkPhone.press;
          if (!press) return;
          for (var i = 0; i < event.changedTouches.length; ++i) {
            var touch = event.changedTouches[i];
            if (touch.identifier === press.id) VkPhone.follow(press, touch.clientX, touch.clientY);
          }
        },
        { passive: true },
      );
      var lifted = function (cancelled) {
        return function (event) {
          if (event.cancelable) event.preventDefault();
          var press = VkPhone.press;
          if (!press) return;
          for (var i = 0; i < event.changedTouches.length; ++i) {
            if (event.changedTouches[i].identifier !== press.id) continue;
            clearTimeout(press.timer);
            VkPhone.press = null;
            window.removeEventListener('pointermove', VkPhone.fingerMoved, true);
            VkPhone.hideLoupe();
            if (!cancelled && !press.cancelled && !press.long) {
              // Phones that let sound out only from the end of a touch get it here.
              VkWeb.startAudio();
              var p = VkPhone.pointAt(event.changedTouches[i].clientX, event.changedTouches[i].clientY);
              if (press.loupe) {
                var number = VkPhone.awaitedKind === 5 ? VkPhone.numberAt(p) : 0;
                if (number > 0) VkPhone.click(1, VkPhone.cellOf(number).middle);
              } else if (!VkPhone.keyWaitTap()) {
                VkPhone.click(1, VkPhone.touchTarget(p));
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
    placeField: function () {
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
      field.style.top = rect.top + (VkPhone.keyWaitRow - 1) * rowHeight + 'px';
      field.style.width = rect.width + 'px';
      field.style.height = Math.max(rowHeight, 16) + 'px';
    },

    focusField: function () {
      var field = VkPhone.element('typing');
      if (!field) return;
      VkPhone.placeField();
      field.value = VkPhone.sentinel;
      field.focus({ preventScroll: true });
      field.setSelectionRange(field.value.length, field.value.length);
    },

    // The program began or ended a wait for keys alone (web_bridge.h). Until the first
    // picture has been painted the field stays as it is: laying it out and focusing it
    // would hold that paint back; it follows the paint.
    setKeyWait: function (kind, row) {
      var before = VkPhone.keyWait;
      VkPhone.keyWait = kind;
      VkPhone.keyWaitRow = row;
      if (VkWeb.painted) VkPhone.showKeyWait(before);
    },

    // Called once the first picture has been painted.
    firstPainted: function () {
      VkPhone.showKeyWait(0);
    },

    // The field for the wait the program is in now, after a wait of the kind `before`.
    showKeyWait: function (before) {
      if (VkPhone.keyWait === 2) {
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
    listenToField: function () {
      var field = VkPhone.element('typing');
      if (!field) return;
      // A keyboard that composes a word (suggestions, gestures) owns the field's text
      // until it commits: the word goes to the program then, as its keys.
      field.addEventListener('compositionstart', function () {
        VkPhone.composing = true;
      });
      field.addEventListener('compositionend', function () {
        VkPhone.composing = false;
        VkPhone.takeTyped(field);
      });
      field.addEventListener('input', function (event) {
        if (event.isComposing || VkPhone.composing) return;
        VkPhone.takeTyped(field);
      });
      field.addEventListener('keydown', function (event) {
        if (event.key === 'Enter') VkPhone.enterTakenAt = performance.now();
      });
      // A keyboard's "Done" or "Go" that sends no Enter key submits the form instead.
      field.form.addEventListener('submit', function (event) {
        event.preventDefault();
        if (performance.now() - VkPhone.enterTakenAt > 100) VkWeb.sendKey('Enter', 'Enter', 0);
      });
    },

    // The field's text past the sentinel, each character as its key; a sentinel cut
    // short, a Backspace.
    takeTyped: function (field) {
      var text = field.value;
      var sentinel = VkPhone.sentinel;
      if (text.length < sentinel.length) {
        VkWeb.sendKey('Backspace', 'Backspace', 0);
      } else {
        var typed = text.indexOf(sentinel) === 0 ? text.slice(sentinel.length) : text.trim();
        // By characters, not UTF-16 units: a character beyond the first plane (an emoji)
        // is one key, never two halves.
        Array.from(typed).forEach(function (character) {
          VkWeb.sendKey(character, '', 0);
        });
      }
      field.value = sentinel;
      field.setSelectionRange(sentinel.length, sentinel.length);
    },

    toggleFullscreen: function () {
      var page = document.documentElement;
      if (document.fullscreenElement) {
        if (document.exitFullscreen) document.exitFullscreen().catch(function () {});
      } else if (page.requestFullscreen) {
        page.requestFullscreen().catch(function () {});
      }
    },

    // Alt+Enter, the desktop's own switch, works here too; F11 stays the browser's.
    fullscreenKey: function (event) {
      if (event.key !== 'Enter' || !event.altKey || event.ctrlKey || event.metaKey) return false;
      event.preventDefault();
      VkPhone.toggleFullscreen();
      return true;
    },

    announce: function (line) {
      var region = VkPhone.element('announcer');
      if (!region) return;
      var item = document.createElement('p');
      item.textContent = line;
      region.appendChild(item);
      // Only the latest lines are kept: the region is read as it changes, not browsed.
      while (region.childNodes.length > 50) region.removeChild(region.firstChild);
    },

    listen: function () {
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
        control.addEventListener('click', function () {
          VkWeb.startAudio();
          VkPhone.toggleFullscreen();
        });
      }
    },
  },

  // What the program waits for (web_bridge.h): any key (1) takes a tap as a key, an
  // answer (2) or a line (3) needs the keyboard; anything else takes taps as clicks.
  vk_web_awaiting__deps: ['$VkPhone', '$VkPage'],
  vk_web_awaiting: function (kind, row) {
    VkPhone.awaitedKind = kind;
    if (kind !== 5 && VkPhone.press && VkPhone.press.loupe) VkPhone.cancelPress();
    VkPhone.setKeyWait(kind === 1 ? 1 : kind === 2 || kind === 3 ? 2 : 0, row);
    VkPage.setAwaiting(kind);
  },

  vk_web_announce__deps: ['$VkPhone'],
  vk_web_announce: function (line) {
    VkPhone.announce(UTF8ToString(line));
  },
});

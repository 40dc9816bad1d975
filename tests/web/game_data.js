// The game's own data files and palette, read independently of the program, and the
// looks of the board's cells and ball slots that the browser tests compare against.
'use strict';

const fs = require('fs');
const path = require('path');

const Width = 640;
const Height = 480;

// The game's palette as 6-bit levels: attributes 0 to 8 set at start-up, 9 to 15 the
// standard bright colours. Several attributes share a colour, so pictures are compared
// by colour, not by attribute.
const Palette6 = [
  [0, 27, 63],
  [63, 63, 63],
  [63, 18, 18],
  [63, 63, 63],
  [63, 50, 15],
  [56, 56, 56],
  [0, 27, 63],
  [48, 48, 48],
  [30, 30, 30],
  [21, 21, 63],
  [21, 63, 21],
  [21, 63, 63],
  [63, 21, 21],
  [63, 21, 63],
  [63, 63, 21],
  [63, 63, 63],
];
const level8 = (level6) => Math.floor((level6 * 255 + 31) / 63);
const Palette = Palette6.map((rgb) => rgb.map(level8));
const HitSlotColour = 2;
const MissSlotColour = 5;

// The data bytes of an asset file: behind a 7-byte header that starts with 0xFD and
// ends with the 16-bit length.
function assetData(dataDir, name) {
  const bytes = fs.readFileSync(path.join(dataDir, name));
  if (bytes[0] !== 0xfd) throw new Error(`${name}: not an asset file`);
  return bytes.subarray(7, 7 + bytes.readUInt16LE(5));
}

// A picture in the 16-colour block layout at `offset`: width, height, then per row the
// four plane rows, plane 0 first, bit 7 of a byte the leftmost pixel.
function imageBlock(bytes, offset) {
  const width = bytes.readUInt16LE(offset);
  const height = bytes.readUInt16LE(offset + 2);
  const rowBytes = Math.ceil(width / 8);
  const colours = new Uint8Array(width * height);
  for (let y = 0; y < height; ++y) {
    for (let plane = 0; plane < 4; ++plane) {
      const start = offset + 4 + (y * 4 + plane) * rowBytes;
      for (let x = 0; x < width; ++x) {
        if (bytes[start + (x >> 3)] & (0x80 >> (x & 7))) colours[y * width + x] |= 1 << plane;
      }
    }
  }
  return { width, height, colours };
}

// Everything the tests need from the data files: the 82 cell pictures (0 the pick mark,
// n number n, 81 the drawn marker) and where each number's pictures are put.
function loadGameData(dataDir) {
  const cellBytes = assetData(dataDir, 'KENOMN.DTB');
  const cellImages = [];
  for (let slot = 0; slot < 82; ++slot) cellImages.push(imageBlock(cellBytes, slot * 784));
  const board = assetData(dataDir, 'KENOHITS.DTB');
  const cellCorners = [null];
  for (let n = 1; n <= 80; ++n) {
    const at = (n - 1) * 8;
    cellCorners.push({ x: board.readInt16LE(at + 4), y: board.readInt16LE(at + 6) });
  }
  return { cellImages, cellCorners };
}

// The colour attributes of a picture OR-ed with another's, as a put with Or leaves them.
function orImages(below, over) {
  const colours = below.colours.map((c, i) => c | over.colours[i]);
  return { width: below.width, height: below.height, colours };
}

// Whether the RGBA frame shows `image` (colour attributes) with its corner at (x, y).
function showsImage(rgba, image, x, y) {
  for (let row = 0; row < image.height; ++row) {
    for (let column = 0; column < image.width; ++column) {
      const colour = Palette[image.colours[row * image.width + column]];
      const at = ((y + row) * Width + x + column) * 4;
      if (rgba[at] !== colour[0] || rgba[at + 1] !== colour[1] || rgba[at + 2] !== colour[2]) return false;
    }
  }
  return true;
}

// What number n's cell shows: 'plain', 'picked', 'drawn' (its number under the marker),
// 'hit' (the pick mark under the marker) or 'unknown'. A hit blinks between the looks
// 'hit' and 'drawn'.
function cellLook(rgba, data, n) {
  const { cellImages: images, cellCorners } = data;
  const { x, y } = cellCorners[n];
  const looks = [
    ['plain', images[n]],
    ['picked', images[0]],
    ['drawn', orImages(images[n], images[81])],
    ['hit', orImages(images[0], images[81])],
  ];
  const found = looks.find(([, image]) => showsImage(rgba, image, x, y));
  return found ? found[0] : 'unknown';
}

// The colour attribute that fills ball slot b (1 to 20) entirely, or -1.
function slotColour(rgba, ball) {
  const left = 141 + 16 * ball;
  const first = (392 * Width + left) * 4;
  const attribute = Palette.findIndex(
    (c) => c[0] === rgba[first] && c[1] === rgba[first + 1] && c[2] === rgba[first + 2],
  );
  for (let y = 392; y <= 439; ++y) {
    for (let x = left; x <= left + 14; ++x) {
      const at = (y * Width + x) * 4;
      if (rgba[at] !== rgba[first] || rgba[at + 1] !== rgba[first + 1] || rgba[at + 2] !== rgba[first + 2])
        return -1;
    }
  }
  return attribute;
}

// The pixel in the middle of number n's click cell, in screen pixels.
function cellCentre(n) {
  const column = (n - 1) % 10;
  const row = Math.floor((n - 1) / 10);
  const top = row < 4 ? 40 + 40 * row : 60 + 40 * row;
  return { x: 8 + 40 * column + 20, y: top + 20 };
}

// The first pixel where two RGBA frames differ, or null.
function firstDifference(a, b) {
  for (let i = 0; i < Width * Height * 4; i += 4) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) {
      const p = i / 4;
      return {
        x: p % Width,
        y: Math.floor(p / Width),
        got: [...a.subarray(i, i + 3)],
        want: [...b.subarray(i, i + 3)],
      };
    }
  }
  return null;
}

// The colour of pixel (x, y) of an RGBA frame, as 'red,green,blue'.
const rgbAt = (rgba, x, y) => [...rgba.subarray((y * Width + x) * 4, (y * Width + x) * 4 + 3)].join();

module.exports = {
  Width,
  Height,
  Palette,
  HitSlotColour,
  MissSlotColour,
  loadGameData,
  cellLook,
  slotColour,
  cellCentre,
  firstDifference,
  rgbAt,
};

// The number the credits display shows, from the digit pictures of KENONUMB.DTB; null
// when a place shows none of them.
function creditsShown(rgba, dataDir) {
  const digits = assetData(dataDir, 'KENONUMB.DTB');
  const images = [];
  for (let d = 0; d < 10; ++d) images.push(imageBlock(digits, d * 260));
  let value = 0;
  for (const x of [584, 602, 620]) {
    const digit = images.findIndex((image) => showsImage(rgba, image, x, 448));
    if (digit < 0) return null;
    value = value * 10 + digit;
  }
  return value;
}

// The digit the bet display shows, from the same pictures; null when it shows none.
function betShown(rgba, dataDir) {
  const digits = assetData(dataDir, 'KENONUMB.DTB');
  for (let d = 0; d < 10; ++d) if (showsImage(rgba, imageBlock(digits, d * 260), 584, 400)) return d;
  return null;
}

module.exports.creditsShown = creditsShown;
module.exports.betShown = betShown;

// PNG files read back for the browser tests: the headless runner's 16-colour snapshots
// and Chromium's screenshots, both as RGBA.
'use strict';

const fs = require('fs');
const zlib = require('zlib');

// The header, the palette and the inflated rows of a non-interlaced PNG.
function chunks(file) {
  const bytes = fs.readFileSync(file);
  const found = { data: [] };
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      found.width = body.readUInt32BE(0);
      found.height = body.readUInt32BE(4);
      found.depth = body[8];
      found.colourType = body[9];
      if (body[12] !== 0) throw new Error(`${file}: interlaced`);
    } else if (type === 'PLTE') {
      found.palette = body;
    } else if (type === 'IDAT') {
      found.data.push(body);
    }
    at += 12 + length;
  }
  found.raw = zlib.inflateSync(Buffer.concat(found.data));
  return found;
}

// Undoes the rows' filters; `unit` is the bytes per pixel (1 below 8 bits a pixel).
function unfilter(raw, rowBytes, height, unit) {
  const rows = Buffer.alloc(rowBytes * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (rowBytes + 1)];
    for (let i = 0; i < rowBytes; ++i) {
      const left = i >= unit ? rows[y * rowBytes + i - unit] : 0;
      const up = y > 0 ? rows[(y - 1) * rowBytes + i] : 0;
      const upLeft = i >= unit && y > 0 ? rows[(y - 1) * rowBytes + i - unit] : 0;
      let predictor = 0;
      if (filter === 1) predictor = left;
      else if (filter === 2) predictor = up;
      else if (filter === 3) predictor = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
        predictor = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      rows[y * rowBytes + i] = (raw[y * (rowBytes + 1) + 1 + i] + predictor) & 0xff;
    }
  }
  return rows;
}

// A paletted PNG of 1 to 8 bits a pixel, as the headless runner's `snap` writes it.
function readPalettedPng(file) {
  const { width, height, depth, colourType, palette, raw } = chunks(file);
  if (colourType !== 3 || !palette) throw new Error(`${file}: not a paletted PNG`);
  const rowBytes = Math.ceil((width * depth) / 8);
  const rows = unfilter(raw, rowBytes, height, 1);
  const rgba = new Uint8Array(width * height * 4);
  const perByte = 8 / depth;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const byte = rows[y * rowBytes + Math.floor(x / perByte)];
      const index = (byte >> (8 - depth * ((x % perByte) + 1))) & ((1 << depth) - 1);
      rgba.set(
        [palette[index * 3], palette[index * 3 + 1], palette[index * 3 + 2], 255],
        (y * width + x) * 4,
      );
    }
  }
  return { width, height, rgba };
}

// An 8-bit RGB or RGBA PNG, as Chromium's screenshots are.
function readTrueColourPng(file) {
  const { width, height, depth, colourType, raw } = chunks(file);
  if (depth !== 8 || (colourType !== 2 && colourType !== 6)) throw new Error(`${file}: not 8-bit RGB(A)`);
  const channels = colourType === 6 ? 4 : 3;
  const rows = unfilter(raw, width * channels, height, channels);
  const rgba = new Uint8Array(width * height * 4);
  for (let p = 0; p < width * height; ++p) {
    rgba.set([rows[p * channels], rows[p * channels + 1], rows[p * channels + 2], 255], p * 4);
  }
  return { width, height, rgba };
}

module.exports = { readPalettedPng, readTrueColourPng };

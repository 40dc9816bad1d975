// SPDX-License-Identifier: MIT
// The static checks of every JavaScript file: ESLint's recommended rules and a few that
// catch slips the formatter cannot, for each of the four places a script runs.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const js = require('@eslint/js');
const globals = require('globals');

// The program's functions the page may call, each a global "_name": read from the list
// the browser build exports, so that a call of one it does not export is caught here.
function exportedFunctions() {
  const build = fs.readFileSync(path.join(__dirname, 'platform/web/CMakeLists.txt'), 'utf8');
  const names = /set\(VK_EXPORTS "([^"]*)"\)/.exec(build)[1].split(',');
  return Object.fromEntries(names.map((name) => [name, 'readonly']));
}

// The functions of the program's JavaScript libraries, each a global "_name" in the page
// once the program runs, which the tests call there.
function libraryFunctions() {
  const names = [];
  for (const file of ['web_library.js', 'phone_library.js', 'page_library.js']) {
    const text = fs.readFileSync(path.join(__dirname, 'platform/web', file), 'utf8');
    for (const [, name] of text.matchAll(/^ {2}(vk_\w+): function/gm)) names.push('_' + name);
  }
  return Object.fromEntries(names.map((name) => [name, 'readonly']));
}

// What the page's own script defines for the program's, and what the program defines in
// the page once it runs.
const page = {
  Module: 'writable',
  ...exportedFunctions(),
  ...libraryFunctions(),
};

// What Emscripten gives the functions of a --js-library, and the library's own objects,
// which its functions name without the "$" they are declared with.
const emscriptenLibrary = {
  ...page,
  mergeInto: 'readonly',
  LibraryManager: 'readonly',
  HEAPU8: 'readonly',
  HEAP16: 'readonly',
  HEAP32: 'readonly',
  UTF8ToString: 'readonly',
  stringToUTF8: 'readonly',
  lengthBytesUTF8: 'readonly',
  _malloc: 'readonly',
  _free: 'readonly',
  Asyncify: 'readonly',
  FS: 'readonly',
  VkWeb: 'readonly',
  VkPhone: 'readonly',
  VkPage: 'readonly',
};

module.exports = [
  {
    ignores: ['build*/**', 'node_modules/**'],
  },
  js.configs.recommended,
  {
    rules: {
      eqeqeq: ['error', 'always'],
      'no-unused-vars': ['error', { args: 'after-used', caughtErrors: 'none' }],
      // A screen's text has runs of blanks that read best as the screen shows them.
      'no-regex-spaces': 'off',
    },
  },
  {
    files: ['platform/web/*_library.js'],
    languageOptions: { sourceType: 'script', globals: { ...globals.browser, ...emscriptenLibrary } },
  },
  {
    files: ['platform/web/save_lock.js', 'platform/web/compile_hint.js'],
    languageOptions: { sourceType: 'script', globals: { ...globals.browser, ...page } },
  },
  {
    files: ['platform/web/service-worker.js.in'],
    languageOptions: { sourceType: 'script', globals: globals.serviceworker },
  },
  {
    // The tests and benchmarks run in node; the functions they hand to the page run in it.
    files: ['tests/web/*.js', 'eslint.config.js'],
    languageOptions: {
      sourceType: 'commonjs',
      globals: { ...globals.node, ...globals.browser, ...emscriptenLibrary },
    },
  },
];

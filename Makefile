# SPDX-License-Identifier: MIT
# Two commands for a new user: `make play` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# Debian packages the game alone needs (`make play`), python3 for tests/run-stage, through
# which every build and test stage prints its line; the speech server and a voice, which
# `make play` and `make install` add for the game's --speak; then what the tests and the
# benchmarks need besides; clang, its runtimes and the symbolizer that names the lines in
# a sanitizer's report, for the sanitizer and fuzzing builds; appstream and
# desktop-file-utils check the desktop files; strace kills and fails the runner's file
# calls in the crash-consistency test; perf samples, or valgrind counts, a game's time in
# bench/clock-share.
GAME_PACKAGES := g++ cmake make pkg-config libsdl2-dev libpng-dev libspeechd-dev python3
SPEECH_PACKAGES := speech-dispatcher speech-dispatcher-espeak-ng
PACKAGES := $(GAME_PACKAGES) libgtest-dev libgmock-dev \
            libbenchmark-dev xvfb xdotool x11-apps x11-utils libx11-dev desktop-file-utils appstream clang libclang-rt-14-dev \
            libfuzzer-14-dev llvm clang-format clang-tidy strace linux-perf valgrind
# What building and checking the Debian package needs besides the game's packages;
# mmdebstrap makes the throwaway Debian root that the package's autopkgtest runs in.
DEB_PACKAGES := $(GAME_PACKAGES) libgtest-dev debhelper dpkg-dev fakeroot lintian appstream desktop-file-utils \
                mmdebstrap
DEB_DIR ?= build-deb

# The second build of the test suite, under AddressSanitizer and UndefinedBehaviorSanitizer,
# and the fuzzing build; FUZZ_SECONDS is each fuzz target's run.
ASAN_BUILD_DIR ?= build-asan
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
CLANG_CXX ?= clang++

.PHONY: play test check build deps game-deps configure data bench format format-check tidy clean install uninstall
.PHONY: asan-test fuzz screenshot deb deb-deps package-test
.PHONY: web serve web-deps node-deps web-test fairness bench-check

# The browser version: built with Emscripten into WEB_DIR, tested in headless Chromium.
WEB_DIR ?= build-web
# The folder `make web` leaves for a static host: the page and everything it loads.
WEB_SITE := $(WEB_DIR)/site
WEB_PORT ?= 8000
WEB_PACKAGES := emscripten node-acorn chromium
# Where Debian's node-acorn lies, which emcc needs to find.
WEB_ENV := NODE_PATH=/usr/share/nodejs
# The npm packages of the JavaScript: the browser tests' and the formatter and linter that
# `make format`, `make format-check` and `make tidy` run, pinned by package-lock.json.
NODE_MODULES := node_modules/.package-lock.json

# VK_WERROR=ON turns every compiler warning into an error, as CI builds, the browser's too.
VK_WERROR ?= OFF

# Where `make install` puts the game: /usr/local for root, ~/.local for anyone else.
PREFIX ?= $(if $(filter 0,$(shell id -u)),/usr/local,$(HOME)/.local)

# The builds and the test stages print a line each, and a failing one its output whole
# (tests/run-stage); V=1 prints every command and all that it prints.
V ?= 0
export VK_VERBOSE := $(V)
ifneq ($(V),1)
Q := @
MAKEFLAGS += --no-print-directory
endif
STAGE := tests/run-stage
# The counts of the stages that `make test` runs, added up at its end.
TEST_TALLY := $(abspath $(BUILD_DIR))/test-tally.txt

# The one way build/ is configured, whatever the target: the game, its tests where
# GoogleTest is installed (make deps), and the install prefix its help and man pages name.
CONFIGURE = $(Q)$(STAGE) step "configure $(BUILD_DIR)/" $(BUILD_DIR)/configure.log -- \
  cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DVK_WERROR=$(VK_WERROR) \
  -DCMAKE_INSTALL_PREFIX="$(abspath $(PREFIX))"

# Builds the game alone and plays in data/.
play: game-deps
	$(CONFIGURE)
	$(Q)$(STAGE) step "compile the game" $(BUILD_DIR)/build.log -- cmake --build $(BUILD_DIR) -j $(JOBS) --target vaskkeno
	cd data && $(abspath $(BUILD_DIR))/vaskkeno

# The quick loop for C++ work: build, and run the C++ test suite; no browser, no sanitizers.
check: build
	$(Q)$(STAGE) ctest "C++ suite" $(BUILD_DIR) -- -j $(JOBS) --timeout 600

# The stages in turn, stopping at the first that fails, then their counts added up.
test: deps
	$(Q)$(STAGE) begin $(TEST_TALLY)
	$(Q)VK_TEST_TALLY=$(TEST_TALLY) $(MAKE) check web-test asan-test package-test; status=$$?; \
	  $(STAGE) end $(TEST_TALLY); exit $$status

# The Debian source and binary packages into DEB_DIR.
deb: deb-deps
	platform/desktop/build-deb $(DEB_DIR) $(JOBS)

# The Debian package built and checked, its unit tests run by the build and its
# autopkgtest in a throwaway Debian root: nothing is installed on this machine. Where the
# packaging tools cannot be installed (not Debian), the test says so and is skipped.
package-test:
	-$(call install-missing,$(DEB_PACKAGES))
	$(Q)$(STAGE) check "package" $(DEB_DIR)/package-test.log -- tests/package/package_test.sh $(JOBS)

# The whole test suite again, built by clang with the sanitizers; any report fails it.
asan-test: deps
	$(Q)$(STAGE) step "configure $(ASAN_BUILD_DIR)/" $(ASAN_BUILD_DIR)/configure.log -- \
	  cmake -S . -B $(ASAN_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=$(CLANG_CXX) -DVK_SANITIZE=ON
	$(Q)$(STAGE) step "compile $(ASAN_BUILD_DIR)/" $(ASAN_BUILD_DIR)/build.log -- cmake --build $(ASAN_BUILD_DIR) -j $(JOBS)
	$(Q)$(STAGE) ctest "sanitizer suite" $(ASAN_BUILD_DIR) -- -j $(JOBS) --timeout 900

# Runs each fuzz target for FUZZ_SECONDS from its seeds and prints one line per target.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=$(CLANG_CXX) -DVK_FUZZ=ON
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target fuzz_targets
	tests/fuzz/run-fuzzers $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS)

build: deps
	$(CONFIGURE)
	$(Q)$(STAGE) step "compile $(BUILD_DIR)/" $(BUILD_DIR)/build.log -- cmake --build $(BUILD_DIR) -j $(JOBS)

configure: game-deps
	$(CONFIGURE)

# A recipe that installs with apt-get, through sudo when not run as root, the Debian
# packages of $(1) that are not installed, and the package of each "command=package" pair
# of $(2) whose command is not found.
define install-missing
	@missing=""; \
	for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	for pair in $(2); do command -v $${pair%%=*} >/dev/null 2>&1 || missing="$$missing $${pair#*=}"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  sudo=""; [ "$$(id -u)" -ne 0 ] && sudo=sudo; \
	  $$sudo apt-get update && DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y --no-install-recommends $$missing; \
	fi
endef

deps: $(NODE_MODULES)
	$(call install-missing,$(PACKAGES))

game-deps:
	$(call install-missing,$(GAME_PACKAGES) $(SPEECH_PACKAGES))

deb-deps:
	$(call install-missing,$(DEB_PACKAGES))

# Installs the browser build's packages; node and npm only when there are none (a
# newer Node.js from elsewhere may be installed, which Debian's npm would conflict with).
web-deps: node-deps
	$(call install-missing,$(WEB_PACKAGES))

node-deps:
	$(call install-missing,,node=nodejs npm=npm python3=python3)

# The page, the script and the wasm with the data files inside, gathered with the manifest,
# the icons and the service worker in WEB_SITE.
web: web-deps
	$(Q)$(WEB_ENV) $(STAGE) step "configure $(WEB_DIR)/" $(WEB_DIR)/configure.log -- \
	  emcmake cmake -S platform/web -B $(WEB_DIR) -DCMAKE_BUILD_TYPE=Release -DVK_WERROR=$(VK_WERROR)
	$(Q)$(WEB_ENV) $(STAGE) step "compile $(WEB_DIR)/" $(WEB_DIR)/build.log -- cmake --build $(WEB_DIR) -j $(JOBS)

# Serves the browser version's folder, and nothing else, on this machine only.
serve: web
	@echo "Open http://127.0.0.1:$(WEB_PORT)/ in a browser (Ctrl+C stops the server)"
	cd $(WEB_SITE) && python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

# The JavaScript's packages, from the committed lock file.
$(NODE_MODULES): package.json package-lock.json | node-deps
	$(Q)$(STAGE) step "npm ci" $(BUILD_DIR)/npm.log -- npm ci --no-audit --no-fund

# The browser version in headless Chromium, beside the headless runner it is compared with.
web-test: web $(NODE_MODULES) build
	$(Q)VK_WEB_DIR=$(abspath $(WEB_SITE)) VK_HEADLESS=$(abspath $(BUILD_DIR))/vaskkeno-headless \
	  $(STAGE) node "browser tests" $(WEB_DIR)/test-logs -- tests/web/

# Rebuilds the data files in data/ and writes the preview sheet of the pictures.
data: build
	$(BUILD_DIR)/build-data-files data $(BUILD_DIR)/preview.png platform/desktop/icons platform/web

# Configured for PREFIX, so that the game's help and man pages name the real directories.
install: game-deps
	$(CONFIGURE)
	$(Q)$(STAGE) step "compile what is installed" $(BUILD_DIR)/build.log -- \
	  cmake --build $(BUILD_DIR) -j $(JOBS) --target installable
	cmake --install $(BUILD_DIR) --prefix "$(abspath $(PREFIX))"
	@echo "Installed under $(abspath $(PREFIX)). Start the game from the desktop's menu or with $(abspath $(PREFIX))/bin/vask-keno"

# Removes what `make install` installed under PREFIX; players' save files stay.
uninstall:
	platform/desktop/uninstall "$(abspath $(PREFIX))"

# Redraws the README's picture of the game with the headless runner.
screenshot: build
	rm -rf $(BUILD_DIR)/screenshot && mkdir -p $(BUILD_DIR)/screenshot && cp data/*.DTB $(BUILD_DIR)/screenshot/
	cd $(BUILD_DIR)/screenshot && $(abspath $(BUILD_DIR))/vaskkeno-headless --log log.txt $(abspath docs/screenshot.script)
	cp $(BUILD_DIR)/screenshot/screenshot.png docs/screenshot.png

bench: build web $(NODE_MODULES)
	VK_WEB_DIR=$(abspath $(WEB_SITE)) bench/run-benchmarks $(BUILD_DIR)

# The same, failing when a figure is over its budget.
bench-check: build web $(NODE_MODULES)
	VK_BENCH_JUDGE=1 VK_WEB_DIR=$(abspath $(WEB_SITE)) bench/run-benchmarks $(BUILD_DIR)

# The fairness certificate: every one of the generator's 2^24 draws counted through the
# game's own code on every core, the exact returns beside the pay table's ideal, as text
# and as $(BUILD_DIR)/fairness.json. FAIRNESS_SETS random pick sets per count (1,000 unless
# given), drawn from FAIRNESS_SEED when given, else from a seed the report prints.
FAIRNESS_SETS ?= 1000
FAIRNESS_SEED ?=
fairness: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target fairness
	$(BUILD_DIR)/fairness data $(BUILD_DIR)/fairness.json --sets $(FAIRNESS_SETS) $(if $(FAIRNESS_SEED),--seed $(FAIRNESS_SEED))

SOURCE_FILES = $$(git ls-files '*.cpp' '*.h')
# Every JavaScript file, the service worker's template among them; Prettier formats the
# page and the JSON files as well.
SCRIPT_FILES = $$(git ls-files '*.js' '*.js.in')
PAGE_FILES = $(SCRIPT_FILES) $$(git ls-files '*.html' '*.json' '*.webmanifest' ':!package-lock.json')
NODE_BIN := node_modules/.bin

format: $(NODE_MODULES)
	clang-format -i $(SOURCE_FILES)
	$(NODE_BIN)/prettier --write --log-level warn $(PAGE_FILES)

# Fails on any file that `make format` would change, naming it (and for C++ the line).
format-check: $(NODE_MODULES)
	clang-format --dry-run --Werror $(SOURCE_FILES)
	$(NODE_BIN)/prettier --check --log-level warn $(PAGE_FILES)

# The checks of .clang-tidy over every file the build compiles, and ESLint's of
# eslint.config.js over every JavaScript file; any finding fails it. clang-tidy follows
# the build, which writes the generated sources the compile commands name.
tidy: build
	$(NODE_BIN)/eslint --max-warnings 0 $(SCRIPT_FILES)
	run-clang-tidy -p $(BUILD_DIR) -j $(JOBS) -quiet

clean:
	rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR) $(FUZZ_BUILD_DIR) $(WEB_DIR) $(DEB_DIR)

# Two commands for a new user: `make play` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# Debian packages the build, the tests and the benchmarks need.
PACKAGES := g++ cmake make pkg-config libsdl2-dev libpng-dev libgtest-dev libgmock-dev \
            libbenchmark-dev xvfb xdotool x11-apps libx11-dev desktop-file-utils

.PHONY: play test build deps configure data bench format clean install uninstall

play: build
	cd data && $(abspath $(BUILD_DIR))/vaskkeno

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release

# Installs the missing packages with apt-get, through sudo when not run as root.
deps:
	@missing=""; \
	for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  sudo=""; [ "$$(id -u)" -ne 0 ] && sudo=sudo; \
	  $$sudo apt-get update && DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y --no-install-recommends $$missing; \
	fi

# Rebuilds the data files in data/ and writes the preview sheet of the pictures.
data: build
	$(BUILD_DIR)/build-data-files data $(BUILD_DIR)/preview.png platform/desktop/vask-keno.png

# Where `make install` puts the game: /usr/local for root, ~/.local for anyone else.
PREFIX ?= $(if $(filter 0,$(shell id -u)),/usr/local,$(HOME)/.local)

install: build
	cmake --install $(BUILD_DIR) --prefix "$(abspath $(PREFIX))"
	@echo "Installed under $(abspath $(PREFIX)). Start the game from the desktop's menu or with $(abspath $(PREFIX))/bin/vask-keno"

# Removes what `make install` installed under PREFIX; players' save files stay.
uninstall:
	platform/desktop/uninstall "$(abspath $(PREFIX))"

bench: build
	bench/run-benchmarks $(BUILD_DIR)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD_DIR)

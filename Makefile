# Set-up and everyday commands. Each installs what is missing, then builds in $(BUILD_DIR).
BUILD_DIR ?= build
# The package is built optimised, without tests or benchmarks, in a folder of its own.
PACKAGE_DIR ?= build-package
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

PACKAGES := build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev \
	libsdl2-ttf-dev libbox2d-dev nlohmann-json3-dev libsqlite3-dev libgtest-dev libgmock-dev \
	libbenchmark-dev libfontconfig-dev fonts-dejavu-core python3

# The checking build: the suite and the fuzz target under the address and
# undefined-behaviour sanitizers, compiled once by clang (whose libFuzzer the fuzz
# target needs) so both share every object. Lightly optimised: it is built from
# scratch on every CI run.
CHECK_PACKAGES := clang-14 libclang-rt-14-dev clang-format-14
CHECK_DIR ?= build-check
FUZZ_SECONDS ?= 600
SOAK_RUNS ?= 200

# The page, for a phone's browser: emscripten, and the libraries built once from
# Debian's source packages (tcl makes SQLite's single source file) into
# $(WEB_CACHE), kept between builds; oggenc compresses the sounds the desktop
# build synthesises; the page ships the DejaVu font.
WEB_PACKAGES := emscripten dpkg-dev tcl vorbis-tools fonts-dejavu-core
# Its test drives the page in Chromium over the DevTools protocol, from Debian's Python.
WEB_TEST_PACKAGES := chromium python3-websocket
WEB_DIR ?= build-web
WEB_CACHE ?= $(HOME)/.cache/slingfall-web
WEB_HOST ?= 127.0.0.1
WEB_PORT ?= 8000
# emcc's own JavaScript tools need Debian's node modules, which node skips by default.
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs

SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: play test build package deps check-deps check-build sanitize-test fuzz soak clean \
	web-deps web web-serve web-test

deps:
	@$(MAKE) --no-print-directory install-packages WANTED="$(PACKAGES)"

check-deps:
	@$(MAKE) --no-print-directory install-packages WANTED="$(PACKAGES) $(CHECK_PACKAGES)"

install-packages:
	@missing=$$(for p in $(WANTED); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing:" $$missing; \
		$(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# A .deb in $(PACKAGE_DIR), for `apt install ./slingfall_*.deb`.
package: deps
	cmake -S . -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=Release -DSLINGFALL_TESTS=OFF -DSLINGFALL_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(PACKAGE_DIR) -j $(JOBS)
	cd $(PACKAGE_DIR) && cpack

# Only the game and its sounds are built (no tests, no benchmarks); ARGS='--level 2-3'
# hands it options. Without a display it says so instead of running unseen.
play: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) --target slingfall sounds -j $(JOBS)
	@case " $(ARGS) " in *" --headless "*) ;; *) [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ] || { \
		echo "make play: there is no display to show the game on (DISPLAY and WAYLAND_DISPLAY are unset);" \
			"run it from a desktop session, or under xvfb-run, or with ARGS=--headless"; exit 1; } ;; esac
	$(BUILD_DIR)/slingfall $(ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

check-build: check-deps
	cmake -S . -B $(CHECK_DIR) -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Check \
		-DCMAKE_CXX_FLAGS_CHECK="-O1 -gline-tables-only" -DSLINGFALL_SANITIZE=ON -DSLINGFALL_FUZZ=ON \
		-DSLINGFALL_BENCH=OFF -DSLINGFALL_WERROR=OFF $(CMAKE_FLAGS)
	cmake --build $(CHECK_DIR) -j $(JOBS)

sanitize-test: check-build
	cd $(CHECK_DIR) && ctest --output-on-failure -j $(JOBS)

# Replays the saved findings in fuzz/corpus, then fuzzes for FUZZ_SECONDS from a corpus
# seeded with the game's own data. A crash leaves its input in $(CHECK_DIR)/ to be
# added to fuzz/corpus once fixed.
fuzz: check-build
	fuzz/seed_corpus.sh $(CHECK_DIR)/corpus
	$(CHECK_DIR)/fuzz/loaders_fuzz -runs=0 fuzz/corpus
	$(CHECK_DIR)/fuzz/loaders_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
		-print_final_stats=1 -artifact_prefix=$(CHECK_DIR)/ $(CHECK_DIR)/corpus fuzz/corpus

soak: check-build
	tools/soak/soak.sh $(SOAK_RUNS) $(CHECK_DIR)/slingfall

web-deps:
	@$(MAKE) --no-print-directory install-packages WANTED="$(PACKAGES) $(WEB_PACKAGES)"
	@tools/web/source_lines.sh $(SUDO)

# The page and its files in $(WEB_DIR)/site/. The sounds are made by the desktop
# build's synthesiser, so that build is configured too (and only its sounds built).
web: web-deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) --target sounds -j $(JOBS)
	$(EMSCRIPTEN_ENV) tools/web/build_libraries.sh $(WEB_CACHE)
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_DIR) -DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_PREFIX_PATH=$(WEB_CACHE)/prefix -DCMAKE_FIND_ROOT_PATH=$(WEB_CACHE)/prefix \
		-DSLINGFALL_HOST_SOUNDS=$(abspath $(BUILD_DIR))/generated/sounds
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_DIR) -j $(JOBS)
	@echo "The page: $$(du -sh $(WEB_DIR)/site | cut -f1) in $(WEB_DIR)/site/"

# WEB_HOST=0.0.0.0 serves it to a phone on the same network as well.
web-serve: web
	@echo "The game is at http://$(WEB_HOST):$(WEB_PORT)/ (Ctrl-C stops serving it)"
	python3 -m http.server $(WEB_PORT) --bind $(WEB_HOST) --directory $(WEB_DIR)/site

# The page beside the desktop program, whose result for the same shots it must give.
web-test: web
	@$(MAKE) --no-print-directory install-packages WANTED="$(WEB_TEST_PACKAGES)"
	cmake --build $(BUILD_DIR) --target slingfall -j $(JOBS)
	/usr/bin/python3 tests/web/page_test.py $(WEB_DIR)/site $(BUILD_DIR)/slingfall

clean:
	rm -rf $(BUILD_DIR) $(PACKAGE_DIR) $(CHECK_DIR) $(WEB_DIR)

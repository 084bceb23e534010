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
CHECK_PACKAGES := clang-14 libclang-rt-14-dev
CHECK_DIR ?= build-check
FUZZ_SECONDS ?= 600
SOAK_RUNS ?= 200

SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: play test build package deps check-deps check-build sanitize-test fuzz soak clean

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

play: build
	$(BUILD_DIR)/slingfall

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

clean:
	rm -rf $(BUILD_DIR) $(PACKAGE_DIR) $(CHECK_DIR)

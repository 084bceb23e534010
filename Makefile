# Set-up and everyday commands. Each installs what is missing, then builds in $(BUILD_DIR).
BUILD_DIR ?= build
# The package is built optimised, without tests or benchmarks, in a folder of its own.
PACKAGE_DIR ?= build-package
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

PACKAGES := build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev \
	libsdl2-ttf-dev libbox2d-dev nlohmann-json3-dev libsqlite3-dev libgtest-dev libgmock-dev \
	libbenchmark-dev libfontconfig-dev fonts-dejavu-core python3

SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: play test build package deps clean

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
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

clean:
	rm -rf $(BUILD_DIR) $(PACKAGE_DIR)

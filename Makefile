# make run    installs what is missing, builds, and starts the game in a window
# make test   installs what is missing, builds, and runs every test
# make bench  builds and runs the benchmarks
# make fuzz   builds the fuzz targets with clang and libFuzzer

BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 4)

# Debian packages the build, the tests and the game need.
PACKAGES = build-essential cmake pkg-config \
  libsdl2-dev libsdl2-ttf-dev libpng-dev libssl-dev libcurl4-openssl-dev \
  nlohmann-json3-dev fonts-dejavu-core libgtest-dev googletest libbenchmark-dev \
  libcpp-httplib-dev \
  xvfb xauth

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build run test bench fuzz clean

deps:
	@missing=$$(for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -q && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/colony

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DCOLONY_BENCH=ON -DCOLONY_TESTS=OFF
	cmake --build $(BUILD)-bench -j $(JOBS) --target colony_bench
	$(BUILD)-bench/bench/colony_bench

fuzz: deps
	@for p in clang libclang-rt-dev; do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q $$p; \
	done
	CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOLONY_FUZZ=ON -DCOLONY_TESTS=OFF
	cmake --build $(BUILD)-fuzz -j $(JOBS)
	@echo "Run: $(BUILD)-fuzz/fuzz/fuzz_load -max_total_time=240 -dict=fuzz/fuzz_load.dict NEW_CORPUS_DIR fuzz/corpus/load"

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-fuzz

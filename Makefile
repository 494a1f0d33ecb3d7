# make run    installs what is missing, builds and starts the app
# make test   installs what is missing, builds and runs every test, normal and sanitizer builds
# make        builds only; make bench builds and runs the benchmarks; make format formats the tree
# make fuzz   builds the fuzz targets with clang and runs each for FUZZ_SECONDS (fuzz/README.md)
# make monkey runs the random player over the whole app in the sanitizer build: MONKEY_EVENTS
#             in all over MONKEY_SHARDS seeds at once (tools/run-monkey.sh)
JOBS ?= $(shell nproc)
BUILD := build
ASAN := build-asan
FUZZ := build-fuzz
FUZZ_SECONDS ?= 180
GEN := -G Ninja

.PHONY: all build asan fuzz-build fuzz deps run test bench clean format format-check

all: build

deps:
	@tools/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(ASAN)/build.ninja:
	cmake -S . -B $(ASAN) $(GEN) -DCMAKE_BUILD_TYPE=Debug -DMT_SANITIZE=ON -DMT_BENCH=OFF

$(FUZZ)/build.ninja:
	cmake -S . -B $(FUZZ) $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-16 \
		-DCMAKE_CXX_COMPILER=clang++-16 -DMT_FUZZ=ON -DMT_BENCH=OFF

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

asan: $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)

fuzz-build: $(FUZZ)/build.ninja
	cmake --build $(FUZZ) -j $(JOBS) --target fuzz_targets

fuzz: deps
	$(MAKE) fuzz-build
	tools/run-fuzz.sh $(FUZZ) $(FUZZ_SECONDS)

run: deps
	$(MAKE) build
	$(BUILD)/app/mossa-tibbet

test: deps
	$(MAKE) format-check
	$(MAKE) build asan
	cd $(BUILD) && ../tools/with-display.sh ctest --output-on-failure -j $(JOBS)
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)
	$(MAKE) fuzz-build
	cd $(FUZZ) && ctest --output-on-failure -j $(JOBS)

bench: deps
	$(MAKE) build
	$(BUILD)/bench/painting/painting_bench
	$(BUILD)/bench/app/app_bench
	$(BUILD)/bench/frames/frames_bench

MONKEY_EVENTS ?= 100000
.PHONY: monkey
monkey: deps
	$(MAKE) asan
	tools/run-monkey.sh $(ASAN) $(MONKEY_EVENTS)

format-check:
	@tools/check-format.sh

format:
	@tools/check-format.sh --fix

clean:
	rm -rf $(BUILD) $(ASAN) $(FUZZ)

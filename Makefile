# make run    installs what is missing, builds and starts the app
# make test   installs what is missing, builds and runs every test, normal and sanitizer builds
# make        builds only; make bench builds and runs the benchmarks; make format formats the tree
JOBS ?= $(shell nproc)
BUILD := build
ASAN := build-asan
GEN := -G Ninja

.PHONY: all build asan deps run test bench clean format format-check

all: build

deps:
	@tools/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(ASAN)/build.ninja:
	cmake -S . -B $(ASAN) $(GEN) -DCMAKE_BUILD_TYPE=Debug -DMT_SANITIZE=ON -DMT_BENCH=OFF

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

asan: $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)

run: deps
	$(MAKE) build
	$(BUILD)/app/mossa-tibbet

test: deps
	$(MAKE) format-check
	$(MAKE) build asan
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: deps
	$(MAKE) build
	$(BUILD)/bench/painting/painting_bench
	$(BUILD)/bench/app/app_bench

format-check:
	@tools/check-format.sh

format:
	@tools/check-format.sh --fix

clean:
	rm -rf $(BUILD) $(ASAN)

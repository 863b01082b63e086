BUILD_DIR ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
SANITIZE_DIR ?= build-sanitizers

.PHONY: all deps configure build run test test-sanitizers bench fuzz install package clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/mirelt

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The whole suite built with gcc's AddressSanitizer and UndefinedBehaviorSanitizer, in a build
# of its own; any finding fails its test. The consumer project that the installed-tree test
# builds links the same run-time libraries (LDFLAGS).
test-sanitizers: deps
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Release -DMIRELT_SANITIZE=ON > /dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && LDFLAGS=-fsanitize=address,undefined \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp \
		UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD_DIR)/bench/equations_bench
	$(BUILD_DIR)/bench/backward_bench
	$(BUILD_DIR)/bench/tables_bench
	$(BUILD_DIR)/bench/regions_bench
	$(BUILD_DIR)/bench/diagram_bench
	$(BUILD_DIR)/bench/states_bench

# Each fuzz target for FUZZ_SECONDS, with clang's libFuzzer and sanitizers.
fuzz:
	@scripts/install-deps --fuzz
	@cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
		-DMIRELT_FUZZ=ON -DMIRELT_WERROR=OFF > /dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS)
	@scripts/run-fuzzers $(FUZZ_DIR)/fuzz $(FUZZ_SECONDS)

# DESTDIR, when given, stages the installation below it.
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD_DIR) --prefix $(PREFIX)

package: build
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR)

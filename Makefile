# Two commands do all the set-up on a fresh Debian 12 machine:
#   make run    install what the game needs, build the game alone, start it
#   make test   install the rest, build everything, run every test
# and one more makes the Debian package:
#   make package   build/kestrov_<version>_amd64.deb

BUILD_DIR ?= build
JOBS ?= $(shell nproc)

# A build folder is made with Ninja and keeps the generator it was made with.
# make run makes it without the tests, so their libraries need not be
# installed; make test turns them on.
CONFIGURE = cmake -S . -B $(BUILD_DIR) $$([ -f $(BUILD_DIR)/CMakeCache.txt ] || echo -G Ninja) \
	-DCMAKE_BUILD_TYPE=RelWithDebInfo
TESTS_ON = grep -qx 'KESTROV_TESTS:BOOL=ON' $(BUILD_DIR)/CMakeCache.txt 2>/dev/null

# $(call BUILD,folder,target option): on a terminal Ninja shows its progress
# on one line; elsewhere only what the compiler says.
BUILD = if [ -t 1 ]; then cmake --build $(1) -j $(JOBS) $(2); \
	else cmake --build $(1) -j $(JOBS) $(2) -- --quiet; fi

.PHONY: all build build-all run test test-sanitize package bench format format-check clean

all: build

# The game alone.
build:
	@scripts/install-deps.sh game
	@[ -f $(BUILD_DIR)/CMakeCache.txt ] || $(CONFIGURE) -DKESTROV_TESTS=OFF >/dev/null
	@$(call BUILD,$(BUILD_DIR),--target kestrov)

run: build
	@exec $(BUILD_DIR)/kestrov

# Everything: the game, the tests and the benchmarks.
build-all:
	@scripts/install-deps.sh all
	@$(TESTS_ON) || $(CONFIGURE) -DKESTROV_TESTS=ON >/dev/null
	@$(call BUILD,$(BUILD_DIR),)

test: build-all
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The whole suite again with AddressSanitizer and UBSan in build-asan; there
# the thousand games run under the sanitizers instead of valgrind.
test-sanitize:
	@scripts/install-deps.sh all
	@[ -f build-asan/CMakeCache.txt ] || cmake -S . -B build-asan -G Ninja \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTROV_SANITIZE=ON >/dev/null
	@$(call BUILD,build-asan,)
	@cd build-asan && ctest --output-on-failure -j $(JOBS)

# Stripped, with its dependencies read from the program by dpkg-shlibdeps.
package: build
	@scripts/install-deps.sh package
	@cpack --config $(BUILD_DIR)/CPackConfig.cmake -B $(BUILD_DIR) >$(BUILD_DIR)/cpack.log 2>&1 || \
		{ cat $(BUILD_DIR)/cpack.log; exit 1; }
	@ls $(BUILD_DIR)/*.deb

bench: build-all
	@for b in $(BUILD_DIR)/bench/kestrov_bench_*; do $$b; done

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails, naming the lines, where a file is not formatted as clang-format would.
format-check:
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

clean:
	@rm -rf $(BUILD_DIR)

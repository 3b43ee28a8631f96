# A thin front for CMake. `make help` lists the targets.

MAKEFLAGS += --no-print-directory
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
WERROR ?= OFF
PREFIX ?= /usr/local
FUZZ_ARGS ?= -max_total_time=180

TOOLS := g++ cmake
TEST_TOOLS := $(TOOLS) libgtest-dev libgmock-dev polyglot
SOURCES = $(shell find src tests bench fuzz -name '*.cpp' -o -name '*.h')

# $(call build,folder,target,options)
build = cmake -S . -B $(1) -DQUARVELIN_WERROR=$(WERROR) $(3) >/dev/null && \
	cmake --build $(1) --target $(2) -j $(JOBS)
ctest = ctest --test-dir $(1) -j $(JOBS) --output-on-failure --no-tests=error
# The sanitizers cannot place their memory when addresses are randomised as widely as new kernels do.
FIXED_ADDRESSES = $(shell setarch -R true 2>/dev/null && echo setarch -R)

.PHONY: engine run install test test-asan test-tsan arm test-arm bench fuzz format check-format \
	clean help

engine: ## build the optimised engine, build/quarvelin (the default)
	@scripts/require $(TOOLS)
	@$(call build,build,quarvelin)

run: ## build the engine and start it
	@$(MAKE) engine >&2 </dev/null
	@exec build/quarvelin

install: engine ## put the engine on the path, in PREFIX/bin (/usr/local/bin)
	@cmake --install build --prefix "$(PREFIX)"

test: ## build and run the tests
	@scripts/require $(TEST_TOOLS)
	@$(call build,build,tests,-DQUARVELIN_TESTS=ON)
	@$(call ctest,build)

test-asan: ## run the tests under the address and undefined-behaviour sanitizers
	@scripts/require $(TEST_TOOLS)
	@$(call build,build/asan,tests,-DQUARVELIN_TESTS=ON -DQUARVELIN_SANITIZE="address;undefined")
	@$(FIXED_ADDRESSES) $(call ctest,build/asan)

test-tsan: ## run the tests that use threads under the thread sanitizer
	@scripts/require $(TEST_TOOLS)
	@$(call build,build/tsan,tests,-DQUARVELIN_TESTS=ON -DQUARVELIN_SANITIZE=thread)
	@$(FIXED_ADDRESSES) $(call ctest,build/tsan) -R Thread

arm: ## build build/arm/quarvelin, static, for 32-bit ARM without a floating-point unit
	@scripts/require cmake g++-arm-linux-gnueabi
	@$(call build,build/arm,quarvelin,-DCMAKE_TOOLCHAIN_FILE=cmake/arm.cmake)

test-arm: engine arm ## check under an emulator that it gives the same results as the native build
	@scripts/require qemu-user
	@scripts/compare-engines "$(abspath build/quarvelin)" qemu-arm "$(abspath build/arm/quarvelin)"

bench: ## measure the speed; BENCH_ARGS goes to Google Benchmark
	@scripts/require $(TOOLS) libbenchmark-dev
	@$(call build,build,benchmarks,-DQUARVELIN_BENCH=ON)
	@build/bench/benchmarks $(BENCH_ARGS)

fuzz: ## feed the readers random input, for three minutes each; FUZZ_ARGS goes to libFuzzer
	@scripts/require $(TOOLS) clang libclang-rt-dev
	@$(call build,build/fuzz,fuzzers,-DQUARVELIN_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++)
	@$(FIXED_ADDRESSES) scripts/fuzz $(FUZZ_ARGS)

format: ## format the sources
	@scripts/require clang-format
	@clang-format -i $(SOURCES)

check-format: ## check that they are formatted
	@scripts/require clang-format
	@clang-format --dry-run -Werror $(SOURCES)

clean: ## remove everything that was built
	@rm -rf build

help: ## list these targets
	@awk -F ':.*## ' '/^[a-z-]+:.*## / { printf "make %-13s %s\n", $$1, $$2 }' Makefile

# A thin front for CMake.

MAKEFLAGS += --no-print-directory
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
WERROR ?= OFF

TOOLS := g++ cmake
TEST_TOOLS := $(TOOLS) libgtest-dev libgmock-dev
SOURCES = $(shell find src tests bench -name '*.cpp' -o -name '*.h')

# $(call build,folder,target,options)
build = cmake -S . -B $(1) -DQUARVELIN_WERROR=$(WERROR) $(3) >/dev/null && \
	cmake --build $(1) --target $(2) -j $(JOBS)
ctest = ctest --test-dir $(1) -j $(JOBS) --output-on-failure --no-tests=error

.PHONY: engine run test test-asan test-tsan bench format check-format clean

engine: ## build the optimised engine, build/quarvelin (the default)
	@scripts/require $(TOOLS)
	@$(call build,build,quarvelin)

run: ## build the engine and start it
	@$(MAKE) engine >&2 </dev/null
	@exec build/quarvelin

test: ## build and run the tests
	@scripts/require $(TEST_TOOLS)
	@$(call build,build,tests,-DQUARVELIN_TESTS=ON)
	@$(call ctest,build)

test-asan: ## run the tests under the address and undefined-behaviour sanitizers
	@scripts/require $(TEST_TOOLS)
	@$(call build,build/asan,tests,-DQUARVELIN_TESTS=ON -DQUARVELIN_SANITIZE="address;undefined")
	@$(call ctest,build/asan) -E FullSize

# This sanitizer cannot place its memory when addresses are randomised as widely as new kernels do.
FIXED_ADDRESSES = $(shell setarch -R true 2>/dev/null && echo setarch -R)
test-tsan: ## run the tests that use threads under the thread sanitizer
	@scripts/require $(TEST_TOOLS)
	@$(call build,build/tsan,tests,-DQUARVELIN_TESTS=ON -DQUARVELIN_SANITIZE=thread)
	@$(FIXED_ADDRESSES) $(call ctest,build/tsan) -R Thread

bench: ## measure the speed; BENCH_ARGS goes to Google Benchmark
	@scripts/require $(TOOLS) libbenchmark-dev
	@$(call build,build,benchmarks,-DQUARVELIN_BENCH=ON)
	@build/bench/benchmarks $(BENCH_ARGS)

format: ## format the sources
	@scripts/require clang-format
	@clang-format -i $(SOURCES)

check-format: ## check that they are formatted
	@scripts/require clang-format
	@clang-format --dry-run -Werror $(SOURCES)

clean: ## remove everything that was built
	@rm -rf build

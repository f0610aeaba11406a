# A thin front for the CMake presets. Each target first installs the Debian packages that it lacks.
.PHONY: demo test test-native test-windows dll fuzz bench format check-format tidy clean
.NOTPARALLEL:

SOURCES = $(shell find $(wildcard src devhost tests fuzz bench) -name '*.cpp' -o -name '*.h')
build = cmake --preset $(1) --log-level=WARNING --no-warn-unused-cli >/dev/null && cmake --build --preset $(1)

demo:
	@scripts/install-packages native
	@$(call build,native)
	@build/native/pcl5c-demo --model finisher --all build/demo

dll:
	@scripts/install-packages dll
	@$(call build,win32) --target dll
	@echo "Built build/win32/ZV5C60_x86.dll"

test: check-format test-native test-windows

test-native:
	@scripts/install-packages native test
	@$(call build,sanitize)
	@ctest --preset sanitize

test-windows:
	@scripts/test-windows

SECONDS = 60
fuzz:
	@scripts/install-packages native fuzz
	@$(call build,fuzz)
	@scripts/fuzz $(SECONDS)

bench:
	@scripts/install-packages native bench
	@$(call build,native) --target pcl5c-bench
	@build/native/pcl5c-bench --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true \
		--benchmark_out=build/bench.json

format:
	@scripts/install-packages format
	@clang-format -i $(SOURCES)

check-format:
	@scripts/install-packages format
	@clang-format --dry-run --Werror $(SOURCES)

FILES = $(filter-out src/platform/windows/% devhost/windows/%,$(filter src/%.cpp devhost/%.cpp,$(SOURCES)))
tidy:
	@scripts/install-packages native tidy
	@cmake --preset native --log-level=WARNING --no-warn-unused-cli >/dev/null
	@printf '%s\n' $(FILES) | xargs -P $$(nproc) -n 1 clang-tidy -p build/native --quiet

clean:
	rm -rf build

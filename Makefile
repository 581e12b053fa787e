# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# WERROR=ON turns every compiler warning into an error (as CI builds).
WERROR ?= OFF

.PHONY: all setup configure build run test unit-tests sanitize-tests software-tests test-aarch64 bench bench-software fuzz package install screenshots format format-check tidy clean

all: build

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZW_WERROR=$(WERROR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/src/app/zwierlijn

# Every test; every test again built with AddressSanitizer and UndefinedBehaviorSanitizer; every
# test again with the extended format computed in software; the core's tests on 64-bit ARM.
test: unit-tests sanitize-tests software-tests test-aarch64

unit-tests: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

SAN_BUILD ?= build-sanitize
sanitize-tests: setup
	@cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZW_SANITIZE=ON -DZW_WERROR=$(WERROR) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS) --target zw-tests
	@cd $(SAN_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# Every test with the extended format computed in software, as on a machine without the x87 unit;
# then the renderer's pictures, texts and exit codes of this build and of the x87 build compared.
ZACHT_BUILD ?= build-zacht
software-tests: build
	@cmake -S . -B $(ZACHT_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZW_ZACHT=ON -DZW_WERROR=$(WERROR) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ZACHT_BUILD) -j $(JOBS)
	@cd $(ZACHT_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@bash scripts/vergelijk_rekenwijzen.sh $(BUILD)/src/tools/grensveld $(ZACHT_BUILD)/src/tools/grensveld

# The core and its tests built for 64-bit ARM with Debian's cross compiler, and run there under
# qemu's user-mode emulator (cmake/aarch64-linux-gnu.cmake): nothing of Qt, the windows or the tools.
AARCH64_BUILD ?= build-aarch64
test-aarch64:
	@bash scripts/setup.sh deps/kruis-packages.txt
	@cmake -S . -B $(AARCH64_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZW_WERROR=$(WERROR) \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/aarch64-linux-gnu.cmake $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(AARCH64_BUILD) -j $(JOBS) --target zw-tests
	@cd $(AARCH64_BUILD) && ctest --output-on-failure -j $(JOBS)

# Runs each fuzz target for FUZZ_SECONDS on a copy of its seed corpus (tests/fuzz/corpus/<name>).
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz: setup
	@bash scripts/setup.sh deps/fuzz-packages.txt
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZW_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@for doel in $(FUZZ_BUILD)/tests/fuzz/*_fuzz; do \
	  naam=$$(basename $$doel _fuzz); mkdir -p $(FUZZ_BUILD)/corpus-$$naam; \
	  echo "== $$naam ($(FUZZ_SECONDS) s)"; \
	  $$doel -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus-$$naam tests/fuzz/corpus/$$naam || exit 1; \
	done

bench: build
	@$(BUILD)/src/tools/zwierlijn-bench
	@$(BUILD)/src/tools/zacht-bench

# The fast pictures of the x87 build and of the software build, side by side, as ratios.
bench-software: build
	@cmake -S . -B $(ZACHT_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZW_ZACHT=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ZACHT_BUILD) -j $(JOBS) --target zwierlijn-bench
	@bash scripts/bench_rekenwijzen.sh $(BUILD)/src/tools/zwierlijn-bench $(ZACHT_BUILD)/src/tools/zwierlijn-bench

package: build
	@cmake --build $(BUILD) --target package
	@ls -1 $(BUILD)/*.deb

install: build
	@cmake --install $(BUILD)

# The README's pictures, made again from the real windows under a virtual X server.
screenshots: build
	@bash scripts/setup.sh deps/screenshot-packages.txt
	@xvfb-run -a -s "-screen 0 1280x800x24" $(BUILD)/src/tools/schermafdrukken/zwierlijn-schermafdrukken docs/screenshots

# Formats every C++ file as .clang-format says (`format-check` only checks); `tidy` runs the checks of .clang-tidy on every source.
SOURCES = $(shell git ls-files '*.cpp' '*.h')
format:
	@clang-format -i $(SOURCES)

# Fails on any C++ file that `make format` would change.
format-check: setup
	@clang-format --dry-run -Werror $(SOURCES)

# clang-tidy cannot read GCC's precompiled headers, so it gets a build folder of its own without them.
TIDY_BUILD ?= build-tidy
tidy: setup
	@cmake -S . -B $(TIDY_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZW_PCH=OFF >/dev/null
	@cmake --build $(TIDY_BUILD) --target zwtoolkit_autogen zwforms_autogen
	@run-clang-tidy -p $(TIDY_BUILD) -quiet '$(CURDIR)/(src|tests)/.*\.cpp$$'

clean:
	rm -rf $(BUILD)

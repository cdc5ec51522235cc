# `make run` starts ZT319KE, `make test` builds and runs every test.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# The tests run a second time in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer; made with clang, that build also runs the fuzz targets.
SANITIZE_DIR ?= $(BUILD_DIR)/sanitize
SANITIZE_CXX ?= $(shell command -v clang++ || command -v g++)

.PHONY: all deps configure build run test clean

all: build

deps:
	@scripts/install-deps

# Compiler warnings are errors. A build directory configured before a change to
# these lines is configured again, so it picks the change up.
$(BUILD_DIR)/build.ninja: Makefile | deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
	@touch $@

$(SANITIZE_DIR)/build.ninja: Makefile | deps
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_COMPILER=$(SANITIZE_CXX) \
	  -DCMAKE_PROJECT_INCLUDE=$(CURDIR)/cmake/sanitize.cmake \
	  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
	@touch $@

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/dist/V200/ZT319KE

test: build $(SANITIZE_DIR)/build.ninja
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@echo "== The same tests with AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz runs"
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	@cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)

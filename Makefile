# SPDX-License-Identifier: GPL-3.0-or-later
# make run  — install what is missing, build, start Grepton
# make test — install what is missing, build, run every test
# make package — build the Debian package build/grepton_<version>_<arch>.deb
PRESET ?= default
JOBS ?= $(shell nproc)

.PHONY: deps build run test package sanitize bench clean

deps:
	@tools/install-deps.sh

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	@if [ -x build/bin/grepton ]; then build/bin/grepton; else build/bin/grepton-calc --help; fi

# The tests' scratch files stay inside the build tree, so that test runs in
# several checkouts at once do not share them.
test: build
	mkdir -p build/test-tmp
	TMPDIR=$(CURDIR)/build/test-tmp ctest --preset $(PRESET) -j $(JOBS) --timeout 300

package: build
	cmake --build --preset $(PRESET) --target package

# Every test again, under ASan, UBSan and the standard library's bounds checks.
sanitize: deps
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)
	mkdir -p build-sanitize/test-tmp
	TMPDIR=$(CURDIR)/build-sanitize/test-tmp ctest --preset sanitize -j $(JOBS) --timeout 300

bench: build
	build/bin/grepton-bench
	build/bin/grepton-fensterbench
	bench/batch-throughput.sh build/bin
	bench/start-up.sh build/bin

clean:
	rm -rf build build-sanitize

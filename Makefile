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

# The tests' scratch files go to a folder of this run's own, so that test runs
# in several checkouts at once do not share them; a short path, because local
# sockets are made there too.
TESTLAUF = d=$$(mktemp -d /tmp/grepton-test.XXXXXX) && chmod 1777 "$$d" || exit 1; \
	TMPDIR=$$d ctest --preset $(1) -j $(JOBS) --timeout 300; s=$$?; rm -rf "$$d"; exit $$s

test: build
	@$(call TESTLAUF,$(PRESET))

package: build
	cmake --build --preset $(PRESET) --target package

# Every test again, under ASan, UBSan and the standard library's bounds checks.
sanitize: deps
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)
	@$(call TESTLAUF,sanitize)

bench: build
	build/bin/grepton-bench
	build/bin/grepton-fensterbench
	bench/batch-throughput.sh build/bin
	bench/calc-file-rows.sh build/bin
	bench/start-up.sh build/bin

clean:
	rm -rf build build-sanitize

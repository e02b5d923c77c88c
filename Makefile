# SPDX-License-Identifier: GPL-3.0-or-later
# make run  — install what is missing, build, start Grepton
# make test — install what is missing, build, run every test
# make package — build the Debian package build-release/grepton_<version>_<arch>.deb
# make bench — speed and memory of the release build
PRESET ?= default
JOBS ?= $(shell nproc)
# What ships or is measured is built with grepton-calc's profile, in a folder
# of its own, so that the everyday build never compiles with it.
package bench: PRESET = release
BAU = $(if $(filter release,$(PRESET)),build-release,$(if $(filter sanitize,$(PRESET)),build-sanitize,build))

.PHONY: deps build run test package sanitize bench clean

deps:
	@tools/install-deps.sh

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	@if [ -x $(BAU)/bin/grepton ]; then $(BAU)/bin/grepton; else $(BAU)/bin/grepton-calc --help; fi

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
	$(BAU)/bin/grepton-bench
	$(BAU)/bin/grepton-fensterbench
	bench/batch-throughput.sh $(BAU)/bin
	bench/calc-file-rows.sh $(BAU)/bin
	bench/pictures.sh $(BAU)/bin
	bench/start-up.sh $(BAU)/bin

clean:
	rm -rf build build-release build-sanitize

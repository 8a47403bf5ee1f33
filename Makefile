# make run    install what is missing, build, start the gadget
# make test   install what is missing, build with sanitizers, run every test
# make bench  build optimised and run the benchmarks
# make fuzz   build the fuzz targets with clang and run each for a minute
# make install PREFIX=~/.local   install the gadget for the current user
# make deb    build the Debian package build/deb/qorva_<version>_<arch>.deb

PREFIX ?= $(HOME)/.local
JOBS ?= $(shell nproc)
CMAKE_GEN := -G Ninja

.PHONY: deps run build test bench fuzz install uninstall deb clean

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B build/run $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQORVA_TESTS=OFF >/dev/null
	@cmake --build build/run -j $(JOBS)

run: build
	./build/run/bin/qorva

test: deps
	@cmake -S . -B build/test $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DQORVA_SANITIZE=ON >/dev/null
	@cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS) --timeout 900

bench: deps
	@cmake -S . -B build/bench $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DQORVA_TESTS=OFF -DQORVA_BENCH=ON >/dev/null
	@cmake --build build/bench -j $(JOBS)
	@for b in build/bench/bin/bench_*; do echo "== $$b"; "$$b" || exit 1; done
	@bench/startup.sh build/bench

fuzz: deps
	@CXX=clang++ cmake -S . -B build/fuzz $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DQORVA_TESTS=OFF -DQORVA_FUZZ=ON >/dev/null
	@cmake --build build/fuzz -j $(JOBS)
	@for f in build/fuzz/bin/fuzz_*; do n=$$(basename $$f); mkdir -p build/fuzz/corpus/$$n; \
	  echo "== $$n"; $$f -max_total_time=60 -artifact_prefix=build/fuzz/ build/fuzz/corpus/$$n fuzz/corpus/$$n || exit 1; done

# Built apart from make run's copy: the installed program never writes into
# its own folder.
install: deps
	@cmake -S . -B build/install $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQORVA_TESTS=OFF \
	  -DQORVA_INSTALLED=ON >/dev/null
	@cmake --build build/install -j $(JOBS)
	cmake --install build/install --prefix '$(PREFIX)'

# The package names its maintainer, as Debian requires, and the project's home
# page when one is given: make deb MAINTAINER="Name <address>" HOMEPAGE=https://...
# The maintainer defaults to DEBFULLNAME and DEBEMAIL, as Debian's own tools do.
MAINTAINER ?= $(if $(DEBEMAIL),$(if $(DEBFULLNAME),$(DEBFULLNAME) <$(DEBEMAIL)>,$(DEBEMAIL)))
HOMEPAGE ?=

# Built with Debian's hardening flags, as a package built by dpkg would be.
deb: deps
	@if [ -z '$(MAINTAINER)' ]; then \
	  echo "make deb: the package needs a maintainer: make deb MAINTAINER='Name <address>'" \
	    "(or set DEBFULLNAME and DEBEMAIL)" >&2; exit 2; fi
	@export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	  cmake -S . -B build/deb $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQORVA_TESTS=OFF -DQORVA_INSTALLED=ON \
	  -DQORVA_MAINTAINER='$(MAINTAINER)' -DQORVA_HOMEPAGE='$(HOMEPAGE)' \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" >/dev/null
	@cmake --build build/deb -j $(JOBS)
	@cd build/deb && cpack --config CPackConfig.cmake

uninstall:
	@scripts/uninstall build/install/install_manifest.txt

clean:
	rm -rf build

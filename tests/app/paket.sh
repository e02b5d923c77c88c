#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a finished build, checks that it holds exactly
# what `cmake --install` puts under /usr and what a desktop needs, that
# lintian finds no error in it, and runs the programs from its unpacked tree.
# Usage: paket.sh CPACK BUILD-DIR WORK-DIR VERSION
set -euo pipefail
cpack=$1 build=$2 arbeit=$3 version=$4
fehler=0
falsch() {
    printf '%s\n' "$*" >&2
    fehler=1
}
rm -rf "$arbeit"
mkdir -p "$arbeit"
"$cpack" --config "$build/CPackConfig.cmake" -B "$arbeit/paket" >"$arbeit/cpack.log" 2>&1 || {
    cat "$arbeit/cpack.log" >&2
    exit 1
}
deb=$arbeit/paket/grepton_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || {
    echo "no package $deb" >&2
    exit 1
}

# The same files as the installation under /usr.
DESTDIR=$arbeit/baum cmake --install "$build" --prefix /usr >/dev/null
baum=$(cd "$arbeit/baum" && find . ! -type d | sort)
inhalt=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
[[ $baum == "$inhalt" ]] || falsch "package and installation differ:
$(diff <(echo "$baum") <(echo "$inhalt"))"
for datei in usr/bin/grepton usr/bin/grepton-calc usr/share/applications/grepton.desktop \
    usr/share/man/man1/grepton.1.gz usr/share/man/man1/grepton-calc.1.gz \
    usr/share/bash-completion/completions/grepton-calc usr/share/zsh/vendor-completions/_grepton-calc \
    usr/share/doc/grepton/copyright usr/share/doc/grepton/changelog.gz \
    usr/share/metainfo/org.grepton.Grepton.metainfo.xml usr/share/icons/hicolor/scalable/apps/grepton.svg \
    usr/share/grepton/GREPTNGB.HLP usr/share/grepton/grepton-bilder@2.rcc; do
    grep -qx "./$datei" <<<"$inhalt" || falsch "missing in the package: /$datei"
done
for modul in grepton-bericht grepton-kurve grepton-zusatz; do
    grep -qE "^\./usr/lib/[^/]+/grepton/$modul\.so\$" <<<"$inhalt" ||
        falsch "the module $modul.so is not in a private multiarch directory"
done

# Control fields; the dependencies come from the binaries.
[[ $(dpkg-deb -f "$deb" Package) == grepton ]] || falsch "package name"
[[ $(dpkg-deb -f "$deb" Section) == science ]] || falsch "section: $(dpkg-deb -f "$deb" Section)"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || falsch "version: $(dpkg-deb -f "$deb" Version)"
abhaengig=$(dpkg-deb -f "$deb" Depends)
for paket in libc6 libstdc++6 libqt6widgets6 libqt6printsupport6; do
    [[ $abhaengig == *"$paket "* ]] || falsch "no dependency on $paket: $abhaengig"
done
[[ $(dpkg-deb -f "$deb" Description | wc -l) -gt 3 ]] || falsch "no long description"
# A private module needs no ldconfig run, so no maintainer script at all.
steuerung=$(dpkg-deb -I "$deb")
grep -qE '^ +[0-9]+ bytes, +[0-9]+ lines +\* +(postinst|postrm)' <<<"$steuerung" &&
    falsch "the package has maintainer scripts:
$steuerung"

if command -v lintian >/dev/null; then
    # As root lintian notes that it would rather not be.
    befund=$(lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1) || falsch "lintian finds errors"
    grep -v '^running with root' <<<"$befund" >&2 || true
fi

# The unpacked programs work in place.
dpkg-deb -x "$deb" "$arbeit/entpackt"
bin=$arbeit/entpackt/usr/bin
[[ $(env -u DISPLAY -u QT_QPA_PLATFORM "$bin/grepton" --version) == "grepton $version" ]] ||
    falsch "the unpacked grepton does not answer --version"
"$bin/grepton-calc" --mass 10 --dimension 200 | grep -q '^Suction Cup' ||
    falsch "the unpacked grepton-calc calculates nothing"
QT_QPA_PLATFORM=offscreen "$bin/grepton-calc" --mass 10 --dimension 200 --report "$arbeit/bericht.pdf" \
    >/dev/null 2>"$arbeit/bericht.log" || falsch "the unpacked grepton-calc writes no report: $(cat "$arbeit/bericht.log")"
[[ $(head -c 5 "$arbeit/bericht.pdf" 2>/dev/null) == %PDF- ]] || falsch "the report is no PDF"
QT_QPA_PLATFORM=offscreen "$bin/grepton-calc" --mass 10 --dimension 200 --plot "$arbeit/kurve.png" \
    >/dev/null 2>"$arbeit/kurve.log" || falsch "the unpacked grepton-calc draws no curve: $(cat "$arbeit/kurve.log")"
exit $fehler

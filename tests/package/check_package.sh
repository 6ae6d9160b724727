#!/usr/bin/env bash
# check_package.sh CPACK CPACK_CONFIG SCRATCH APP_ID VERSION DEBUG_PACKAGE PLUGIN_DIR: makes the
# Debian package from the built programs, unpacks it into a scratch root and checks that
# everything is where a desktop looks for it, that the programs run from there and are hardened,
# that the package names the libraries they need, carries its licence, changelog and manual
# pages, and passes lintian. DEBUG_PACKAGE (yes or no) says whether a debug symbol package comes
# beside it; PLUGIN_DIR is where the solver plugin lies below usr/.
set -euo pipefail
cpack=$1 cpack_config=$2 scratch=$3 app_id=$4 version=$5 debug_package=$6 plugin_dir=$7
plugin=usr/$plugin_dir/spaltwerk-minimum.so

failed=0
fail() { echo "FAIL: $*"; failed=1; }

rm -rf "$scratch"
mkdir -p "$scratch"
if ! "$cpack" -G DEB --config "$cpack_config" -B "$scratch/out" > "$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    exit 1
fi
debs=("$scratch"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: not one package in $scratch/out"
    exit 1
fi
deb=${debs[0]}
root=$scratch/root
dpkg-deb -x "$deb" "$root"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# Exactly these files: nothing missing, and no test, library or header slipped in.
icons=usr/share/icons/hicolor
expected=$(
    printf '%s\n' usr/bin/spaltwerk usr/bin/spaltwerk-batch "$plugin" \
        "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
        "$icons/scalable/apps/$app_id.svg" \
        usr/share/doc/spaltwerk/copyright usr/share/doc/spaltwerk/changelog.gz \
        usr/share/man/man1/spaltwerk.1.gz usr/share/man/man1/spaltwerk-batch.1.gz
    for size in 16 32 48 64 128 256; do echo "$icons/${size}x$size/apps/$app_id.png"; done
)
actual=$(cd "$root" && find . -type f | sed 's|^\./||')
if ! diff <(sort <<< "$expected") <(sort <<< "$actual") > "$scratch/files.diff"; then
    fail "the package's files differ from the expected ones (< expected, > packaged):"
    cat "$scratch/files.diff"
fi

for program in spaltwerk spaltwerk-batch; do
    kind=$(file -b "$root/usr/bin/$program")
    if [[ $kind != ELF*executable*", stripped"* ]]; then
        fail "usr/bin/$program is no stripped executable: $kind"
    fi
done
kind=$(file -b "$root/$plugin")
if [[ $kind != ELF*"shared object"*", stripped"* ]]; then
    fail "$plugin is no stripped library: $kind"
fi
for size in 16 32 48 64 128 256; do
    kind=$(file -b "$root/$icons/${size}x$size/apps/$app_id.png")
    if [[ $kind != "PNG image data, $size x $size,"* ]]; then
        fail "the $size px icon is $kind"
    fi
done

# The menu entry starts the installed program and shows the installed icon; the metainfo
# finds its menu entry in the tree.
desktop=$root/usr/share/applications/$app_id.desktop
if ! grep -qx "Exec=spaltwerk" "$desktop"; then
    fail "the menu entry does not start spaltwerk"
fi
if ! grep -qx "Icon=$app_id" "$desktop"; then
    fail "the menu entry does not show the icon $app_id"
fi
if ! appstreamcli validate-tree --no-net --strict "$root" > "$scratch/validate-tree.log" 2>&1; then
    fail "appstreamcli validate-tree:"
    cat "$scratch/validate-tree.log"
fi

# The installed batch program calculates: two parts of 500 fill one whole of 1000.
if ! plan=$(printf '%s\n' Groesse=1000 Verlustname=0 TM1=500 AM1=2 |
    "$root/usr/bin/spaltwerk-batch"); then
    fail "the installed spaltwerk-batch failed"
elif [[ $plan != " ( 01 ) * 1000 * = 500,500,"* ]]; then
    fail "the installed spaltwerk-batch printed: $plan"
fi

# It finds its solver plugin in the installed library folder: 6+5+5 twice and 4+4+4+4 fill
# three wholes of 16, proven.
if ! stats=$(printf '%s\n' Groesse=16 Verlustname=0 TM1=6 AM1=2 TM2=5 AM2=4 TM3=4 AM3=4 |
    "$root/usr/bin/spaltwerk-batch" --minimum --stats 2>&1 > /dev/null); then
    fail "the installed spaltwerk-batch --minimum failed: $stats"
elif [[ $stats != *" wholes=3 "*"lower_bound=3 proven=1" ]]; then
    fail "the installed spaltwerk-batch --minimum --stats reported: $stats"
fi

# Depends, as dpkg-shlibdeps derived it: the C++ run-time and Qt's widget libraries, each with a
# lowest version, the solver plugin's COIN-OR libraries (whose packages state none for some),
# and no development package.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    if [[ ", $depends," != *", $library (>= "[0-9]*")",* ]]; then
        fail "Depends names no $library with a lowest version"
    fi
done
for library in coinor-libcbc3 coinor-libclp1 coinor-libcoinutils3v5; do
    if [[ ", $depends," != *", $library"[,\ ]* ]]; then
        fail "Depends names no $library"
    fi
done
if [[ $depends == *-dev* ]]; then
    fail "Depends names a development package"
fi

# Each program answers --version with the package's version.
for program in spaltwerk spaltwerk-batch; do
    answer=$("$root/usr/bin/$program" --version 2>&1) || true
    if [ "$answer" != "$program $version" ]; then
        fail "$program --version answered: $answer"
    fi
done

# The licence, machine-readable; the changelog names this version first and is compressed as
# Debian wants it (no name, no time stamp in the gzip header).
doc=$root/usr/share/doc/spaltwerk
if [ "$(head -n 1 "$doc/copyright")" != \
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    ! grep -qx "License: Expat" "$doc/copyright"; then
    fail "the copyright file is no machine-readable Expat (MIT) licence"
fi
if ! gzip -t "$doc/changelog.gz" ||
    [[ $(gzip -dc "$doc/changelog.gz" | head -n 1) != "spaltwerk ($version) "* ]]; then
    fail "the changelog does not start with version $version"
fi
if [ "$(dpkg-deb -f "$deb" Version)" != "$version" ]; then
    fail "the package's version is $(dpkg-deb -f "$deb" Version), not $version"
fi
if [ "$(od -An -tu4 -j4 -N4 "$doc/changelog.gz" | tr -d ' ')" != 0 ]; then
    fail "the changelog's gzip header carries a time stamp (gzip -n)"
fi

# The manual pages: each renders without a warning from groff, names its program and its
# options; spaltwerk-batch's also the job format, the exit codes and an example.
# -k: preconv, as man-db renders a page, so that UTF-8 in a page (the German column names) reads
# as UTF-8.
render() { gzip -dc "$1" | LC_ALL=C.UTF-8 groff -k -man -Tutf8 "${@:2}" 2>&1; }
for program in spaltwerk spaltwerk-batch; do
    page=$root/usr/share/man/man1/$program.1.gz
    warnings=$(render "$page" -ww -z)
    [ -z "$warnings" ] || fail "$program(1) renders with warnings: $warnings"
    text=$(render "$page" | col -b)
    if [[ $text != *"NAME"*"$program - "*"SYNOPSIS"*"--version"* ]]; then
        fail "$program(1) has no NAME, SYNOPSIS and --version"
    fi
done
text=$(render "$root/usr/share/man/man1/spaltwerk-batch.1.gz" | col -b)
for section in OPTIONS "JOB FORMAT" "EXIT STATUS" EXAMPLE; do
    [[ $text == *"$section"* ]] || fail "spaltwerk-batch(1) has no section $section"
done

# Hardened programs: PIE, stack protector, full RELRO with immediate binding. Two checks are
# left out. Fortify (--nofortify): the programs' only fortifiable calls (memcpy, memmove,
# memset) copy sizes known only at run time, which the fortified build leaves as they are, so
# hardening-check would report "only unprotected functions found", the false alarm its manual
# describes. Control flow protection (--nocfprotection): Debian 12's C start-up files lack it,
# so no program linked there can carry it.
for program in spaltwerk spaltwerk-batch; do
    if ! hardening-check --nofortify --nocfprotection "$root/usr/bin/$program" > "$scratch/hardening-$program.log" 2>&1; then
        fail "usr/bin/$program is not hardened:"
        cat "$scratch/hardening-$program.log"
    fi
done

# The debug symbols: a package beside this one, holding each program's by its build id.
ddebs=("$scratch"/out/*.ddeb)
if [ "$debug_package" = yes ]; then
    if [ ! -f "${ddebs[0]}" ]; then
        fail "no debug symbol package beside $(basename "$deb")"
    else
        dpkg-deb -x "${ddebs[0]}" "$scratch/debug"
        for program in spaltwerk spaltwerk-batch; do
            build_id=$(readelf -n "$root/usr/bin/$program" | sed -n 's/.*Build ID: //p')
            if [ ! -f "$scratch/debug/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" ]; then
                fail "the debug symbol package holds nothing for $program (build id $build_id)"
            fi
        done
    fi
elif [ -f "${ddebs[0]}" ]; then
    fail "a debug symbol package from a build without debug information"
fi

# lintian, pedantic: no error and no warning; what it only notes is listed.
lintian --pedantic --display-info --tag-display-limit 0 "$deb" > "$scratch/lintian.log" 2>&1 || true
grep -v "running with root privileges" "$scratch/lintian.log" || true
if grep -qE "^[EW]: " "$scratch/lintian.log"; then
    fail "lintian reports errors or warnings (above)"
fi

exit $failed

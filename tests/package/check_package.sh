#!/usr/bin/env bash
# check_package.sh CPACK CPACK_CONFIG SCRATCH APP_ID PLUGIN_DIR: makes the Debian package from the built programs,
# unpacks it into a scratch root and checks that everything is where a desktop looks for it,
# that the programs run from there, and that the package names the libraries they need.
set -euo pipefail
cpack=$1 cpack_config=$2 scratch=$3 app_id=$4 plugin_dir=$5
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
        "$icons/scalable/apps/$app_id.svg"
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

exit $failed

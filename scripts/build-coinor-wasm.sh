#!/usr/bin/env bash
# Builds COIN-OR's solvers (CoinUtils, Osi, Clp, Cgl, Cbc) as static WebAssembly libraries with
# Debian's emscripten, from Debian's own source packages of the versions the desktop build links
# (its coinor-lib*-dev packages), for the browser build of the minimum plan. The result lies in a
# cache outside the checkout,
#   ${SPALTWERK_CACHE_DIR:-${XDG_CACHE_HOME:-~/.cache}/spaltwerk}/coinor-wasm/<key>/
# with lib/ (the libraries, lib/pkgconfig/) and include/coin/. The key is a hash of the five
# source versions, the toolchain's package versions and the flags (the folder's
# coinor-wasm.manifest lists them); a folder with its stamp is complete, and a second run only
# prints it. Installs what is missing; idempotent and non-interactive; run as root (or with sudo
# available). Progress goes to standard error, the prefix is the last line of standard output:
#   prefix=$(scripts/build-coinor-wasm.sh | tail -n1)
set -euo pipefail

say() { echo "build-coinor-wasm: $* ($(date -u +%H:%M:%S))" >&2; }
die() { echo "build-coinor-wasm: $*" >&2; exit 1; }

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive

# The desktop build's development packages, in the order they build on each other.
dev_packages=(coinor-libcoinutils-dev coinor-libosi-dev coinor-libclp-dev coinor-libcgl-dev
              coinor-libcbc-dev)
# emscripten, dpkg-source to unpack Debian's sources, pkg-config for COIN-OR's configure scripts
# to find each other.
tools=(emscripten dpkg-dev make pkgconf)

apt_updated=no
apt_update() {
    [ $apt_updated = yes ] && return
    "${as_root[@]}" apt-get update -qq
    apt_updated=yes
}

missing=()
for package in "${tools[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    say "installing ${missing[*]}"
    apt_update
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

# Each development package's source package and version, as the desktop build links it: the
# installed package, else the one apt would install. (apt-cache is asked once: each call takes a
# second where apt keeps no package cache.)
declare -A source_of
pending=()
for package in "${dev_packages[@]}"; do
    line=$(dpkg-query -W -f='${db:Status-Status} ${source:Package} ${source:Version}' \
           "$package" 2>/dev/null || true)
    if [[ $line == installed\ * ]]; then
        source_of[$package]=${line#installed }
    else
        pending+=("$package")
    fi
done
candidates() {
    apt-cache policy "${pending[@]}" 2>/dev/null |
        awk '/^[^ ]/ { package = $1; sub(/:$/, "", package) }
             /^  Candidate: / && $2 != "(none)" { print package "=" $2 }'
}
if [ ${#pending[@]} -gt 0 ]; then
    wanted=($(candidates))
    if [ ${#wanted[@]} -lt ${#pending[@]} ]; then
        apt_update
        wanted=($(candidates))
    fi
    [ ${#wanted[@]} -eq ${#pending[@]} ] || die "apt knows no version of some of ${pending[*]}"
    # "Source: name" or, where the binary's version differs, "Source: name (version)".
    while read -r package name version; do
        source_of[$package]="$name $version"
    done < <(apt-cache show "${wanted[@]}" |
             awk -v RS= '{ package = ""; source = ""; version = ""
                           n = split($0, lines, "\n")
                           for (i = 1; i <= n; i++) {
                               if (lines[i] ~ /^Package: /) package = substr(lines[i], 10)
                               if (lines[i] ~ /^Version: /) version = substr(lines[i], 10)
                               if (lines[i] ~ /^Source: /) source = substr(lines[i], 9)
                           }
                           if (source == "") source = package
                           if (source ~ /\(/) {
                               version = source; sub(/.*\(/, "", version); sub(/\).*/, "", version)
                               sub(/ .*/, "", source)
                           }
                           print package, source, version }')
fi
sources=()
for package in "${dev_packages[@]}"; do
    [ -n "${source_of[$package]:-}" ] || die "no source package found for $package"
    sources+=("${source_of[$package]}")
done

# The toolchain: emscripten and the clang, lld, LLVM and binaryen it runs.
toolchain=(emscripten $(dpkg-query -W -f='${Depends}' emscripten | tr ',|' '\n\n' |
                        sed 's/^ *//; s/[ :(].*//' |
                        grep -E '^(binaryen|clang|lld|llvm)(-[0-9]+)?$'))

# COIN-OR throws CoinError through our code, so it is compiled with the exception mode of the
# browser build (WebAssembly's own exceptions); configure links its test programs with it too.
cflags="-O2 -fwasm-exceptions"
ldflags="-fwasm-exceptions"
# The tarballs' config.sub knows no wasm32 triple: a 32-bit Linux host configures the same way.
# Without F77 set, configure would find the machine's gfortran and test its runtime.
configure_args=(--host=i686-pc-linux-gnu --enable-static --disable-shared
                --disable-dependency-tracking --disable-zlib --disable-bzlib
                --without-lapack --without-blas F77=unavailable)
# Raised when the build changes in a way the lines below do not show.
recipe=1

manifest=$(
    printf 'source %s\n' "${sources[@]}"
    dpkg-query -W -f='toolchain ${Package} ${Version}\n' "${toolchain[@]}"
    printf 'configure %s\n' "${configure_args[@]}"
    printf 'flags %s\n' "CFLAGS=$cflags" "CXXFLAGS=$cflags" "LDFLAGS=$ldflags"
    echo "recipe $recipe"
)
key=$(sha256sum <<<"$manifest" | cut -c1-16)
cache=${SPALTWERK_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/spaltwerk}/coinor-wasm
prefix=$cache/$key
stamp_name=.complete
stamp=$prefix/$stamp_name
if [ -f "$stamp" ]; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache"
exec 9>"$cache/$key.lock"
if ! flock -n 9; then
    say "waiting for another run building $key"
    flock 9
fi
if [ -f "$stamp" ]; then
    echo "$prefix"
    exit 0
fi

# Built in $build, installed into $stage, both beside the cache folder (so that the final move is
# a rename) and both only ever touched under the lock. A half build never carries the stamp nor
# the cache folder's name; its logs stay in $build until the next run.
build=$cache/$key.build
stage=$cache/$key.stage
rm -rf "$build" "$stage" "$prefix"
mkdir -p "$build/logs" "$build/src" "$stage"
trap 'rm -rf "$stage"' EXIT

# Runs a step with its output in a log, and shows the log's end when it fails.
logged() {
    local log=$build/logs/$1
    shift
    if ! "$@" >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        die "${log##*/} shows a failure; the whole log: $log"
    fi
}

# apt-get source needs deb-src entries. Where they are missing, each deb entry of the archives
# that offer our packages gets its deb-src twin, in files of our own, with the same options (an
# entry for the same archive with another Signed-By would stop apt).
sources_known() {
    local entry name version
    for entry in "${sources[@]}"; do
        read -r name version <<<"$entry"
        apt-cache showsrc --only-source "$name" 2>/dev/null |
            grep -x "Version: $version" >/dev/null || return 1
    done
}
add_deb_src() {
    local archives sources_list=/etc/apt/sources.list.d/spaltwerk-deb-src
    archives=$(apt-cache policy "${dev_packages[@]}" |
               awk '$2 ~ /:\/\// { sub(/\/$/, "", $2); print $2 }' | sort -u | tr '\n' ' ')
    [ -n "$archives" ] || die "found no archive that offers ${dev_packages[*]}"
    local -a list_files=() deb822_files=()
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] && [ "$file" != "$sources_list.list" ] && list_files+=("$file")
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && [ "$file" != "$sources_list.sources" ] && deb822_files+=("$file")
    done
    local one_line="" deb822=""
    [ ${#list_files[@]} -eq 0 ] || one_line=$(awk -v archives=" $archives" '
        $1 == "deb" || $1 == "deb-src" {
            rest = substr($0, index($0, $1) + length($1))
            where = rest; sub(/^[ \t]*(\[[^]]*\])?[ \t]*/, "", where)
            split(where, word, /[ \t]+/); sub(/\/$/, "", word[1])
            if ($1 == "deb-src") { present[word[1] " " word[2]] = 1; next }
            if (index(archives, " " word[1] " ")) { key[++n] = word[1] " " word[2]; line[n] = rest }
        }
        END { for (i = 1; i <= n; i++) if (!(key[i] in present)) print "deb-src" line[i] }
        ' "${list_files[@]}")
    [ ${#deb822_files[@]} -eq 0 ] || deb822=$(awk -v archives=" $archives" '
        BEGIN { RS = ""; FS = "\n" }
        {
            types = ""; uris = ""; enabled = "yes"; fields = ""
            for (i = 1; i <= NF; i++) {
                if ($i ~ /^#/) continue
                split($i, kv, ":"); name = tolower(kv[1])
                value = substr($i, index($i, ":") + 1)
                if (name == "types") { types = " " value " "; continue }
                if (name == "uris") uris = value
                if (name == "enabled") enabled = tolower(value)
                fields = fields $i "\n"
            }
            gsub(/[ \t]+/, " ", types)
            if (types !~ / deb / || types ~ / deb-src / || enabled ~ /no/) next
            n = split(uris, list, /[ \t]+/)
            for (i = 1; i <= n; i++) {
                uri = list[i]; sub(/\/$/, "", uri)
                if (uri != "" && index(archives, " " uri " ")) {
                    printf "%sTypes: deb-src\n%s", (printed++ ? "\n" : ""), fields
                    break
                }
            }
        }' "${deb822_files[@]}")
    [ -n "$one_line$deb822" ] || die "found no deb entry for $archives to add deb-src to"
    local note="# Added by spaltwerk's scripts/build-coinor-wasm.sh, for apt-get source."
    if [ -n "$one_line" ]; then
        printf '%s\n%s\n' "$note" "$one_line" | "${as_root[@]}" tee "$sources_list.list" >/dev/null
    fi
    if [ -n "$deb822" ]; then
        printf '%s\n%s\n' "$note" "$deb822" | "${as_root[@]}" tee "$sources_list.sources" >/dev/null
    fi
    say "added deb-src entries for ${archives% }"
    apt_updated=no
    apt_update
}
if ! sources_known; then
    add_deb_src
    sources_known || die "apt does not offer the sources of ${sources[*]}"
fi

say "building ${sources[*]} into $prefix"
specs=()
for entry in "${sources[@]}"; do
    read -r name version <<<"$entry"
    specs+=("$name=$version")
done
cd "$build/src"
logged sources.log apt-get source --download-only "${specs[@]}"

# Debian's frozen library cache (nothing built on first use); node finds Debian's acorn only there.
export EM_FROZEN_CACHE=1
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# The asserts (on, as in Debian's build) name their headers: by the prefix, not the stage.
path_flags="-ffile-prefix-map=$stage=. -ffile-prefix-map=$build/src=."
for entry in "${sources[@]}"; do
    read -r name version <<<"$entry"
    say "$name $version"
    logged "$name.unpack.log" dpkg-source -x "${name}_${version#*:}.dsc" "$name"
    cd "$name"
    logged "$name.configure.log" emconfigure ./configure --prefix="$stage" "${configure_args[@]}" \
        "CFLAGS=$cflags $path_flags" "CXXFLAGS=$cflags $path_flags" "LDFLAGS=$ldflags" \
        PKG_CONFIG_LIBDIR="$stage/lib/pkgconfig"
    # configure replaces compiler flags that fail its test link with its own, silently.
    dropped=$(find . -name Makefile -exec grep -HE '^C(XX)?FLAGS = ' {} + |
              grep -v -- '-fwasm-exceptions' || true)
    [ -z "$dropped" ] || die "configure dropped our flags: $dropped"
    # Only the libraries: the command-line solvers are of no use in the browser.
    logged "$name.make.log" emmake make -j2 bin_PROGRAMS=
    logged "$name.install.log" emmake make install bin_PROGRAMS=
    cd ..
done

# What the browser build needs: the libraries, their headers and pkg-config files, and the
# licences; not the documentation, the sample data, Osi's unit test library, nor libtool's
# archives (they name absolute paths).
say "finishing $prefix"
cd "$stage"
mkdir -p licenses
for license in share/coin/doc/*/LICENSE; do
    cp "$license" "licenses/$(basename "$(dirname "$license")").LICENSE"
done
rm -rf share bin lib/*.la lib/libOsiCommonTests.a lib/pkgconfig/coindatasample.pc \
    lib/pkgconfig/osi-unittests.pc
# The pkg-config files find the prefix from where they lie, so the folder can move (here: from
# the stage to its name).
sed -i 's|^prefix=.*|prefix=${pcfiledir}/../..|' lib/pkgconfig/*.pc
if grep -rlF "$stage" . >&2; then
    die "these files still name the staging folder $stage"
fi
# The libraries that throw must do so with WebAssembly's own exceptions (their objects then
# carry the C++ exception tag), or CoinError never reaches our catch.
for library in lib/libCoinUtils.a lib/libOsi.a lib/libClp.a lib/libCgl.a lib/libCbc.a; do
    emnm "$library" 2>/dev/null | grep __cpp_exception >/dev/null ||
        die "$library is not built with -fwasm-exceptions"
done
printf '%s\n' "$manifest" >coinor-wasm.manifest
date -u +%Y-%m-%dT%H:%M:%SZ >"$stamp_name"
cd "$cache"
mv -T "$stage" "$prefix"
rm -rf "$build"
say "done: $(du -sh "$prefix" | cut -f1) in $prefix"
echo "$prefix"

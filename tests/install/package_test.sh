#!/usr/bin/env bash
# The Debian package: `cpack -G DEB` in the build directory makes kavallo_VERSION_ARCH.deb; its
# control names the runtime packages, it holds the command, the programs, the data and the
# desktop files under /usr, the game it unpacks to plays, and lintian finds no error in it.
#
#   package_test.sh BUILD_DIR SCRATCH_DIR VERSION WITH_SDL
set -euo pipefail
build=$1
scratch=$2
version=$3
withSdl=$4
rm -rf "$scratch"
mkdir -p "$scratch"
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in cpack dpkg-deb lintian; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps installs it)"
done

(cd "$build" && cpack -G DEB -B "$scratch") >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log" >&2; fail "cpack"; }
debs=("$scratch"/kavallo_"$version"_*.deb)
[ -f "${debs[0]}" ] || fail "no kavallo_${version}_*.deb in $scratch"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = kavallo ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "package section"
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libc6 libstdc++6 libpng16-16; do
  grep -qF "$dep" <<<"$depends" || fail "Depends lacks $dep: $depends"
done
case "$withSdl" in
  ON|1|TRUE|YES|on|true) grep -qF libsdl2 <<<"$depends" || fail "Depends lacks SDL2: $depends" ;;
esac

dpkg-deb -c "$deb" | awk '{print $6}' >"$scratch/contents"
for f in usr/bin/kavallo usr/games/kavallo usr/libexec/kavallo/kavstart usr/libexec/kavallo/kavmenu.bin \
         usr/libexec/kavallo/kavtourn.bin usr/share/kavallo/kav.dat usr/share/kavallo/kavmatch.dat \
         usr/share/kavallo/kavteams.dat usr/share/kavallo/kavteams/westindi.dat \
         usr/share/applications/kavallo.desktop usr/share/metainfo/org.kavallo.kavallo.metainfo.xml \
         usr/share/icons/hicolor/32x32/apps/kavallo.png usr/share/icons/hicolor/256x256/apps/kavallo.png \
         usr/share/man/man6/kavallo.6.gz usr/share/doc/kavallo/copyright usr/share/doc/kavallo/changelog.gz; do
  grep -qx "\./$f" "$scratch/contents" || fail "the package lacks $f"
done

# The unpacked package plays: /usr/bin/kavallo (a link to /usr/games/kavallo) starts a new career.
dpkg-deb -x "$deb" "$scratch/root"
mkdir -p "$scratch/home" "$scratch/dumps"
cat >"$scratch/new.keys" <<'KEYS'
<wait 100> x
<when "Enter Your Name"> "Pip Amber" <Enter>
<when "Select The Team"> <Space>
<when "MAIN MENU"> <shot menu> q <when "QUIT(Y/N)?"> y
KEYS
(cd "$scratch" && env -u XDG_DATA_HOME HOME="$scratch/home" KAV_VIDEO=headless KAV_KEYS="$scratch/new.keys" \
   KAV_DUMP="$scratch/dumps" KAV_SEED=3 "$scratch/root/usr/bin/kavallo" 250) || fail "the packaged kavallo"
grep -qF "MAIN MENU" "$scratch/dumps/menu.txt" || fail "the packaged game did not reach the main menu"
[ -f "$scratch/home/.local/share/kavallo/kavsaves/user.sav" ] || fail "the packaged game saved no career"

# lintian: its findings are printed; an error fails the test.
lintian "$deb" >"$scratch/lintian.txt" 2>"$scratch/lintian.err" || true
cat "$scratch/lintian.txt"
if grep -q '^E:' "$scratch/lintian.txt"; then fail "lintian reports errors"; fi
grep -qv 'running with root privileges' "$scratch/lintian.err" && { cat "$scratch/lintian.err" >&2; fail "lintian failed"; }
echo "package test passed"

#!/usr/bin/env bash
# The installed game: `cmake --install` into a scratch prefix, then the desktop entry, the
# metadata and the manual page checked by their own tools, and kavallo started headless from
# another directory with a scratch home. A new career reaches the main menu and is kept in the
# home's game directory, the next start resumes it, XDG_DATA_HOME moves it, two games on one
# career are refused through every hand-over, and nothing under the prefix changes.
#
#   install_test.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1
scratch=$2
version=$3  # the project's version, which the programs and the documents all give
rm -rf "$scratch"
mkdir -p "$scratch"
prefix=$scratch/prefix
home=$scratch/home
elsewhere=$scratch/elsewhere
dumps=$scratch/dumps
mkdir -p "$home" "$elsewhere" "$dumps"

fail() { echo "FAIL: $*" >&2; exit 1; }
# A game held on its key pipe is ended with the test, whichever way the test ends.
held=
endHeld() { if [ -n "$held" ]; then kill -KILL "$held" 2>/dev/null || true; fi; }
trap endHeld EXIT
for tool in desktop-file-validate appstreamcli man sha256sum; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps installs it)"
done

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log"

# Every file and link under the prefix, with its contents' checksum, and every directory.
prefixState() {
  (cd "$prefix" && find . -printf '%y %m %p %l\n' | sort && find . -type f -print0 | sort -z | xargs -0 sha256sum)
}
prefixState >"$scratch/prefix.before"

# The layout.
for f in bin/kavallo libexec/kavallo/kavstart libexec/kavallo/kavmenu.bin libexec/kavallo/kavtourn.bin; do
  [ -x "$prefix/$f" ] || fail "$f is not an installed program"
done
for f in share/kavallo/kav.dat share/kavallo/kavmatch.dat share/kavallo/kavteams.dat \
         share/kavallo/kavteams/westindi.dat share/applications/kavallo.desktop \
         share/metainfo/org.kavallo.kavallo.metainfo.xml share/man/man6/kavallo.6 \
         share/icons/hicolor/32x32/apps/kavallo.png share/icons/hicolor/64x64/apps/kavallo.png \
         share/icons/hicolor/128x128/apps/kavallo.png share/icons/hicolor/256x256/apps/kavallo.png; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
[ ! -e "$prefix/kavstart" ] && [ ! -e "$prefix/bin/kavstart" ] || fail "kavstart is on the PATH"

# The desktop's own checks.
desktop-file-validate "$prefix/share/applications/kavallo.desktop" || fail "desktop-file-validate"
grep -qx 'Exec=kavallo' "$prefix/share/applications/kavallo.desktop" || fail "the desktop entry does not run kavallo"
grep -qx 'Categories=Game;SportsGame;' "$prefix/share/applications/kavallo.desktop" || fail "desktop categories"
appstreamcli validate --no-net "$prefix/share/metainfo/org.kavallo.kavallo.metainfo.xml" >"$scratch/appstream.log" 2>&1 \
  || { cat "$scratch/appstream.log" >&2; fail "appstreamcli validate"; }
grep -qF "<release version=\"$version\"" "$prefix/share/metainfo/org.kavallo.kavallo.metainfo.xml" || fail "the metadata's release is not $version"
grep -qF "\"kavallo $version\"" "$prefix/share/man/man6/kavallo.6" || fail "the manual page's version is not $version"

# The manual page renders, without a warning of the formatter, and holds what a player looks up.
MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/kavallo.6" >"$scratch/man.txt" 2>"$scratch/man.err" || fail "man -l"
[ ! -s "$scratch/man.err" ] || { cat "$scratch/man.err" >&2; fail "man warns"; }
for text in "kavallo - one-day international cricket" "HOW TO PLAY" "The career menu" "The match" "Running" \
            "FILES" "~/.local/share/kavallo/" "kavsaves/" "SPEED" "--nets" "F1 help"; do
  grep -qF -- "$text" "$scratch/man.txt" || fail "the manual page lacks \"$text\""
done

# kavallo headless: the harness variables, a scratch home, started from another directory.
play() {  # play EXPECTED_EXIT SCRIPT_FILE [ENV...] -- the run's stderr goes to $scratch/stderr
  local expected=$1 script=$2
  shift 2
  local code=0
  (cd "$elsewhere" && env -u XDG_DATA_HOME HOME="$home" KAV_VIDEO=headless KAV_KEYS="$script" \
     KAV_DUMP="$dumps" KAV_SEED=3 KAV_DATE=06-15-1999 "$@" "$prefix/bin/kavallo" 250) \
     2>"$scratch/stderr" || code=$?
  [ "$code" -eq "$expected" ] || { cat "$scratch/stderr" >&2; fail "kavallo ended with $code, not $expected"; }
}
dumpHas() { grep -qF -- "$2" "$dumps/$1.txt" || { cat "$dumps/$1.txt" >&2; fail "$1 does not show \"$2\""; }; }

cat >"$scratch/new.keys" <<'KEYS'
<wait 100> x
<when "Enter Your Name"> "Pip Amber" <Enter>
<when "Select The Team"> <Down> <Space>
<when "MAIN MENU"> <shot menu> q <when "QUIT(Y/N)?"> y
KEYS
cat >"$scratch/resume.keys" <<'KEYS'
<wait 100> x
<when "Enter Your Name Or Nothing To Restore Saved Position"> <Enter>
<when "MAIN MENU"> <shot resumed> q <when "QUIT(Y/N)?"> y
KEYS

# --version and --help answer without making anything.
out=$(cd "$elsewhere" && env -u XDG_DATA_HOME HOME="$home" "$prefix/bin/kavallo" --version)
[ "$out" = "$version" ] || fail "--version printed \"$out\", not $version"
(cd "$elsewhere" && HOME="$home" "$prefix/bin/kavallo" --help) | grep -qF ".local/share/kavallo" || fail "--help"
[ -z "$(ls -A "$home")" ] || fail "--version or --help made something in the home"

# --simulate plays from the installed data alone: the calibration table, the same for the same
# seed, and nothing made in the home or where the player stands.
table=$(cd "$elsewhere" && env -u XDG_DATA_HOME HOME="$home" "$prefix/bin/kavallo" --simulate 200 --seed 3)
echo "$table" | grep -qF "KAVALLO calibration: 200 simulated World Cup matches" || fail "--simulate printed \"$table\""
echo "$table" | grep -qF "won by the better-rated side" || fail "--simulate printed \"$table\""
again=$(cd "$elsewhere" && env -u XDG_DATA_HOME HOME="$home" "$prefix/bin/kavallo" --simulate 200 --seed 3)
[ "$table" = "$again" ] || fail "--simulate with one seed printed two tables"
[ -z "$(ls -A "$home")" ] && [ -z "$(ls -A "$elsewhere")" ] || fail "--simulate made something"

# A command line kavallo cannot play is refused with kavallo's own usage, before anything is made.
while IFS='|' read -r args says; do
  code=0
  # shellcheck disable=SC2086  # the words of each case are split on purpose
  (cd "$elsewhere" && env -u XDG_DATA_HOME HOME="$home" "$prefix/bin/kavallo" $args) >"$scratch/out" 2>"$scratch/err" || code=$?
  [ "$code" -ne 0 ] || fail "kavallo $args was not refused"
  grep -qF -- "$says" "$scratch/err" || { cat "$scratch/err" >&2; fail "kavallo $args does not say \"$says\""; }
  grep -qF "Usage: kavallo [SPEED]" "$scratch/err" || { cat "$scratch/err" >&2; fail "kavallo $args: not kavallo's usage"; }
  ! grep -q "kavstart" "$scratch/err" || { cat "$scratch/err" >&2; fail "kavallo $args names kavstart"; }
  [ -z "$(ls -A "$home")" ] && [ -z "$(ls -A "$elsewhere")" ] || fail "kavallo $args made something"
done <<'CASES'
--bogus|there is no option --bogus
--friendly narnia england|no team is called "narnia"
--friendly england|two teams
--version now|nothing more
--simulate none|the number of matches is 1 to 1000000
CASES

# A new career reaches the main menu and is kept in the home's game directory.
play 0 "$scratch/new.keys"
game=$home/.local/share/kavallo
dumpHas menu "MAIN MENU"
dumpHas menu "YEAR 1"
grep -qF '"Pip Amber"' "$game/kavsaves/user.sav" || fail "the career is not saved in $game/kavsaves"
for f in kav.sav kav.pos userteam.dat; do [ -f "$game/kavsaves/$f" ] || fail "kavsaves/$f missing"; done
[ -d "$game/screenshots" ] || fail "no screenshots directory"
[ "$(readlink "$game/kav.dat")" = "$prefix/share/kavallo/kav.dat" ] || fail "kav.dat is not linked to the install"
[ -L "$game/kavteams/westindi.dat" ] || fail "the squads are not linked"
[ -z "$(ls -A "$elsewhere")" ] || fail "something was written in the directory the player started from"

# The next start resumes it; a key script named relative to the directory the player started
# from is still found once the game runs in its own directory.
play 0 ../resume.keys
dumpHas resumed "MAIN MENU"
dumpHas resumed "YEAR 1"

# A file of the player's own in place of a link is kept; a link to a data file that is gone (an
# earlier install elsewhere) points at this install again.
printf 'mine\r\n' >"$scratch/mine.dat"
rm "$game/kavteams/zimbabwe.dat" && cp "$prefix/share/kavallo/kavteams/zimbabwe.dat" "$game/kavteams/zimbabwe.dat"
echo '"a squad of my own"' >>"$game/kavteams/zimbabwe.dat"
ln -sfn /gone/share/kavallo/kavmatch.dat "$game/kavmatch.dat"
play 0 "$scratch/resume.keys"
grep -qF 'a squad of my own' "$game/kavteams/zimbabwe.dat" || fail "the player's own squad file was replaced"
[ ! -L "$game/kavteams/zimbabwe.dat" ] || fail "the player's own squad file became a link"
[ "$(readlink "$game/kavmatch.dat")" = "$prefix/share/kavallo/kavmatch.dat" ] || fail "a stale link was not pointed here"

# XDG_DATA_HOME is honoured: a new career there, and the one in ~/.local/share untouched.
saved=$(sha256sum "$game/kavsaves/user.sav")
play 0 "$scratch/new.keys" XDG_DATA_HOME="$scratch/xdg"
[ -f "$scratch/xdg/kavallo/kavsaves/user.sav" ] || fail "XDG_DATA_HOME was not used"
[ "$(sha256sum "$game/kavsaves/user.sav")" = "$saved" ] || fail "the career in ~/.local/share changed"

# Two games on one career: the first is held in the launcher, in the career menu and then in the
# tournament program (each program reads its key script from a pipe, and waits until the test
# writes it); a second kavallo in each of those moments is refused, and after the first has ended
# (normally, or killed) the career can be played again.
fifo=$scratch/keys.fifo
mkfifo "$fifo"
waitForProgram() {  # waitForProgram PID NAME: until the process runs the program NAME
  for _ in $(seq 1 400); do
    case "$(readlink "/proc/$1/exe" 2>/dev/null)" in */"$2") return 0 ;; esac
    kill -0 "$1" 2>/dev/null || fail "the first game ended before $2"
    sleep 0.05
  done
  fail "the first game never reached $2"
}
refusedNow() {
  play 1 "$scratch/resume.keys"
  grep -qF "already running" "$scratch/stderr" || { cat "$scratch/stderr" >&2; fail "no clear message"; }
}
startHeld() {
  # exec: the background process is the game itself, whose program the test can watch.
  (cd "$elsewhere" && exec env -u XDG_DATA_HOME HOME="$home" KAV_VIDEO=headless KAV_KEYS="$fifo" \
     KAV_DUMP="$dumps" KAV_SEED=3 KAV_DATE=06-15-1999 "$prefix/bin/kavallo" 250) 2>"$scratch/held.err" &
  held=$!
}
part1='<wait 100> x <when "Enter Your Name Or Nothing To Restore Saved Position"> <Enter>'
part2="$part1 <when \"MAIN MENU\"> 1"
part3="$part2 <F9> y"
startHeld
waitForProgram "$held" kavstart
refusedNow
printf '%s' "$part1" >"$fifo"
waitForProgram "$held" kavmenu.bin
refusedNow
printf '%s' "$part2" >"$fifo"
waitForProgram "$held" kavtourn.bin
refusedNow
printf '%s' "$part3" >"$fifo"
code=0
wait "$held" || code=$?
[ "$code" -eq 0 ] || { cat "$scratch/held.err" >&2; fail "the held game ended with $code"; }
play 0 "$scratch/resume.keys"

startHeld
printf '%s' "$part1" >"$fifo"
waitForProgram "$held" kavmenu.bin
kill -KILL "$held"
wait "$held" 2>/dev/null || true
play 0 "$scratch/resume.keys"

# Nothing under the prefix was written.
prefixState >"$scratch/prefix.after"
diff "$scratch/prefix.before" "$scratch/prefix.after" >&2 || fail "the install changed"
echo "install test passed"

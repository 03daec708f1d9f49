#!/usr/bin/env bash
# Kills the real game again and again in the middle of its saves, as a phone that runs out of
# battery would, and checks what the player finds afterwards: after every kill the save reads, its
# coins are no fewer than the save held just before the kill, nothing was kept aside as damaged,
# and the next start has cleared the unfinished temporary files of the runs before it.
#   scripts/kill_test.sh [ROUNDS] [BUILD_FOLDER]      (defaults: 1000 build/release)
# Exits 1 when any round finds a fault, and prints the figures either way.
set -uo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-1000}
build=${2:-build/release}
game=$build/restaurant
savefile=$build/savefile
for tool in "$game" "$savefile"; do
  [ -x "$tool" ] || { echo "kill_test: no $tool (build the release preset first)" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/restaurant-kill.XXXXXX")
pid=
# Stopped early (Ctrl-C), it leaves neither a game running nor its folder behind.
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
data=$work/data
mkdir -p "$data"
# The scripts read the English texts.
export LANG=C.UTF-8
unset LC_ALL

# A restaurant in full swing, so coins (and with them the save) change several times a second of
# game time, and nothing is ever spent: the saved coins only grow.
"$savefile" write tests/scripts/saves/level_1_last_booster.json "$data" >/dev/null || exit 2
printf '%s\n' 'frames 2' 'tap Canvas/PrivacyPolicyPanel/Toggle1' \
  'tap Canvas/PrivacyPolicyPanel/Toggle2' 'tap Canvas/PrivacyPolicyPanel/Accept' 'wait 5' \
  >"$work/consent.play"
printf '%s\n' 'wait 36000' >"$work/keep.play"
options=(--headless --quiet --data-dir "$data")
# Saves flushed to the device as on a phone, where the build has the choice.
help=$("$game" --help 2>&1)
[[ $help == *--durable-saves* ]] && options+=(--durable-saves)
"$game" "${options[@]}" --script "$work/consent.play" >/dev/null || {
  echo "kill_test: the first run did not get past the consent form" >&2
  exit 2
}

# Sets `coins` to the coins of a save record as printed by `savefile read` or held by the plain
# copy, or to nothing; no subshell, so the loop that waits for a save stays quick.
coins_in() {
  coins=
  [[ $1 =~ \"coins\":\ *\"(-?[0-9]+)\" ]] && coins=${BASH_REMATCH[1]}
}
# True when decimal amount $1 >= $2 (both without sign: this restaurant never goes below 0).
at_least() {
  ((${#1} != ${#2})) && { ((${#1} > ${#2})); return; }
  [[ $1 > $2 || $1 == "$2" ]]
}

lost=0 unreadable=0 damaged=0 left=0 midsave=0 unsaved=0 broken=0
coins_in "$("$savefile" read "$data")"
saved=$coins
base=$(date -u -d 2026-05-01T12:00:00Z +%s)
started=$SECONDS
for ((round = 1; round <= rounds; ++round)); do
  # Ten minutes of the player's day pass between two runs.
  start=$(date -u -d "@$((base + round * 600))" +%FT%TZ)
  "$game" "${options[@]}" --start-time "$start" --script "$work/keep.play" >/dev/null 2>&1 &
  pid=$!
  # A random moment a little into the run, then the first save of this process that is under
  # way: its temporary file is there, the rename has not happened yet.
  sleep "0.$(printf '%03d' $((20 + RANDOM % 400)))"
  seen=
  for ((spin = 0; spin < 20000; ++spin)); do
    plain=
    read -r -d '' plain <"$data/unencrypted_savefile.json"
    coins_in "$plain"
    before=$coins
    if compgen -G "$data/.*savefile.json.tmp-$pid-*" >/dev/null; then seen=1; break; fi
  done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  status=$?
  killed=$pid pid=
  [ -n "$seen" ] || ((++unsaved))
  if ((status != 137)); then
    echo "round $round: the game ended by itself (exit $status) before it was killed" >&2
    ((++broken))
  fi
  compgen -G "$data/.*savefile.json.tmp-$killed-*" >/dev/null && ((++midsave))

  # The readable copy is replaced whole too, so it always holds a record.
  plain=
  read -r -d '' plain <"$data/unencrypted_savefile.json"
  coins_in "$plain"
  if [ -z "$coins" ]; then
    echo "round $round: the plain copy holds no record" >&2
    ((++unreadable))
  fi
  if ! record=$("$savefile" read "$data" 2>&1); then
    echo "round $round: the save does not read: $record" >&2
    ((++unreadable))
  else
    coins_in "$record"
    now=$coins
    # The scrambled save is replaced before its plain copy, so it is never behind it; and no run
    # may write fewer coins than the run before left.
    if [ -z "$now" ] || ! at_least "$now" "${before:-0}" || ! at_least "$now" "$saved"; then
      echo "round $round: the save holds ${now:-no} coins, less than ${before:-?} (just before" \
        "the kill) or $saved (after the last round)" >&2
      ((++lost))
    fi
    saved=$now
  fi
  if compgen -G "$data/*.bad*" >/dev/null; then
    echo "round $round: a save was kept aside as damaged:" "$data"/*.bad* >&2
    ((++damaged))
    rm -f "$data"/*.bad*
  fi
  # A run that got as far as saving has been through its start, which must have removed the
  # leftovers of the runs before it (a run killed sooner leaves them to the next one).
  [ -n "$seen" ] || continue
  for temp in "$data"/.*.tmp-*; do
    [ -e "$temp" ] || continue
    case $temp in *".tmp-$killed-"*) continue ;; esac
    echo "round $round: an earlier run's temporary file is still there: ${temp##*/}" >&2
    ((++left))
    rm -f "$temp"
  done
done

# One last start that runs to its end: nothing unfinished may be left in the folder.
"$game" "${options[@]}" --start-time "$(date -u -d "@$((base + (rounds + 1) * 600))" +%FT%TZ)" \
  --frames 60 >/dev/null 2>&1 || { echo "the last run did not end cleanly" >&2; ((++broken)); }
for temp in "$data"/.*.tmp-*; do
  [ -e "$temp" ] && { echo "after the last start: ${temp##*/} is still there" >&2; ((++left)); }
done
compgen -G "$data/*.bad*" >/dev/null && ((++damaged))

echo "kill test: $rounds rounds in $((SECONDS - started)) s ($midsave killed with a save under way," \
  "$unsaved before their first save); lost saves $lost, unreadable saves $unreadable, kept aside" \
  "as damaged $damaged, temp files left $left, runs that did not end as meant $broken"
((lost + unreadable + damaged + left + broken == 0))

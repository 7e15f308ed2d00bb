#!/usr/bin/env bash
# The seed a recording starts from is part of its session: played back from its own seed it
# ends in the recorded state, from another one it ends elsewhere (a soldier's shots stray
# by the generator).  Sessions that never draw on it, like the city's, end the same.
set -euo pipefail
game=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "seed: $*" >&2; exit 1; }

recorded=$("$game" --headless --prefs :memory: --seed 7 --script "$script" --record "$work/session.sbr" |
  sed -n 's/^Digest: //p')
[ -n "$recorded" ] || fail "the recording printed no digest"
grep -qx 'seed 7' "$work/session.sbr" || fail "the recording does not keep its seed"
"$game" --headless --replay "$work/session.sbr" --expect-digest "$recorded" > /dev/null ||
  fail "played back from its own seed, the session should end where it was recorded"
for seed in 1 8 4294967295; do
  sed "s/^seed .*/seed $seed/" "$work/session.sbr" > "$work/reseeded.sbr"
  set +e
  "$game" --headless --replay "$work/reseeded.sbr" --expect-digest "$recorded" > /dev/null 2>&1
  code=$?
  set -e
  [ "$code" -eq 1 ] || fail "played back from seed $seed, the session should end elsewhere (exit 1), got exit $code"
done
echo "seed: the session recorded from seed 7 ends in $recorded only from that seed"

#!/usr/bin/env bash
# Records a scripted session, plays it back twice and checks both playbacks
# end in the recorded state; then checks that a recording missing one input
# ends elsewhere, that a recording cut short still plays, and that a damaged
# one is refused.  With --watch the session ends by watching its level again
# (REPLAY): the watched frames stay out of the file, which plays back all the same.
set -euo pipefail
game=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ "${3:-}" = "--watch" ]; then
  { cat "$script"; printf 'replay watch\nreplay wait 60\nreplay check\n'; } > "$work/watched.sb"
  script=$work/watched.sb
fi
digest() { sed -n 's/^Digest: //p'; }
fail() { echo "roundtrip: $*" >&2; exit 1; }

recorded=$("$game" --headless --prefs :memory: --script "$script" --record "$work/session.sbr" | digest)
[ -n "$recorded" ] || fail "the recording printed no digest"
for run in 1 2; do
  played=$("$game" --headless --replay "$work/session.sbr" --expect-digest "$recorded" | digest) ||
    fail "playback $run ended in $played, the recording in $recorded"
done

# The same session without its strike: the target stands, the level is not won.
awk '/^press Attack1$/ && !dropped { dropped = 1; next } { print }' "$work/session.sbr" > "$work/no-strike.sbr"
cmp -s "$work/session.sbr" "$work/no-strike.sbr" && fail "the recording holds no strike to remove"
set +e
"$game" --headless --replay "$work/no-strike.sbr" --expect-digest "$recorded" > /dev/null 2>&1
code=$?
set -e
[ "$code" -eq 1 ] || fail "a playback missing an input should differ (exit 1), got exit $code"

# A recording killed half-way plays up to its last whole frame.
head -c $(( $(wc -c < "$work/session.sbr") / 2 )) "$work/session.sbr" > "$work/cut.sbr"
"$game" --headless --replay "$work/cut.sbr" > /dev/null || fail "a recording cut short should still play"

# A damaged header is refused with exit 2 and a message naming the file and offset.
sed 's/^seed .*/seed lots/' "$work/session.sbr" > "$work/damaged.sbr"
set +e
message=$("$game" --headless --replay "$work/damaged.sbr" 2>&1 > /dev/null)
code=$?
set -e
[ "$code" -eq 2 ] || fail "a damaged recording should be refused (exit 2), got exit $code"
[[ "$message" == *"damaged.sbr:"[0-9]*": the seed is not a number"* ]] || fail "unexpected message: $message"
echo "roundtrip: recorded and played back in state $recorded"

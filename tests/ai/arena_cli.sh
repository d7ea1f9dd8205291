#!/bin/sh
# The arena as a developer runs it: bad arguments give the usage and exit code 2; a short match ends
# with one JSON object whose games add up.
arena="$1"
fail() { echo "FAIL: $*"; exit 1; }

for bad in "--jobs 0 random greedy" "--games x random greedy" "random" "random expert" "--frobnicate random random"; do
    # shellcheck disable=SC2086
    "$arena" $bad >/dev/null 2>usage.txt
    code=$?
    [ "$code" -eq 2 ] || fail "'$bad' exited with $code"
    grep -q "^usage: torvella-arena" usage.txt || fail "'$bad' gave no usage"
done

"$arena" --games 3 --max-turns 12 --jobs 2 --json random facile >out.txt 2>/dev/null || fail "the match failed"
last=$(tail -n 1 out.txt)
case "$last" in
    '{"a":"random","b":"facile","games":3,'*'}') ;;
    *) fail "last line is not the match's JSON: $last" ;;
esac
field() { echo "$last" | sed -n "s/.*\"$1\":\([0-9.]*\).*/\1/p"; }
for key in a_wins b_wins unfinished blocked a_blocked b_blocked a_turn_ms_median a_turn_ms_max b_turn_ms_median b_turn_ms_max; do
    [ -n "$(field $key)" ] || fail "no $key in $last"
done
[ $(( $(field a_wins) + $(field b_wins) + $(field unfinished) )) -eq 3 ] || fail "wins and unfinished games do not add up: $last"
[ $(( $(field a_blocked) + $(field b_blocked) )) -eq "$(field blocked)" ] || fail "blocked games do not add up: $last"
# Another build's player, served by a second arena process, plays the same games as this build's own.
"$arena" --games 2 --max-turns 10 --json greedy random >own.txt 2>/dev/null || fail "the own match failed"
"$arena" --games 2 --max-turns 10 --json "greedy@$arena" random >served.txt 2>/dev/null || fail "the served match failed"
strip() { tail -n 1 "$1" | sed 's/"a":"[^"]*",//; s/"[ab]_turn_ms_[a-z]*":[0-9.]*,//g'; }
[ "$(strip own.txt)" = "$(strip served.txt)" ] || fail "the served player played otherwise: $(strip served.txt)"
# Served players on both sides, several games at once: each game's servers see the end of their input
# when it ends (a server started by another thread once held it open, and the match never ended).
timeout 120 "$arena" --games 8 --max-turns 6 --jobs 4 --json "random@$arena" "random@$arena" >jobs.txt 2>/dev/null ||
    fail "the served match with four jobs did not end"
tail -n 1 jobs.txt | grep -q '"games":8,' || fail "the served match with four jobs: $(tail -n 1 jobs.txt)"
# A served player whose program ends at once (here one that is no arena at all) refuses its games:
# the match is counted and said so, exit code 1, instead of the arena dying on the closed pipe.
"$arena" --games 2 --max-turns 6 --json random@/bin/true random >gone.txt 2>/dev/null
code=$?
[ "$code" -eq 1 ] || fail "the match against a server that ended exited with $code"
grep -q '^2 games stopped on a step the rules refused$' gone.txt || fail "no refused games: $(cat gone.txt)"
tail -n 1 gone.txt | grep -q '"games":2,' || fail "the match against a server that ended: $(tail -n 1 gone.txt)"
# The server answers a line it cannot read with "refused", and goes on.
answers=$(printf 'turn fort 1 7 not a position\nhello\n' | "$arena" --serve)
[ "$answers" = "$(printf 'refused\nrefused')" ] || fail "the server answered: $answers"

# A sequential test ends with its verdict.
"$arena" --games 400 --max-turns 6 --jobs 2 --sprt 0 300 --json random random >sprt.txt 2>/dev/null || fail "the SPRT match failed"
grep -q '^SPRT H0 +0 Elo, H1 +300 Elo, alpha 0.050, beta 0.050: LLR' sprt.txt || fail "no SPRT line: $(cat sprt.txt)"
tail -n 1 sprt.txt | grep -q '"sprt":"H0"' || fail "random was found stronger than itself: $(tail -n 1 sprt.txt)"
echo "arena CLI ok"

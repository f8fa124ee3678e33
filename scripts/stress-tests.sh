#!/usr/bin/env bash
# Runs the built test suite (or a selection) several rounds in a row with every core also kept busy, the way a
# shared or loaded machine runs it, and tells which tests failed in which round. A test that waits for what the
# program waits for passes here as it does on a quiet machine; one that leans on timing luck shows up. Run it
# before an issue is resolved; CI keeps running the suite once (scripts/run-tests.sh).
#
#   scripts/stress-tests.sh                       3 rounds of the whole suite, one busy loop per core
#   scripts/stress-tests.sh -n 5 -R 'qv3_|views_' 5 rounds of a selection (a ctest -R expression)
#   taskset -c 0,1 scripts/stress-tests.sh        the same on two cores (burners and tests stay on them)
#
# Options: -n ROUNDS (3), -j ctest jobs (cores), -b busy loops a core (1), -R regex, -E regex to leave out,
# -t whole-run limit in seconds (3600; a round still running at the limit is stopped and counts as failed),
# -T per-test time-out in seconds (600). Builds nothing: run scripts/build.sh first. $BUILD_DIR as there.
# Exit status 0 when every round passed.
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
rounds=3
cores=$(nproc) # the cores this process may run on: taskset narrows it
jobs=$cores
perCore=1
select=()
limit=3600
testTimeout=600
while getopts "n:j:b:R:E:t:T:h" opt; do
  case $opt in
    n) rounds=$OPTARG ;;
    j) jobs=$OPTARG ;;
    b) perCore=$OPTARG ;;
    R) select+=(-R "$OPTARG") ;;
    E) select+=(-E "$OPTARG") ;;
    t) limit=$OPTARG ;;
    T) testTimeout=$OPTARG ;;
    *) sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
done
[ -f "$BUILD_DIR/CTestTestfile.cmake" ] || { echo "No test build in $BUILD_DIR: run scripts/build.sh" >&2; exit 2; }

# The same private folders as the CI run: nothing of the user's data or keyring is touched.
private=$(mktemp -d)
mkdir -m 700 "$private/run"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
export XDG_DATA_HOME="$private/data" XDG_CONFIG_HOME="$private/config" XDG_CACHE_HOME="$private/cache" \
  XDG_RUNTIME_DIR="$private/run"

# The busy loops: bounded by the whole-run limit even if this script is killed outright, and stopped on exit.
burners=()
stopBurners() {
  local pid
  for pid in "${burners[@]}"; do
    kill "$pid" 2>/dev/null
  done
  for pid in "${burners[@]}"; do
    wait "$pid" 2>/dev/null
  done
  burners=()
}
cleanup() {
  stopBurners
  rm -rf "$private"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
for ((i = 0; i < cores * perCore; i++)); do
  timeout "$((limit + 60))" sh -c 'while :; do :; done' &
  burners+=($!)
done
echo "Stress run: $rounds round(s), ctest -j $jobs, $((cores * perCore)) busy loop(s) on $cores core(s)," \
  "at most $limit s${select[*]:+, ${select[*]}}"

started=$SECONDS
summary=()
failedRounds=0
for ((round = 1; round <= rounds; round++)); do
  left=$((limit - (SECONDS - started)))
  if [ "$left" -le 0 ]; then
    summary+=("round $round: not run (time limit reached)")
    failedRounds=$((failedRounds + 1))
    continue
  fi
  log="$BUILD_DIR/Testing/stress-round-$round.log"
  mkdir -p "$BUILD_DIR/Testing/Temporary"
  rm -f "$BUILD_DIR/Testing/Temporary/LastTestsFailed.log"
  roundStart=$SECONDS
  (cd "$BUILD_DIR" && timeout --signal=TERM --kill-after=30 "$left" \
    dbus-run-session -- ctest --output-on-failure -j "$jobs" --timeout "$testTimeout" "${select[@]}") >"$log" 2>&1
  rc=$?
  took=$((SECONDS - roundStart))
  total=$(grep -Eo 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | grep -Eo '[0-9]+$' | tail -1)
  if [ "$rc" -eq 0 ]; then
    summary+=("round $round: passed ${total:-?} tests in $took s")
    echo "round $round: passed ${total:-?} tests in $took s"
    continue
  fi
  failedRounds=$((failedRounds + 1))
  failed=""
  [ -f "$BUILD_DIR/Testing/Temporary/LastTestsFailed.log" ] \
    && failed=$(cut -d: -f2- "$BUILD_DIR/Testing/Temporary/LastTestsFailed.log" | tr '\n' ' ')
  [ "$rc" -eq 124 ] && failed="${failed}(stopped at the time limit) "
  summary+=("round $round: FAILED in $took s: ${failed:-exit status $rc} (see $log)")
  echo "round $round: FAILED in $took s: ${failed:-exit status $rc}"
  # The test functions that failed, as QtTest names them.
  grep -E '^FAIL!  : ' "$log" | sed 's/^FAIL!  : /    /' | sort -u
done

echo
echo "Stress run summary ($((SECONDS - started)) s):"
printf '  %s\n' "${summary[@]}"
[ "$failedRounds" -eq 0 ]

#!/usr/bin/env bash
# Runs the whole test suite of both builds (normal, and the sanitizer build) over and over while
# busy processes load the CPUs, and reports how many tests failed or took more than a third of
# their timeout: tools/stress.sh [rounds] [busy] (3 rounds by default; busy processes, `nproc` by
# default: four times the cores makes the load that every test must hold within a third of its
# timeout). Every test must hold at any load: the whole-program runs keep the script's clock, and
# the tests that drive a real window wait for what they need to see, never for a time. The load
# processes are started and stopped here, by their process ids, in the tests' session: a kernel
# that shares the CPUs between sessions first (autogroup) would give the tests a session's share
# beside load started elsewhere, and takes their share down with every other busy session.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-3}"
busy="${2:-$(nproc)}"
if ! [[ "$rounds" =~ ^[0-9]+$ && "$busy" =~ ^[0-9]+$ ]]; then
  echo "usage: tools/stress.sh [rounds] [busy processes]" >&2
  exit 2
fi

. tools/quietly.sh

for preset in default asan; do
  quietly cmake --preset "$preset"
  quietly cmake --build --preset "$preset"
done

# Every test of the round's log, slowest first: its seconds, its timeout's, its name, and 1 when it
# passed.
times() {
  ctest --preset "$1" --show-only=json-v1 | python3 -c '
import json, re, sys
limit = {t["name"]: p["value"] for t in json.load(sys.stdin)["tests"]
         for p in t.get("properties", []) if p["name"] == "TIMEOUT"}
rows = []
for line in open(sys.argv[1]):
    m = re.match(r" *[0-9]+/[0-9]+ Test +#[0-9]+: (\S+) .* ([0-9.]+) sec$", line)
    if m: rows.append((float(m[2]), limit.get(m[1], 1500), m[1], int(" Passed " in line)))
for r in sorted(rows, reverse=True): print("%.1f %g %s %d" % r)' "$2"
}

load=()
stop_load() {
  for pid in "${load[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${load[@]}"; do wait "$pid" 2>/dev/null || true; done
  load=()
}
trap stop_load EXIT
for _ in $(seq "$busy"); do
  ( while :; do :; done ) &
  load+=($!)
done

echo "== $rounds rounds of both builds' tests, $busy busy processes beside them on $(nproc) cores"
start=$(date +%s)
failed=0
for r in $(seq "$rounds"); do
  for preset in default asan; do
    dir=build; [ "$preset" = asan ] && dir=build-asan
    mkdir -p "$dir/stress"
    log="$dir/stress/round$r.log"
    t0=$(date +%s)
    if ctest --preset "$preset" >"$log" 2>&1; then
      echo "round $r $preset: ok ($(grep -oE 'out of [0-9]+' "$log" | grep -oE '[0-9]+$') tests, $(( $(date +%s) - t0 )) s," \
           "load $(cut -d' ' -f1 /proc/loadavg))"
    else
      n=$(grep -oE '[0-9]+ tests failed out of' "$log" | grep -oE '^[0-9]+' || echo '?')
      echo "round $r $preset: $n failed (see $log)"
      grep -E '^\s+[0-9]+ - ' "$log" | sed 's/^/    /' || true
      failed=$((failed + ${n/\?/1}))
    fi
    rows=$(times "$preset" "$log")
    echo "    slowest: $(head -3 <<<"$rows" | awk '{printf "%s%s s of %s s %s", (NR > 1 ? ", " : ""), $1, $2, $3}')"
    over=$(awk '$4 && $1 * 3 > $2 {print "    over a third of its timeout: " $1 " s of " $2 " s " $3}' <<<"$rows")
    if [ -n "$over" ]; then
      echo "$over"
      failed=$((failed + $(wc -l <<<"$over")))
    fi
  done
done
stop_load
echo "failures: $failed in $rounds rounds, $(( $(date +%s) - start )) s"
[ "$failed" -eq 0 ]

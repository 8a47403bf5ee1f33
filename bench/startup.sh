#!/usr/bin/env bash
# Start-up time, memory and idle wake-ups of the gadget against a bare Qt
# frameless window (the toolkit's floor), on a private Xvfb. A second floor,
# the bare window drawing a short label, shows what setting up fonts costs any
# window with text.
#
#   bench/startup.sh [build-dir [runs]]     (default: build/bench, 10 runs)
#
# Start-up is the time from launch until the window is mapped and its pixels on
# the screen are painted (bin/qorva_first_paint polls the screen), and the CPU
# time all the program's threads used until then. Memory is VmRSS, its peak
# VmHWM, Pss and RssAnon (heap and stacks) a few seconds after start; Pss
# shares library pages among every process mapping them, so it moves with
# whatever else runs on the machine. Each gadget run gets a fresh copy of the
# executable, its help pages and translations and its own XDG_CONFIG_HOME, so
# nothing is left behind. Figures are printed, not judged: a run fails only
# when a program does not come up.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/bench}" && pwd)
runs=${2:-10}
bin=$build/bin
settle=3   # seconds between the first paint and the memory reading
idle=25    # seconds of watching for wake-ups

for f in qorva qorva.html qorva_bare_window qorva_first_paint; do
  [ -e "$bin/$f" ] || { echo "startup.sh: $bin/$f is missing; build first" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "startup.sh: Xvfb is not installed" >&2; exit 1; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/qorva-startup.XXXXXX")
xvfb_pid=
watched=()
cleanup() {
  local p
  for p in "${watched[@]}"; do kill -TERM "$p" 2>/dev/null || true; done
  for p in "${watched[@]}"; do wait "$p" 2>/dev/null || true; done
  if [ -n "$xvfb_pid" ]; then kill -TERM "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display itself and tells us its number. -noreset: without
# it the server resets when its last client leaves, and a program started at
# that moment cannot connect.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$tmp/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$tmp/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$tmp/display" ] || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$tmp/display")"
export LANG=${LANG:-C.UTF-8}

# start KIND: launches one program under the paint watcher; sets run_dir,
# watcher (its pid), pid (the program's) and ms.
start() {
  local kind=$1
  run_dir=$(mktemp -d "$tmp/$kind.XXXXXX")
  mkdir "$run_dir/config"
  local cmd
  if [ "$kind" = qorva ]; then
    cp "$bin/qorva" "$bin"/qorva*.html "$run_dir/"
    # Translations beside the executable, where a build still puts them.
    compgen -G "$bin/qorva_*.qm" >/dev/null && cp "$bin"/qorva_*.qm "$run_dir/"
    cmd=("$run_dir/qorva")
  else
    cp "$bin/qorva_bare_window" "$run_dir/"
    # Side by side with the gadget, never on top of another window of the
    # same colour, whose pixels would pass for a painted window.
    if [ "$kind" = label ]; then
      cmd=("$run_dir/qorva_bare_window" --label --at 600 100)
    else
      cmd=("$run_dir/qorva_bare_window" --at 400 100)
    fi
  fi
  XDG_CONFIG_HOME="$run_dir/config" "$bin/qorva_first_paint" -- "${cmd[@]}" \
    >"$run_dir/first-paint" 2>"$run_dir/stderr" &
  watcher=$!
  watched+=("$watcher")
  while [ ! -s "$run_dir/first-paint" ]; do
    if ! kill -0 "$watcher" 2>/dev/null; then
      echo "startup.sh: $kind did not paint a window:" >&2
      cat "$run_dir/stderr" >&2
      exit 1
    fi
    sleep 0.05
  done
  read -r pid ms size mapped cpu <"$run_dir/first-paint"
}

stop() {
  kill -TERM "$watcher" 2>/dev/null || true
  wait "$watcher" 2>/dev/null || true
  local keep=() p
  for p in "${watched[@]}"; do [ "$p" = "$watcher" ] || keep+=("$p"); done
  watched=("${keep[@]}")
  rm -rf "$run_dir"
}

kib() { awk -v k="$1" '$1 == k":" { print $2 }' "$2" 2>/dev/null; }

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }

# One warm-up of each fills the page cache and the font cache.
kinds=(qorva bare label)
for kind in "${kinds[@]}"; do start "$kind"; stop; done

declare -A window run_watcher run_dir_of run_pid
for kind in "${kinds[@]}"; do : >"$tmp/$kind.tsv"; done
for i in $(seq "$runs"); do
  # Each round starts all three one after another, the first one taking turns,
  # and reads their memory at the same moment, so background load and other
  # processes sharing library pages weigh on all of them alike.
  for j in 0 1 2; do
    kind=${kinds[(i + j) % 3]}
    start "$kind"
    run_watcher[$kind]=$watcher run_dir_of[$kind]=$run_dir run_pid[$kind]=$pid
    window[$kind]=$size
    printf '%s\t%s\t%s' "$ms" "$mapped" "$cpu" >"$tmp/$kind.ms"
    sleep 1 # what a program does after its first paint must not slow the next
  done
  sleep "$settle"
  for kind in "${kinds[@]}"; do
    pid=${run_pid[$kind]}
    rss=$(kib VmRSS "/proc/$pid/status")
    pss=$(kib Pss "/proc/$pid/smaps_rollup")
    anon=$(kib RssAnon "/proc/$pid/status")
    hwm=$(kib VmHWM "/proc/$pid/status")
    printf '%s\t%s\t%s\t%s\t%s\n' "${rss:-0}" "${pss:-0}" "${anon:-0}" "$(cat "$tmp/$kind.ms")" "${hwm:-0}" \
      >>"$tmp/$kind.tsv"
  done
  for kind in "${kinds[@]}"; do
    watcher=${run_watcher[$kind]} run_dir=${run_dir_of[$kind]}
    stop
  done
done

col() { cut -f"$1" "$tmp/$2.tsv" | median; }
fastest() { cut -f"$1" "$tmp/$2.tsv" | sort -g | head -n1; }

# Wake-ups while nothing happens: both programs side by side, counted over all
# their threads.
threads() { # pid -> "tid name voluntary" lines
  local t
  for t in /proc/"$1"/task/*; do
    echo "${t##*/} $(tr ' ' _ <"$t/comm") $(kib voluntary_ctxt_switches "$t/status")"
  done
}
snapshot() { # pid -> "voluntary involuntary cpu-nanoseconds threads"
  local p=$1 v=0 n=0 t=0 s
  for s in /proc/"$p"/task/*/status; do
    v=$((v + $(kib voluntary_ctxt_switches "$s")))
    n=$((n + $(kib nonvoluntary_ctxt_switches "$s")))
    t=$((t + 1))
  done
  # utime and stime, fields 14 and 15 after the parenthesised command name, in
  # clock ticks; and the run time of the live threads in nanoseconds, finer
  # than ticks, which round a few short wake-ups to zero.
  local ticks run
  ticks=$(sed 's/.*) //' "/proc/$p/stat" | awk '{ print $12 + $13 }')
  run=$(cat /proc/"$p"/task/*/schedstat | awk '{ n += $1 } END { printf "%d", n }')
  echo "$v $n $ticks $run $t"
}
start qorva; q_watch=$watcher q_dir=$run_dir q_pid=$pid
start bare; b_watch=$watcher b_dir=$run_dir b_pid=$pid
sleep 2
minute0=$(date +%H%M)
read -r qv0 qn0 qc0 qr0 _ < <(snapshot "$q_pid")
threads "$q_pid" | sort >"$tmp/threads0"
read -r bv0 bn0 bc0 br0 _ < <(snapshot "$b_pid")
sleep "$idle"
read -r qv1 qn1 qc1 qr1 qt < <(snapshot "$q_pid")
minute1=$(date +%H%M)
threads "$q_pid" | sort >"$tmp/threads1"
read -r bv1 bn1 bc1 br1 bt < <(snapshot "$b_pid")
watcher=$q_watch run_dir=$q_dir; stop
watcher=$b_watch run_dir=$b_dir; stop
hz=$(getconf CLK_TCK)
tick_ms() { awk -v t="$1" -v hz="$hz" 'BEGIN { printf "%d", t * 1000 / hz }'; }
run_ms() { awk -v t="$1" 'BEGIN { printf "%.2f", t / 1e6 }'; }

cores=$(nproc)
echo "== start-up and memory: Xvfb 1920x1080x24, $cores cores, LANG=$LANG, median of $runs runs"
printf '%-32s %9s %9s %9s %11s %11s\n' "" qorva bare "bare+text" qorva/bare "qorva/text"
printf '%-32s %9s %9s %9s\n' "window" "${window[qorva]}" "${window[bare]}" "${window[label]}"
row() { # title column format [aggregate]
  local q b l how=${4:-col}
  q=$($how "$2" qorva) b=$($how "$2" bare) l=$($how "$2" label)
  printf "%-32s $3 $3 $3 %11s %11s\n" "$1" "$q" "$b" "$l" "$(ratio "$q" "$b")" "$(ratio "$q" "$l")"
}
row "start-up to first paint (ms)" 4 %9.1f
row "  until the window is mapped (ms)" 5 %9.1f
row "  fastest run (ms)" 4 %9.1f fastest
row "CPU until first paint (ms)" 6 %9.1f
row "  least CPU of a run (ms)" 6 %9.1f fastest
row "VmRSS after ${settle} s (KiB)" 1 %9.0f
row "peak VmHWM after ${settle} s (KiB)" 7 %9.0f
row "Pss after ${settle} s (KiB)" 2 %9.0f
row "RssAnon after ${settle} s (KiB)" 3 %9.0f
[ "$minute0" = "$minute1" ] && minute=no || minute=yes
echo "== idle for ${idle} s (all threads; a new minute, so perhaps a refresh, in between: $minute)"
printf '%-32s %9s %9s\n' "" qorva bare
printf '%-32s %9d %9d\n' "threads" "$qt" "$bt"
printf '%-32s %9d %9d\n' "voluntary context switches" $((qv1 - qv0)) $((bv1 - bv0))
printf '%-32s %9d %9d\n' "involuntary context switches" $((qn1 - qn0)) $((bn1 - bn0))
printf '%-32s %9s %9s\n' "CPU time, utime+stime (ms)" "$(tick_ms $((qc1 - qc0)))" "$(tick_ms $((bc1 - bc0)))"
printf '%-32s %9s %9s\n' "CPU time, schedstat (ms)" "$(run_ms $((qr1 - qr0)))" "$(run_ms $((br1 - br0)))"
echo "qorva's voluntary switches by thread: $(join "$tmp/threads0" "$tmp/threads1" |
  awk '{ printf "%s%s %d", sep, $2, $5 - $3; sep = ", " }')"

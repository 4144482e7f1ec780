# The measuring of bench/run and bench/run-win32; source it after setting
# root, work (an empty folder), launch (the built launcher) and runs.

settle_s=2    # after the window is mapped, before memory is read
idle_s=10     # idle span whose CPU time is counted
ticks_per_s="$(getconf CLK_TCK)"

# Builds the launcher if it is missing or older than its source.
build_launcher() {
    if [[ ! -x "$launch" || "$root/bench/launch.cpp" -nt "$launch" ]]; then
        c++ -std=c++17 -O2 -o "$launch" "$root/bench/launch.cpp" -lX11
    fi
}

# utime + stime of every thread of process $1, in clock ticks.
cpu_ticks() {
    local fields
    fields="$(cat "/proc/$1/stat")"
    fields="${fields##*) }"          # the command name may hold spaces
    awk '{ print $12 + $13 }' <<<"$fields"
}

# Time on a CPU of all threads of the processes $@, in nanoseconds: finer
# than the clock ticks, for idle loads of a few ticks. Printed with %.0f:
# mawk's %d stops at 2^31, 2.1 s, which a long-running X or Wine server
# passes.
cpu_ns() {
    local pid
    for pid in "$@"; do
        cat "/proc/$pid"/task/*/schedstat
    done | awk '{ sum += $1 } END { printf "%.0f\n", sum }'
}

now_ns() { date +%s%N; }

# Runs a program once and appends "startup_ms startup_cpu_ms rss_kb
# idle_pct_ticks idle_pct_ns side_pct_ns" to $work/$1: $2 is its window's
# title, the rest the command. side_pct_ns is the CPU of the processes that
# BENCH_SIDE_PIDS lists (servers that work for the program) over the same
# idle span, 0 if none.
measure() {
    local name="$1" title="$2"
    shift 2
    local fifo="$work/fifo" launcher pid ns window cpu status=0
    rm -f "$fifo"
    mkfifo "$fifo"
    "$launch" 60 "$title" "$@" >"$fifo" &
    launcher=$!
    exec 3<"$fifo"
    if ! read -r -t 70 -u 3 pid ns window cpu; then
        exec 3<&-
        wait "$launcher" || true
        echo "$name: the window did not appear" >&2
        return 1
    fi

    sleep "$settle_s"
    local rss t0 c0 n0 s0 t1 c1 n1 s1
    rss="$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")"
    t0="$(now_ns)"; c0="$(cpu_ticks "$pid")"; n0="$(cpu_ns "$pid")"; s0="$(cpu_ns ${BENCH_SIDE_PIDS:-})"
    sleep "$idle_s"
    t1="$(now_ns)"; c1="$(cpu_ticks "$pid")"; n1="$(cpu_ns "$pid")"; s1="$(cpu_ns ${BENCH_SIDE_PIDS:-})"

    xdotool windowfocus --sync "$window" key Escape
    exec 3<&-
    for _ in $(seq 100); do
        kill -0 "$launcher" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$launcher" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        echo "$name: still running 10 s after Esc" >&2
    fi
    wait "$launcher" || status=$?
    if [[ "$status" -ne 0 ]]; then
        echo "$name: exit status $status after Esc" >&2
        return 1
    fi
    awk -v ns="$ns" -v cpu="$cpu" -v rss="$rss" -v dc="$((c1 - c0))" -v dn="$((n1 - n0))" -v ds="$((s1 - s0))" \
        -v dt="$((t1 - t0))" -v hz="$ticks_per_s" \
        'BEGIN { printf "%.1f %.1f %d %.3f %.3f %.3f\n", ns / 1e6, cpu / 1e6, rss, 100 * dc / hz / (dt / 1e9),
                 100 * dn / dt, 100 * ds / dt }' \
        >>"$work/$name"
}

# One unrecorded run of each warms the caches, then $runs runs of each,
# alternately. Arguments: the two titles and commands, as
# "app_title" "app_command" "floor_title" "floor_command" (commands split
# on spaces).
measure_interleaved() {
    local app_title="$1" app_command="$2" floor_title="$3" floor_command="$4"
    echo "Warming up ..."
    # shellcheck disable=SC2086
    measure app "$app_title" $app_command
    # shellcheck disable=SC2086
    measure floor "$floor_title" $floor_command
    : >"$work/app"; : >"$work/floor"

    local total=$((settle_s + idle_s + 1)) i
    echo "Measuring $runs runs of each, interleaved (about $((2 * runs * total)) s) ..."
    for i in $(seq "$runs"); do
        # shellcheck disable=SC2086
        measure app "$app_title" $app_command
        # shellcheck disable=SC2086
        measure floor "$floor_title" $floor_command
        echo "  run $i/$runs: calculator $(tail -1 "$work/app"), floor $(tail -1 "$work/floor")"
    done
}

# Median, minimum and maximum of column $2 of file $1.
summary() {
    cut -d' ' -f"$2" "$1" | sort -g | awk '
        { v[NR] = $1 }
        END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf "%s %s %s\n", m, v[1], v[NR] }'
}

print_header() {
    echo
    echo "Medians of $runs runs (min-max); idle CPU in % of one core."
    printf '%-24s %-26s %-26s %-8s %s\n' metric calculator floor ratio target
}

# One line: label, column, target ratio.
report() {
    local label="$1" column="$2" target="$3" am amin amax fm fmin fmax ratio verdict
    read -r am amin amax < <(summary "$work/app" "$column")
    read -r fm fmin fmax < <(summary "$work/floor" "$column")
    ratio="$(awk -v a="$am" -v f="$fm" 'BEGIN { if (f > 0) printf "%.2f", a / f; else print "n/a" }')"
    verdict="$(awk -v r="$ratio" -v t="$target" 'BEGIN { print (r != "n/a" && r <= t) ? "ok" : "MISSED" }')"
    printf '%-24s %-26s %-26s %-8s <= %s %s\n' "$label" "$am ($amin-$amax)" "$fm ($fmin-$fmax)" \
        "$ratio" "$target" "$verdict"
}

# The calculator's idle CPU (column $1) below 1 % of one core.
report_idle_limit() {
    local idle
    read -r idle _ _ < <(summary "$work/app" "$1")
    awk -v i="$idle" 'BEGIN { printf "calculator idle CPU %.3f %% of one core (target < 1 %%): %s\n", i, i < 1 ? "ok" : "MISSED" }'
}

#!/usr/bin/env bash
# startup.sh GAME EMPTY PROBE: start-up of the game against an empty Qt window on every desktop
# of the bench (DESKTOPS, by default: Xvfb alone, openbox, mutter as an X11 manager, mutter,
# KWin and weston as Wayland compositors), RUNS pairs alternating on each (41 by default):
# time until the main window is mapped, time until its first complete picture, resident memory
# then, and the main thread's time on a core until that picture; medians, quartiles, ratios and
# differences beside the goals. With REFERENCE=PROGRAM a third program (another build of the
# game) alternates with the two, for its ratios to the game.
# Each desktop runs in a D-Bus session of its own, as the end-to-end tests start it.
set -u
GAME=$(realpath "$1")
EMPTY=$(realpath "$2")
PROBE=$(realpath "$3")
RUNS=${RUNS:-41}
DESKTOPS=${DESKTOPS:-xvfb openbox mutter-x11 mutter kwin weston}
REFERENCE=${REFERENCE:+$(realpath "$REFERENCE")}
here=$(cd "$(dirname "$0")" && pwd)
e2e=$here/../tests/e2e

# The goals: the first complete picture and the map against the empty window's, and the
# resident memory above it.
PAINT_GOAL=1.05
MAP_GOAL=1.10
MEMORY_GOAL_MB=1.0

# measure DESKTOP OUT: the desktop started, then the programs alternating on it; each start's
# "mapped painted kilobytes" appended to OUT.game, OUT.empty (and OUT.reference).
measure() {
  local desktop=$1 out=$2 how=x11 _
  # shellcheck source=tests/e2e/checks.sh
  source "$e2e/checks.sh"
  new_work
  # shellcheck source=tests/e2e/compositors.sh
  source "$e2e/compositors.sh"
  export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/.config XDG_CACHE_HOME=$WORK/home/.cache \
    XDG_DATA_HOME=$WORK/home/.local/share GSETTINGS_BACKEND=memory QT_SCALE_FACTOR=1
  mkdir -p "$HOME"
  case $desktop in
    xvfb | openbox | mutter-x11)
      export XDG_RUNTIME_DIR=$WORK/runtime
      mkdir -m 0700 "$XDG_RUNTIME_DIR"
      # -noreset: a server that resets as its last client leaves can leave the next one
      # waiting on its connection for good.
      start_xvfb 1024x768x24 -noreset || return 1
      case $desktop in
        openbox) openbox >"$WORK/manager.log" 2>&1 & ;;
        mutter-x11) mutter --x11 >"$WORK/manager.log" 2>&1 & ;;
      esac
      if [[ $desktop != xvfb ]]; then
        # shellcheck disable=SC2034 # stopped with the servers when the measuring ends
        WM_PID=$!
        for _ in $(seq 300); do
          wmctrl -m >/dev/null 2>&1 && break
          sleep 0.1
        done
        wmctrl -m >/dev/null 2>&1 || { echo "$desktop did not start:" >&2; tail "$WORK/manager.log" >&2; return 1; }
        sleep 0.5
      fi
      export QT_QPA_PLATFORM=xcb
      ;;
    mutter | kwin | weston)
      start_desktop "$desktop" || return 1
      export QT_QPA_PLATFORM=wayland
      unset DISPLAY
      how=wayland
      ;;
    *) echo "unknown desktop $desktop" >&2; return 1 ;;
  esac
  local programs=(game "$GAME" empty "$EMPTY")
  [[ -n $REFERENCE ]] && programs+=(reference "$REFERENCE")
  # A first start of each warms the file cache and the desktop's own caches.
  for ((p = 0; p < ${#programs[@]}; p += 2)); do
    "$PROBE" "$how" "${programs[p + 1]}" >/dev/null
  done
  for _ in $(seq "$RUNS"); do
    for ((p = 0; p < ${#programs[@]}; p += 2)); do
      "$PROBE" "$how" "${programs[p + 1]}" >>"$out.${programs[p]}" || echo "$desktop: ${programs[p]}: no figures this time" >&2
    done
  done
}

if [[ -n ${MEASURE_DESKTOP:-} ]]; then
  measure "$MEASURE_DESKTOP" "$MEASURE_OUT"
  exit
fi

# quartiles FILE COLUMN: the first quartile, the median and the third of one column.
quartiles() {
  cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 }
    function at(q,   i) { i = 1 + q * (NR - 1); return v[int(i)] + (i - int(i)) * (v[int(i) + 1] - v[int(i)]) }
    END { if (NR) print at(0.25), at(0.5), at(0.75); else print "nan nan nan" }'
}

# summary DESKTOP OUT [PROGRAM]: one desktop's figures of the game (or of PROGRAM: game or
# reference) against the empty window, as a line of the table, and against the reference.
summary() {
  local desktop=$1 out=$2 program=${3:-game}
  local -a gm em gp ep gk ek gc ec rm rp rk rc
  read -r -a gm <<<"$(quartiles "$out.$program" 1)"
  read -r -a em <<<"$(quartiles "$out.empty" 1)"
  read -r -a gp <<<"$(quartiles "$out.$program" 2)"
  read -r -a ep <<<"$(quartiles "$out.empty" 2)"
  read -r -a gk <<<"$(quartiles "$out.$program" 3)"
  read -r -a ek <<<"$(quartiles "$out.empty" 3)"
  read -r -a gc <<<"$(quartiles "$out.$program" 4)"
  read -r -a ec <<<"$(quartiles "$out.empty" 4)"
  printf '%-10s %4d  mapped %6.1f ms (%5.1f-%5.1f) / %6.1f (%5.1f-%5.1f) = %.2f %s  picture %6.1f ms (%5.1f-%5.1f) / %6.1f (%5.1f-%5.1f) = %.2f %s  memory %6.1f MB - %6.1f = %+.2f %s\n' \
    "$desktop" "$(wc -l <"$out.$program")" \
    "$(calc "${gm[1]} * 1000")" "$(calc "${gm[0]} * 1000")" "$(calc "${gm[2]} * 1000")" \
    "$(calc "${em[1]} * 1000")" "$(calc "${em[0]} * 1000")" "$(calc "${em[2]} * 1000")" \
    "$(calc "${gm[1]} / ${em[1]}")" "$(mark "${gm[1]} / ${em[1]} <= $MAP_GOAL")" \
    "$(calc "${gp[1]} * 1000")" "$(calc "${gp[0]} * 1000")" "$(calc "${gp[2]} * 1000")" \
    "$(calc "${ep[1]} * 1000")" "$(calc "${ep[0]} * 1000")" "$(calc "${ep[2]} * 1000")" \
    "$(calc "${gp[1]} / ${ep[1]}")" "$(mark "${gp[1]} / ${ep[1]} <= $PAINT_GOAL")" \
    "$(calc "${gk[1]} / 1024")" "$(calc "${ek[1]} / 1024")" "$(calc "(${gk[1]} - ${ek[1]}) / 1024")" \
    "$(mark "(${gk[1]} - ${ek[1]}) / 1024 <= $MEMORY_GOAL_MB")"
  printf '%-10s       main thread on a core until the picture %6.1f ms / %6.1f = %.2f\n' "$desktop" \
    "$(calc "${gc[1]} * 1000")" "$(calc "${ec[1]} * 1000")" "$(calc "${gc[1]} / ${ec[1]}")"
  if [[ $program == game && -s $out.reference ]]; then
    read -r -a rm <<<"$(quartiles "$out.reference" 1)"
    read -r -a rp <<<"$(quartiles "$out.reference" 2)"
    read -r -a rk <<<"$(quartiles "$out.reference" 3)"
    read -r -a rc <<<"$(quartiles "$out.reference" 4)"
    printf '%-10s       the game against the reference: mapped %.3f, picture %.3f (start by start: %.3f, %.3f), memory %+.2f MB, main thread %.3f\n' \
      "$desktop" "$(calc "${gm[1]} / ${rm[1]}")" "$(calc "${gp[1]} / ${rp[1]}")" \
      "$(paired "$out.game" "$out.reference" 1)" "$(paired "$out.game" "$out.reference" 2)" \
      "$(calc "(${gk[1]} - ${rk[1]}) / 1024")" "$(calc "${gc[1]} / ${rc[1]}")"
  fi
}
# paired A B COLUMN: the median of the ratios of A's starts to B's, each to the one beside it.
paired() { paste -d' ' "$1" "$2" | awk -v c="$3" '{ print $c / $(c + 4) }' >"$1.ratios"; quartiles "$1.ratios" 1 | cut -d' ' -f2; }
calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }
mark() { awk "BEGIN { print ($1) ? \"ok\" : \"MISSED\" }"; }

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
echo "start-up on each desktop, $RUNS starts of each program alternating: medians (quartiles) of the game / the empty Qt window"
echo "goals: mapped at most $MAP_GOAL x, first complete picture at most $PAINT_GOAL x, resident memory at most +$MEMORY_GOAL_MB MB"
for desktop in $DESKTOPS; do
  if ! MEASURE_DESKTOP=$desktop MEASURE_OUT=$results/$desktop dbus-run-session -- bash "$0" "$GAME" "$EMPTY" "$PROBE" \
    2>"$results/$desktop.log" ||
    [[ ! -s $results/$desktop.game || ! -s $results/$desktop.empty ]]; then
    echo "$desktop: not measured:" >&2
    tail -n 20 "$results/$desktop.log" >&2
    continue
  fi
  summary "$desktop" "$results/$desktop"
  [[ -s $results/$desktop.reference ]] && summary "$desktop ref" "$results/$desktop" reference
done

#!/bin/sh
# Runs lumbra-kobo for a launcher such as NickelMenu, whose dialog shows at
# most 500 characters and gives a command less than 10 seconds:
#
#   lumbra-sync.sh sync              upload reading progress and highlights
#   lumbra-sync.sh sync --dry-run    show what a sync would upload
#   lumbra-sync.sh ping              check the token and the server
#   lumbra-sync.sh --last            summarise the last run again
#
# Any other arguments are handed to lumbra-kobo unchanged. The tool's full
# output and exit status go to lumbra-sync.log beside this script; standard
# output gets a short summary of at most 500 bytes. When the tool has not
# finished after LUMBRA_SYNC_WAIT seconds (default 6) it goes on in the
# background and the summary says so; its result then lands in the log.
# Only one run at a time: a second start while one is going reports that.
#
# Exit status: 0 whenever a summary was printed (the tool's own status is in
# the summary and the log), so the launcher always shows the summary.
#
# Plain POSIX sh: runs under the e-reader's busybox ash.

dir=$(cd "$(dirname "$0")" && pwd)
tool="$dir/lumbra-kobo"
log="$dir/lumbra-sync.log"
lock="$dir/.lumbra-sync.lock"
wait_seconds=${LUMBRA_SYNC_WAIT:-6}
limit=500
separator='--------'

now() { date '+%Y-%m-%d %H:%M:%S'; }

# The tool's run in the background: the log first says it is running, and is
# replaced by the complete record when the tool ends. The lock goes last.
background_run() {
  echo $$ > "$lock/pid"
  started=$(now)
  printf '$ lumbra-kobo %s\nstarted: %s\nstill running (process %s)\n' "$*" "$started" "$$" > "$log"
  cd "$dir" || exit 1
  # The C library in the program sends the IPv4 and IPv6 name queries together
  # with sendmmsg(), which kernels before 3.0 (older Kobo models run 2.6.35)
  # lack, so every name lookup would fail there; one query after the other
  # works on every kernel.
  RES_OPTIONS="${RES_OPTIONS:+$RES_OPTIONS }single-request"
  export RES_OPTIONS
  "$tool" "$@" </dev/null > "$lock/output" 2>&1
  status=$?
  {
    printf '$ lumbra-kobo %s\nstarted: %s\nfinished: %s\nexit status: %s\n%s\n' \
      "$*" "$started" "$(now)" "$status" "$separator"
    cat "$lock/output"
  } > "$log.new" && mv -f "$log.new" "$log"
  rm -rf "$lock"
}

runner_alive() {
  pid=$(cat "$lock/pid" 2>/dev/null)
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null
}

still_running() {
  printf 'Lumbra: "%s" is still running in the background. Its result will be in %s.\n' "$1" "$log"
}

# Prints $1 cut to at most $2 bytes; a cut text ends in "..." and never in the
# middle of a UTF-8 sequence.
clip() {
  bytes=$(printf '%s' "$1" | wc -c)
  if [ $((bytes)) -le "$2" ]; then
    printf '%s' "$1"
    return
  fi
  lead=$(printf '\300-\377')
  follow=$(printf '\200-\277')
  cut_text=$(printf '%s' "$1" | dd bs=1 count=$(($2 - 3)) 2>/dev/null \
              | LC_ALL=C sed "s/[$lead][$follow]*\$//")
  printf '%s...' "$cut_text"
}

# Standard input as one line: line breaks and runs of blanks become one space.
squeeze() {
  tr '\n\r\t' '   ' | tr -s ' ' | sed 's/^ //; s/ $//'
}

# How many lines of the tool's output ($output) match $1.
count_lines() {
  n=$(printf '%s\n' "$output" | grep -c "$1")
  echo $((n))
}

# The summary of the run recorded in the log.
summarise() {
  if [ ! -f "$log" ]; then
    printf 'Lumbra: no run recorded yet (%s does not exist).\n' "$log"
    return
  fi
  command_line=$(sed -n '1s/^\$ lumbra-kobo //p' "$log")
  status=$(sed -n "/^$separator\$/q; s/^exit status: //p" "$log")
  if [ -z "$status" ]; then
    if [ -d "$lock" ] && runner_alive; then
      still_running "$command_line"
    else
      printf 'Lumbra: "%s" ended without recording its result. See %s.\n' "$command_line" "$log"
    fi
    return
  fi
  output=$(sed "1,/^$separator\$/d" "$log")
  # The start is all the dialog can show; a dry run's output can be large.
  excerpt=$(printf '%s\n' "$output" | head -n 40 | squeeze)
  case "$status:$command_line" in
    "0:sync"*--dry-run*)
      books=$(count_lines '^ *"percent_read": ')
      marks=$(count_lines '^ *"kobo_bookmark_id": ')
      head="Lumbra dry run: $books books and $marks highlights would be uploaded. Nothing was sent."
      excerpt="" ;;
    0:sync*)
      if printf '%s\n' "$output" | grep -q '^  "ok": false'; then
        head="Lumbra sync done, but the server answered ok: false."
      else
        head="Lumbra sync done."
      fi ;;
    0:ping*) head="Lumbra ping OK: the token and the server work." ;;
    0:*) head="Lumbra: \"$command_line\" done." ;;
    *) head="Lumbra: \"$command_line\" failed (exit status $status)." ;;
  esac
  tail="Full log: $log"
  # Three lines, each with its line break, within the limit.
  room=$((limit - $(printf '%s\n%s' "$head" "$tail" | wc -c) - 2))
  if [ -n "$excerpt" ] && [ "$room" -gt 3 ]; then
    printf '%s\n%s\n%s\n' "$(clip "$head" $((limit - 1)))" "$(clip "$excerpt" "$room")" "$tail"
  else
    clip "$head
$tail" $((limit - 1))
    printf '\n'
  fi
}

case "${1:-}" in
  __background)
    shift
    background_run "$@"
    exit 0 ;;
  --last)
    summarise
    exit 0 ;;
esac

if [ ! -x "$tool" ]; then
  printf 'Lumbra: the program %s is missing or not executable.\n' "$tool"
  exit 0
fi

if ! mkdir "$lock" 2>/dev/null; then
  if runner_alive; then
    printf 'Lumbra: a previous run is still going. Its result will be in %s.\n' "$log"
    exit 0
  fi
  # Left behind by a run that was cut off (for instance by a restart).
  rm -rf "$lock"
  if ! mkdir "$lock" 2>/dev/null; then
    printf 'Lumbra: cannot create %s.\n' "$lock"
    exit 0
  fi
fi

# Detached from the launcher, so that it goes on when the dialog gives up.
if command -v setsid >/dev/null 2>&1; then
  setsid /bin/sh "$0" __background "$@" </dev/null >/dev/null 2>&1 &
else
  /bin/sh "$0" __background "$@" </dev/null >/dev/null 2>&1 &
fi
# The runner records its own process id as well; this covers the moment
# before it does.
[ -f "$lock/pid" ] || echo $! > "$lock/pid"

if sleep 0.2 2>/dev/null; then tick=0.2; else tick=1; fi
start=$(date +%s)
while [ -d "$lock" ] && [ $(($(date +%s) - start)) -lt "$wait_seconds" ]; do
  if [ -f "$lock/pid" ] && ! runner_alive; then
    break
  fi
  sleep "$tick"
done
if [ -d "$lock" ] && runner_alive; then
  still_running "$*"
else
  summarise
fi
exit 0

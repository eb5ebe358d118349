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
# output and exit status go to lumbra-sync.log beside this script (the run
# before stays in lumbra-sync.previous.log); standard output gets a summary in
# plain words of at most 500 bytes. Only one run at a time.
#
# Time: the dialog gets an answer within LUMBRA_SYNC_WAIT seconds (default 7)
# of the start; a run still going then goes on in the background and lands in
# the log. A run is ended after LUMBRA_SYNC_MAX_RUN seconds, else
# max_run_seconds in config.ini, else 600 (the tool itself never gives up on
# a server that does not answer); the log and the next dialog say so.
#
# Network: commands that talk to the server first wait up to LUMBRA_WIFI_WAIT
# seconds (default 5, within the dialog's time) for the Wi-Fi interface to be
# up with a default route, as the menu entry's Wi-Fi action does not wait.
# Where that is read, for tests: LUMBRA_NET_DIR (default /sys/class/net),
# LUMBRA_ROUTE_TABLE (default /proc/net/route), LUMBRA_WIFI_INTERFACE (default:
# the interfaces that have wireless entries there, else eth0 and wlan0).
#
# A missing config.ini is created from config.ini.example, which the package
# ships instead, so that unpacking a new version never replaces the settings.
#
# Exit status: 0 whenever a summary was printed, so the launcher shows it.
# The token is never printed or logged.
#
# Plain POSIX sh: runs under the e-reader's busybox ash.

dir=$(cd "$(dirname "$0")" && pwd)
tool="$dir/lumbra-kobo"
config="$dir/config.ini"
template="$dir/config.ini.example"
log="$dir/lumbra-sync.log"
previous_log="$dir/lumbra-sync.previous.log"
lock="$dir/.lumbra-sync.lock"
budget=${LUMBRA_SYNC_WAIT:-7}
wifi_wait=${LUMBRA_WIFI_WAIT:-5}
net_dir=${LUMBRA_NET_DIR:-/sys/class/net}
route_table=${LUMBRA_ROUTE_TABLE:-/proc/net/route}
limit=500
separator='--------'
started_at=$(date +%s)

now() { date '+%Y-%m-%d %H:%M:%S'; }

# Prints its arguments as one line; unlike echo, never reads backslashes.
say() { printf '%s\n' "$*"; }

is_number() { case "$1" in ''|*[!0-9]*) return 1 ;; *) return 0 ;; esac; }

# The bound of one run, in seconds.
max_run() {
  if is_number "${LUMBRA_SYNC_MAX_RUN:-}" && [ "$LUMBRA_SYNC_MAX_RUN" -gt 0 ]; then
    echo "$LUMBRA_SYNC_MAX_RUN"
    return
  fi
  value=$(sed -n 's/^[[:space:]]*max_run_seconds[[:space:]]*=[[:space:]]*\([0-9][0-9]*\)[[:space:]]*$/\1/p' \
            "$config" 2>/dev/null | tail -n 1)
  if is_number "$value" && [ "$value" -gt 0 ]; then echo "$value"; else echo 600; fi
}

# "10 minutes", "1 minute", "45 seconds".
duration() {
  if [ $(($1 % 60)) -eq 0 ]; then
    if [ "$1" -eq 60 ]; then echo "1 minute"; else echo "$(($1 / 60)) minutes"; fi
  elif [ "$1" -eq 1 ]; then
    echo "1 second"
  else
    echo "$1 seconds"
  fi
}

# --- Wi-Fi ------------------------------------------------------------------

wifi_interfaces() {
  if [ -n "${LUMBRA_WIFI_INTERFACE:-}" ]; then
    echo "$LUMBRA_WIFI_INTERFACE"
    return
  fi
  found=""
  for entry in "$net_dir"/*; do
    if [ -d "$entry/wireless" ] || [ -e "$entry/phy80211" ]; then echo "${entry##*/}"; found=yes; fi
  done
  # Drivers that show no wireless entries: the names Kobo models give their
  # Wi-Fi interface.
  if [ -z "$found" ]; then
    for name in eth0 wlan0; do
      if [ -e "$net_dir/$name/operstate" ]; then echo "$name"; fi
    done
  fi
}

# Succeeds when interface $1 is up and carries the default route.
interface_connected() {
  state=$(cat "$net_dir/$1/operstate" 2>/dev/null)
  case "$state" in
    up|unknown) ;;
    *) return 1 ;;
  esac
  [ -r "$route_table" ] || return 0
  # Columns: Iface Destination Gateway Flags ...; flag 1 is "route up".
  while read -r iface destination gateway flags rest; do
    if [ "$iface" = "$1" ] && [ "$destination" = 00000000 ]; then
      case "$flags" in *[13579bBdDfF]) return 0 ;; esac
    fi
  done < "$route_table"
  return 1
}

# Succeeds when some Wi-Fi interface has a usable connection, and when there
# is nothing to tell (no interface information on this system).
network_usable() {
  interfaces=$(wifi_interfaces)
  [ -n "$interfaces" ] || return 0
  for interface in $interfaces; do
    interface_connected "$interface" && return 0
  done
  return 1
}

# Waits until the network is usable or $1 ticks have passed; counts the ticks
# it waited off ticks_left.
wait_for_network() {
  ticks=$1
  while ! network_usable; do
    [ "$ticks" -gt 0 ] || return 1
    ticks=$((ticks - 1))
    ticks_left=$((ticks_left - 1))
    sleep "$tick"
  done
  return 0
}

needs_network() {
  case "$1" in
    sync) case " $* " in *" --dry-run "*) return 1 ;; esac; return 0 ;;
    ping|search|link|create-book) return 0 ;;
    *) return 1 ;;
  esac
}

no_network_text() {
  say "Lumbra: Wi-Fi is not connected, so nothing was sent. Turn on Wi-Fi, connect to a network and try again. Nothing is lost: the next sync sends everything."
}

# --- the run in the background ------------------------------------------------

# Ends the tool ($1) after the bound; the runner stops this watch when the
# tool ends first.
watch_run() {
  trap 'kill "$sleeper" 2>/dev/null; exit 0' TERM
  sleep "$2" &
  sleeper=$!
  wait "$sleeper"
  : > "$lock/stopped"
  kill -TERM "$1" 2>/dev/null
  sleep 2
  kill -KILL "$1" 2>/dev/null
}

# The log, which says that the run is going, is replaced by the complete
# record when the tool ends. The lock goes last.
background_run() {
  echo $$ > "$lock/pid"
  started=$(cat "$lock/started_text" 2>/dev/null)
  bound=$(max_run)
  cd "$dir" || exit 1
  # The C library in the program sends the IPv4 and IPv6 name queries together
  # with sendmmsg(), which kernels before 3.0 (older Kobo models run 2.6.35)
  # lack, so every name lookup would fail there; one query after the other
  # works on every kernel.
  RES_OPTIONS="${RES_OPTIONS:+$RES_OPTIONS }single-request"
  export RES_OPTIONS
  "$tool" "$@" </dev/null > "$lock/output" 2>&1 &
  tool_pid=$!
  watch_run "$tool_pid" "$bound" </dev/null >/dev/null 2>&1 &
  watch_pid=$!
  wait "$tool_pid"
  status=$?
  kill "$watch_pid" 2>/dev/null
  {
    printf '$ lumbra-kobo %s\nstarted: %s\nfinished: %s\nexit status: %s\n' \
      "$*" "$started" "$(now)" "$status"
    if [ -f "$lock/stopped" ]; then
      printf 'stopped: no result after %s seconds, so the launcher ended the run\n' "$bound"
    fi
    printf '%s\n' "$separator"
    cat "$lock/output"
  } > "$log.new" && mv -f "$log.new" "$log"
  rm -rf "$lock"
}

runner_alive() {
  pid=$(cat "$lock/pid" 2>/dev/null)
  [ -n "$pid" ] || return 1
  kill -0 "$pid" 2>/dev/null || return 1
  # A lock older than the bound allows is left over from before a restart,
  # its process number now taken by another program.
  since=$(cat "$lock/started" 2>/dev/null)
  is_number "$since" || return 0
  [ $(($(date +%s) - since)) -le $(($(max_run) + 30)) ]
}

still_going_text() {
  since=$(cat "$lock/started_text" 2>/dev/null)
  printf 'Lumbra: the run "%s" started at %s is still going. It is ended after %s at the latest. Choose Lumbra last result later to see how it went.' \
    "$(cat "$lock/command" 2>/dev/null)" "${since##* }" "$(duration "$(max_run)")"
}

# --- reading the tool's answer ------------------------------------------------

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

# The number of elements of the top-level array member $1 of the tool's
# indented JSON output ($output): each element starts a line indented by four.
count_elements() {
  n=$(printf '%s\n' "$output" | sed -n "/^  \"$1\": \\[\$/,/^  \\]/p" | grep -c '^    [^] }]')
  echo $((n))
}

# The number in member $2 of the top-level object member $1, if there is one.
object_number() {
  printf '%s\n' "$output" | sed -n "/^  \"$1\": {\$/,/^  }/p" \
    | sed -n "s/^    \"$2\": \\([0-9][0-9]*\\),\\{0,1\\}\$/\\1/p" | head -n 1
}

plural() {  # plural N WORD: "1 book", "2 books"
  if [ "$1" = 1 ]; then echo "1 $2"; else echo "$1 $2s"; fi
}

# config.ini's assignments without comments: "key=value" lines, trimmed.
assignments() {
  tr -d '\r' < "$config" 2>/dev/null \
    | sed -n '/^[[:space:]]*[;#]/d; s/^[[:space:]]*\([^=]*[^=[:space:]]\)[[:space:]]*=[[:space:]]*\(.*\)$/\1=\2/p' \
    | sed 's/[[:space:]]*$//'
}

lower() { printf '%s' "$1" | tr 'A-Z' 'a-z'; }

# Why the tool found no token although config.ini may have one. Never shows
# the token.
token_missing_text() {
  file_name=".adds/LumbraSync/config.ini"
  token=$(assignments | sed -n 's/^authorization=//p' | tail -n 1)
  if [ -z "$token" ] || [ "$token" = REPLACE_WITH_YOUR_TOKEN ]; then
    if grep -q '^[[:space:]]*[;#][[:space:]]*authorization[[:space:]]*=[[:space:]]*lmb_[^.]' "$config" 2>/dev/null; then
      say "Lumbra: your token line in $file_name starts with \";\", which makes it a comment. Remove the \";\" at the start of that line and try again."
    elif assignments | grep -i '^authorization=.' | grep -qv '^authorization='; then
      say "Lumbra: write the key as authorization in lower case in $file_name, then try again."
    else
      say "Lumbra: no sync token is set yet. Open $file_name and on the line \";authorization = lmb_...\" remove the \";\" and put your token from the Lumbra app (Settings → Kobo sync), without quotes."
    fi
    return
  fi
  # The file has a token line, so the tool ignored the whole file: one value
  # it does not accept makes it fall back to every default.
  culprits=""
  add() { culprits="${culprits:+$culprits; }$1"; }
  value=$(assignments | sed -n 's/^debug=//p' | tail -n 1)
  case "$value" in ''|true|false) ;; *) add "debug = $value (only true or false)" ;; esac
  value=$(assignments | sed -n 's/^sync_bookmarks=//p' | tail -n 1)
  case "$(lower "$value")" in ''|always|never|finished) ;;
    *) add "sync_bookmarks = $value (always, never or finished)" ;; esac
  value=$(assignments | sed -n 's/^conflict_resolution=//p' | tail -n 1)
  case "$(lower "$value")" in ''|kobo|lumbra|auto) ;;
    *) add "conflict_resolution = $value (kobo, lumbra or auto)" ;; esac
  # A value ending in a lone backslash, or a \x not followed by hex digits.
  for key in $(assignments | grep -e '[^\\]\(\\\\\)*\\$' -e '\\x[^0-9a-fA-F+]' -e '\\x$' \
                 | sed 's/=.*//' | sort -u); do
    add "a backslash (\\) in the value of $key"
  done
  if [ -n "$culprits" ]; then
    say "Lumbra: config.ini has a token, but the tool ignored the whole file because of: $culprits. Correct that in $file_name and try again."
  else
    say "Lumbra: config.ini has a token, but the tool ignored the whole file. Usual causes: a misspelled value of debug (true or false), sync_bookmarks (always, never or finished) or conflict_resolution (kobo, lumbra or auto), or a backslash (\\) in a value. Check $file_name."
  fi
}

# A hint when the token in config.ini is written in a way that cannot work.
token_hint() {
  token=$(assignments | sed -n 's/^authorization=//p' | tail -n 1)
  case "$token" in
    \"*|*\"|\'*|*\') say " Your token is in quotes: remove them." ; return ;;
    \;*) say " Your token starts with \";\": remove it." ; return ;;
  esac
  if grep -q '^[[:space:]]*;[[:space:]]*authorization[[:space:]]*=[[:space:]]*lmb_[^.]' "$config" 2>/dev/null; then
    say " A token line that starts with \";\" is a comment and is not used."
  fi
}

# The host of the first URL in $1.
url_host() {
  printf '%s\n' "$1" | sed -n 's|.*https\{0,1\}://\([^/ ):]*\).*|\1|p' | head -n 1
}

# The plain-words head of the summary of a finished run.
result_text() {
  name=$1
  if [ -n "$stopped" ]; then
    say "Lumbra $name: the server did not answer within $(duration "$stopped"), so the run was ended. Nothing is lost; try again later."
    return
  fi
  error=$(printf '%s\n' "$output" | grep '^error: ' | head -n 1)
  case "$status:$command_line" in
    0:sync*--dry-run*)
      say "Lumbra dry run: a sync would upload $(plural "$(count_elements books)" book) with reading progress and $(plural "$(count_elements bookmarks)" highlight). Nothing was sent." ;;
    0:sync*)
      if printf '%s\n' "$output" | grep -q '^  "ok": false'; then
        say "Lumbra sync: the server did not accept the upload (it answered ok: false). Nothing is lost; try again later."
        return
      fi
      books=$(object_number applied books)
      marks=$(object_number applied bookmarks)
      if [ -n "$books" ] && [ -n "$marks" ]; then
        text="Lumbra sync done: $(plural "$marks" highlight) and $(plural "$books" book) applied."
      else
        text="Lumbra sync done."
      fi
      unlinked=$(count_elements unlinked)
      if [ "$unlinked" -gt 0 ]; then
        if [ "$unlinked" = 1 ]; then verb="is"; else verb="are"; fi
        text="$text $(plural "$unlinked" book) $verb not yet matched to a Lumbra book, so the Lumbra library does not show their reading yet. Match them once with search and link (or create-book): see README.txt in .adds/LumbraSync; the log lists them."
      fi
      say "$text" ;;
    0:ping*) say "Lumbra ping OK: the token and the server work." ;;
    0:*) say "Lumbra: \"$command_line\" done." ;;
    101:*) say "Lumbra $name: the program stopped on an internal fault (exit status 101)." ;;
    1:*)
      case "$error" in
        "error: No Lumbra sync token configured"*) token_missing_text ;;
        *" returned 401 "*)
          say "Lumbra $name: the server refused the token (401). Make a new token in the Lumbra app (Settings → Kobo sync) and put it in .adds/LumbraSync/config.ini.$(token_hint)" ;;
        *" returned 5"*)
          say "Lumbra $name: the server had a problem ($(printf '%s' "$error" | sed 's/.* returned \([0-9]* [^:]*\):.*/\1/')). Nothing is lost; try again later." ;;
        *" returned "*)
          say "Lumbra $name: the server turned the request down ($(printf '%s' "$error" | sed 's/.* returned \([0-9]* [^:]*\):.*/\1/')). Check server_url in .adds/LumbraSync/config.ini." ;;
        *" failed: builder error"*)
          say "Lumbra $name: server_url in .adds/LumbraSync/config.ini is not a usable address (it must start with https://)." ;;
        *" failed: error sending request"*|*" failed: error following redirect"*|*"body failed: "*)
          if ! network_usable; then
            no_network_text
          else
            say "Lumbra $name: the server $(url_host "$error") could not be reached. Check that Wi-Fi works, the Kobo's date is right and server_url in config.ini; then try again. Nothing is lost."
          fi ;;
        *"response failed: "*)
          say "Lumbra $name: the server's answer was not understood (a Wi-Fi sign-in page can cause this). Try again later." ;;
        "error: Failed to open "*)
          say "Lumbra $name: the Kobo library database could not be opened. Check sqlite_path in .adds/LumbraSync/config.ini (it is usually /mnt/onboard/.kobo/KoboReader.sqlite)." ;;
        *"database is locked"*)
          say "Lumbra $name: the Kobo was busy with its library. Try again in a moment." ;;
        *)
          say "Lumbra $name failed: $(printf '%s\n' "${error:-$output}" | head -n 3 | squeeze)" ;;
      esac ;;
    *) say "Lumbra $name: the program stopped unexpectedly (exit status $status)." ;;
  esac
}

# The summary of the run recorded in the log ($1: a note to put first).
summarise() {
  note=$1
  if [ ! -f "$log" ]; then
    printf 'Lumbra: no run recorded yet (%s does not exist).\n' "$log"
    return
  fi
  command_line=$(sed -n '1s/^\$ lumbra-kobo //p' "$log")
  status=$(sed -n "/^$separator\$/q; s/^exit status: //p" "$log")
  stopped=$(sed -n "/^$separator\$/q; s/^stopped: no result after \\([0-9]*\\) seconds.*/\\1/p" "$log")
  if [ -z "$status" ]; then
    if [ -d "$lock" ] && runner_alive; then
      still_going_text
      printf '\n'
    else
      printf 'Lumbra: "%s" ended without recording its result. See %s.\n' "$command_line" "$log"
    fi
    return
  fi
  output=$(sed "1,/^$separator\$/d" "$log")
  case "$command_line" in
    *--dry-run*) name="dry run" ;;
    *) name=${command_line%% *} ;;
  esac
  head=$(result_text "$name")
  tail="Full log: $log"
  room=$((limit - $(printf '%s\n%s\n' "$tail" "$note" | wc -c) - 1))
  text="$(clip "$head" "$room")
$tail"
  [ -z "$note" ] || text="$note
$text"
  printf '%s\n' "$text"
}

# A note about the run before, when the launcher had to end it.
previous_note() {
  [ -f "$log" ] || return 0
  seconds=$(sed -n "/^$separator\$/q; s/^stopped: no result after \\([0-9]*\\) seconds.*/\\1/p" "$log")
  [ -n "$seconds" ] || return 0
  say "(The run before got no answer from the server within $(duration "$seconds") and was ended.)"
}

if sleep 0.2 2>/dev/null; then tick=0.2 ticks_per_second=5; else tick=1 ticks_per_second=1; fi
is_number "$budget" || budget=7
is_number "$wifi_wait" || wifi_wait=5
# The dialog's time is counted in ticks slept and on the clock, whichever
# runs out first: the clock can jump when Wi-Fi comes up and the e-reader
# sets its time, and each tick costs some time of its own.
ticks_left=$((budget * ticks_per_second))
deadline=$((started_at + budget))

case "${1:-}" in
  __background)
    shift
    background_run "$@"
    exit 0 ;;
  --last)
    summarise ""
    exit 0 ;;
esac

if [ ! -x "$tool" ]; then
  printf 'Lumbra: the program %s is missing or not executable.\n' "$tool"
  exit 0
fi

if [ ! -e "$config" ] && [ -f "$template" ]; then
  if cp "$template" "$config" 2>/dev/null; then
    say "Lumbra: created your settings file .adds/LumbraSync/config.ini. Put your sync token in it: connect the Kobo to a computer, open that file in a text editor, and on the line \";authorization = lmb_...\" remove the \";\" and write your token from the Lumbra app (Settings → Kobo sync) in place of lmb_..., without quotes. Then choose Lumbra ping."
  else
    say "Lumbra: cannot create $config from config.ini.example."
  fi
  exit 0
fi

if ! mkdir "$lock" 2>/dev/null; then
  if runner_alive; then
    still_going_text
    printf '\n'
    exit 0
  fi
  # Left behind by a run that was cut off (for instance by a restart).
  rm -rf "$lock"
  if ! mkdir "$lock" 2>/dev/null; then
    printf 'Lumbra: cannot create %s.\n' "$lock"
    exit 0
  fi
fi
echo $$ > "$lock/pid"
echo "$started_at" > "$lock/started"
now > "$lock/started_text"
printf '%s\n' "$*" > "$lock/command"

# The menu entry asked the reader software to connect, which it does in the
# background; give it a few seconds, keeping time for the run itself.
if needs_network "$@"; then
  room=$((ticks_left - 2 * ticks_per_second))
  wifi_ticks=$((wifi_wait * ticks_per_second))
  [ "$wifi_ticks" -le "$room" ] || wifi_ticks=$room
  [ "$wifi_ticks" -ge 0 ] || wifi_ticks=0
  if ! wait_for_network "$wifi_ticks"; then
    rm -rf "$lock"
    no_network_text
    exit 0
  fi
fi

note=$(previous_note)
rm -f "$lock/pid"
if [ -f "$log" ]; then mv -f "$log" "$previous_log"; fi
printf '$ lumbra-kobo %s\nstarted: %s\nstill running\n' "$*" "$(cat "$lock/started_text")" > "$log"

# Detached from the launcher, so that it goes on when the dialog gives up.
if command -v setsid >/dev/null 2>&1; then
  setsid /bin/sh "$0" __background "$@" </dev/null >/dev/null 2>&1 &
else
  /bin/sh "$0" __background "$@" </dev/null >/dev/null 2>&1 &
fi
# The runner records its own process id as well; this covers the moment
# before it does.
[ -f "$lock/pid" ] || echo $! > "$lock/pid"

while [ -d "$lock" ] && [ "$ticks_left" -gt 0 ] && [ "$(date +%s)" -lt "$deadline" ]; do
  sleep "$tick"
  ticks_left=$((ticks_left - 1))
done
if [ -d "$lock" ] && runner_alive; then
  text=$(printf 'Lumbra: "%s" is still running in the background and is ended after %s at the latest. Choose Lumbra last result later to see how it went.' \
           "$*" "$(duration "$(max_run)")")
  [ -z "$note" ] || text="$note
$text"
  printf '%s\n' "$text"
else
  summarise "$note"
fi
exit 0

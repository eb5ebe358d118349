# Helpers the bench scripts share (scripts/bench, scripts/bench-startup,
# scripts/bench-companion): a child's own figures, and medians. Sourced, not
# run.

# The child's own figures from wait4(2), with microsecond resolution.
bench_rusage_program='
import os, sys, time
record, command = sys.argv[1], sys.argv[2:]
start = time.monotonic()
pid = os.fork()
if pid == 0:
    try:
        os.execvp(command[0], command)
    finally:
        os._exit(127)
_, status, usage = os.wait4(pid, 0)
wall = time.monotonic() - start
code = os.waitstatus_to_exitcode(status)
with open(record, "a") as out:
    out.write("%.6f %.6f %d %d\n" % (usage.ru_utime + usage.ru_stime, wall, usage.ru_maxrss, code))
sys.exit(0 if code == 0 else 1)
'

# rusage_run RECORD COMMAND...: runs COMMAND as a child (with this shell's
# standard streams) and appends one line to RECORD: "cpu wall rss status",
# CPU (user + system) and wall time in seconds, peak resident size in KiB,
# exit status. Fails when the child did.
rusage_run() { python3 -c "$bench_rusage_program" "$@"; }

# median: the median of the numbers on standard input, one a line (of an even
# count, the lower of the middle two).
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# median_of COLUMN FILE: the median of one column of a rusage_run record
# (1 cpu, 2 wall, 3 rss KiB).
median_of() { cut -d' ' -f"$1" "$2" | median; }

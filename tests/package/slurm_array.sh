#!/usr/bin/env bash
# A four-task Slurm job array shares one 12-row list with --shard and writes into one output folder:
# every row is converted exactly once, by the task its position names, and every task reports each
# of its rows as converted. It starts a real single-node Slurm (munged, slurmctld and slurmd, each
# with its own key, ports, sockets, state and pid files in a temporary folder) and stops it again.
# Needs root, for the daemons; elsewhere it skips (77).
#   slurm_array.sh <quelvid executable>
set -u
export PATH=$PATH:/usr/sbin:/sbin
program=$(realpath "$1")
[ -x "$program" ] || { echo "FAIL: no program at $1"; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }
[ "$(id -u)" = 0 ] || skip "starting munged, slurmctld and slurmd needs root"
for tool in munged mungekey slurmctld slurmd sbatch sinfo scontrol scancel ffmpeg ffprobe; do
    [ -x "$(command -v "$tool")" ] ||
        skip "$tool is missing (scripts/setup.sh installs the packages slurm-wlm, munge and ffmpeg)"
done

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
show_logs() {
    for log in "$run"/*.log "$tmp"/job-*.out; do
        [ -s "$log" ] && { echo "--- $log"; tail -n 20 "$log"; }
    done
}
die() { fail "$*"; show_logs; exit 1; }
wait_for() { # seconds, then a command that succeeds once the wait is over
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.2
    done
}

tmp=$(mktemp -d /tmp/quelvid-slurm.XXXXXX)
run=$tmp/run
mkdir -p "$run" "$tmp/state" "$tmp/spool" "$tmp/clips" "$tmp/out" "$tmp/config"
daemon_pids=()
sbatch_pid=

no_jobs() { [ -z "$(squeue -h 2>/dev/null)" ]; }
stop() {
    # The jobs first: every job of this private cluster is ours. Then slurmd, slurmctld, munged.
    [ -z "$sbatch_pid" ] || kill "$sbatch_pid" 2>/dev/null
    if [ -n "${daemon_pids[2]:-}" ] && ! no_jobs; then
        scancel --full --quiet --user=root
        wait_for 15 no_jobs
    fi
    local names=(munged slurmctld slurmd) i pid
    for i in 2 1 0; do
        pid=$(cat "$run/${names[$i]}.pid" 2>/dev/null) || pid=${daemon_pids[$i]:-}
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || continue
        for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        ! kill -0 "$pid" 2>/dev/null || kill -KILL "$pid"
    done
    rm -rf "$tmp"
}
trap stop EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# Two free ports of our own, so a cluster already on this machine is neither met nor disturbed.
free_port() {
    local port=$1
    while (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do port=$((port + 1)); done
    echo "$port"
}
ctld_port=$(free_port $((20000 + RANDOM % 20000)))
slurmd_port=$(free_port $((ctld_port + 1)))

socket=$run/munge.socket
mungekey --create --keyfile="$run/munge.key" || die "mungekey could not make a key"
munged -F --force --socket="$socket" --key-file="$run/munge.key" --pid-file="$run/munged.pid" \
    --log-file="$run/munged.log" --seed-file="$run/munged.seed" </dev/null >/dev/null 2>&1 &
daemon_pids[0]=$!
wait_for 10 test -S "$socket" || die "munged did not start"

node=$(hostname -s)
export SLURM_CONF=$run/slurm.conf
: >"$run/plugstack.conf"
# CPUs=4 whatever the machine has (config_overrides), so the four tasks run side by side.
cat >"$SLURM_CONF" <<EOF
ClusterName=quelvidtest
SlurmctldHost=$node(127.0.0.1)
SlurmctldPort=$ctld_port
SlurmdPort=$slurmd_port
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
CredType=cred/munge
AuthInfo=socket=$socket
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
SchedulerType=sched/backfill
AccountingStorageType=accounting_storage/none
JobAcctGatherType=jobacct_gather/none
JobCompType=jobcomp/none
MpiDefault=none
PlugStackConfig=$run/plugstack.conf
MailProg=/bin/true
ReturnToService=2
KillWait=5
SlurmdParameters=config_overrides
StateSaveLocation=$tmp/state
SlurmdSpoolDir=$tmp/spool
SlurmctldPidFile=$run/slurmctld.pid
SlurmdPidFile=$run/slurmd.pid
SlurmctldLogFile=$run/slurmctld.log
SlurmdLogFile=$run/slurmd.log
NodeName=$node NodeAddr=127.0.0.1 CPUs=4 State=UNKNOWN
PartitionName=quelvid Nodes=$node Default=YES MaxTime=INFINITE State=UP
EOF

# In the foreground, as children of this script: a test run that is killed takes them along.
slurmctld -D -i -f "$SLURM_CONF" </dev/null >/dev/null 2>&1 &
daemon_pids[1]=$!
wait_for 20 bash -c 'scontrol ping 2>/dev/null | grep -q UP' || die "slurmctld did not answer"
slurmd -D -N "$node" -f "$SLURM_CONF" </dev/null >/dev/null 2>&1 &
daemon_pids[2]=$!
node_idle() { [ "$(sinfo -h -n "$node" -o %t 2>/dev/null)" = idle ]; }
wait_for 30 node_idle || die "the node did not come up: $(sinfo -h -o '%t %E' 2>&1)"

# Twelve one-second clips with sound (copies of one, as a process start costs half a second here);
# their names stay apart, so a second conversion of one row would show as a "_2" name.
ffmpeg -nostdin -v error -f lavfi -i testsrc=duration=1:size=160x120:rate=10 -f lavfi -i sine=duration=1 \
    -c:v mpeg4 -c:a pcm_s16le "$tmp/clip.mkv" || die "ffmpeg could not make a clip"
inputs=()
for k in $(seq -w 1 12); do
    inputs+=("$tmp/clips/clip-$k.mkv")
    cp "$tmp/clip.mkv" "${inputs[-1]}"
done
# Format 0 is "MP4 video (H.264 / AAC)" in data/command.
{
    printf '<?xml version="1.0" encoding="UTF-8"?>\r\n<list>\r\n'
    for clip in "${inputs[@]}"; do
        printf '  <item>\r\n    <filename>%s</filename>\r\n    <format>0</format>\r\n' "$clip"
        printf '    <path>%s/</path>\r\n  </item>\r\n' "$tmp/out"
    done
    printf '</list>\r\n'
} >"$tmp/list.rfl"

# The program gets no display, and a configuration folder of its own: a user's own catalogue
# would change what format 0 is.
cat >"$tmp/job.sh" <<EOF
#!/usr/bin/env bash
unset DISPLAY WAYLAND_DISPLAY
export XDG_CONFIG_HOME=$tmp/config
exec "$program" --convert --existing skip --shard "\$SLURM_ARRAY_TASK_ID/\$SLURM_ARRAY_TASK_COUNT" \\
    --report "$tmp/\${REPORT_PREFIX:-report}-\$SLURM_ARRAY_TASK_ID.jsonl" "$tmp/list.rfl"
EOF
started=$SECONDS
# In the background, so that a signal to this script is handled at once, not when sbatch ends.
timeout 300 sbatch --wait --array=0-3 --chdir="$tmp" --output="$tmp/job-%a.out" "$tmp/job.sh" \
    >"$run/sbatch.log" 2>&1 &
sbatch_pid=$!
wait $sbatch_pid
code=$?
sbatch_pid=
echo "The job array ran in $((SECONDS - started)) s"
[ $code = 0 ] || fail "sbatch --wait ended with code $code: $(cat "$run/sbatch.log")"

# Each output once, under its own name, and playable.
outputs=$(cd "$tmp/out" && LC_ALL=C ls -A)
expected=$(for clip in "${inputs[@]}"; do clip=${clip##*/}; echo "${clip%.mkv}.mp4"; done)
[ "$outputs" = "$expected" ] || fail "the output folder holds $(echo "$outputs" | tr '\n' ' ')"
probes=()
for name in $expected; do
    [ -f "$tmp/out/$name" ] || continue
    ffprobe -v error -show_entries stream=codec_type:format=duration -of csv=p=0 "$tmp/out/$name" \
        >"$tmp/$name.probe" 2>&1 &
    probes+=($!)
done
[ ${#probes[@]} = 0 ] || wait "${probes[@]}" # a bare wait would wait for the daemons
for name in $expected; do
    [ -f "$tmp/out/$name" ] || continue
    grep -qx video "$tmp/$name.probe" && awk 'END { exit !($1 + 0 > 0.5) }' "$tmp/$name.probe" ||
        fail "$name does not play: $(tr '\n' ' ' <"$tmp/$name.probe")"
done

# Task I reported rows I, I+4 and I+8, each converted.
for task in 0 1 2 3; do
    report=$tmp/report-$task.jsonl
    [ -f "$report" ] || { fail "task $task wrote no report"; continue; }
    got=$(sed -n 's/.*"input" *: *"\([^"]*\)".*/\1/p' "$report" | sort)
    want=$(for k in $(seq "$task" 4 11); do echo "${inputs[$k]}"; done)
    [ "$got" = "$want" ] || fail "task $task reported inputs $(echo "$got" | tr '\n' ' ')"
    [ "$(wc -l <"$report")" = 3 ] || fail "task $task reported $(wc -l <"$report") lines"
    [ "$(grep -c '"status" *: *"converted"' "$report")" = 3 ] ||
        fail "task $task: not every row converted: $(grep -v '"status" *: *"converted"' "$report")"
done
lines=$(cat "$tmp"/report-*.jsonl 2>/dev/null | wc -l)
[ "$lines" = 12 ] || fail "the reports hold $lines lines"

[ $failures = 0 ] || { show_logs; exit 1; }

# The array again, as a requeued array after preemption runs it: three outputs are missing (their
# rows were cut off), and --existing skip converts only those, leaving the others as they are.
missing=(clip-02.mp4 clip-07.mp4 clip-12.mp4)
for name in "${missing[@]}"; do rm -f "$tmp/out/$name"; done
stamps=$(cd "$tmp/out" && LC_ALL=C stat -c '%n %Y %i' *.mp4)
started=$SECONDS
REPORT_PREFIX=again timeout 300 sbatch --wait --export=ALL,REPORT_PREFIX=again --array=0-3 \
    --chdir="$tmp" --output="$tmp/again-%a.out" "$tmp/job.sh" >"$run/sbatch-again.log" 2>&1 &
sbatch_pid=$!
wait $sbatch_pid
code=$?
sbatch_pid=
echo "The array ran again in $((SECONDS - started)) s"
[ $code = 0 ] || fail "the second sbatch --wait ended with code $code: $(cat "$run/sbatch-again.log")"
outputs=$(cd "$tmp/out" && LC_ALL=C ls -A)
[ "$outputs" = "$expected" ] || fail "after the second run the output folder holds $(echo "$outputs" | tr '\n' ' ')"
[ "$(cd "$tmp/out" && LC_ALL=C stat -c '%n %Y %i' $(echo "$stamps" | cut -d' ' -f1))" = "$stamps" ] ||
    fail "the second run touched outputs that were there"
converted=$(cat "$tmp"/again-*.jsonl 2>/dev/null | grep '"status" *: *"converted"' |
    sed -n 's/.*"output" *: *"[^"]*\/\([^"/]*\)".*/\1/p' | LC_ALL=C sort | tr '\n' ' ')
[ "$converted" = "${missing[*]} " ] || fail "the second run converted: $converted"
skipped=$(cat "$tmp"/again-*.jsonl 2>/dev/null | grep -c '"status" *: *"skipped"')
[ "$skipped" = 9 ] || fail "the second run skipped $skipped rows, not 9"

[ $failures = 0 ] || { show_logs; exit 1; }
echo "PASS: four array tasks converted the 12 rows of one list, each row once; run again, they converted only the 3 missing"

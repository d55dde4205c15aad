#!/usr/bin/env bash
# The Slurm recipe of docs/cluster.md, its job array and its merge job taken from the page as
# they stand, run on a cluster of one node started here: munged, slurmctld and slurmd with
# their own key, configuration, state, logs and ports in a temporary folder, stopped at the end.
# The merged league must be the single run's output byte for byte.
# Usage: slurm_test.sh SIM DOC. Exits 77 (skipped) when the daemons are missing and cannot be
# installed (not root, or no apt-get).
set -euo pipefail
sim=$(realpath "$1")
doc=$(realpath "$2")

packages=(slurmctld slurmd slurm-client munge)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
  if [ "$(id -u)" -ne 0 ] || ! command -v apt-get > /dev/null; then
    echo "skipped: Slurm is not installed (${missing[*]}) and apt-get cannot install it here"
    exit 77
  fi
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" > /dev/null
fi

work=$(mktemp -d)
pids=()
stop() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2> /dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2> /dev/null || true
  done
  rm -rf "$work"
}
trap stop EXIT

# The block of shell that follows a marker line in the page.
block() {
  awk -v marker="<!-- $1 -->" '
    $0 == marker { found = 1; next }
    found && /^```/ { if (inside) exit; inside = 1; next }
    inside { print }' "$doc"
}

# munged: its own key, socket, log and seed in the folder.
mkdir -m 700 "$work/munge"
dd if=/dev/urandom of="$work/munge/key" bs=1024 count=1 status=none
chmod 400 "$work/munge/key"
socket=$work/munge/socket
munged --force --foreground --key-file="$work/munge/key" --socket="$socket" \
  --pid-file="$work/munge/pid" --log-file="$work/munge/log" --seed-file="$work/munge/seed" > "$work/munge/out" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
  [ -S "$socket" ] && break
  sleep 0.1
done

# Ports above 20000 drawn from the process id, so two runs at once seldom meet.
port=$((20000 + ($$ % 20000) * 2))
host=$(hostname -s)
user=$(id -un)
mkdir "$work/state" "$work/spool"
export SLURM_CONF=$work/slurm.conf
cat > "$SLURM_CONF" << EOF
ClusterName=tavelorn
SlurmctldHost=$host(127.0.0.1)
SlurmUser=$user
SlurmdUser=$user
SlurmctldPort=$port
SlurmdPort=$((port + 1))
AuthType=auth/munge
AuthInfo=socket=$socket
CredType=cred/munge
StateSaveLocation=$work/state
SlurmdSpoolDir=$work/spool
SlurmctldPidFile=$work/slurmctld.pid
SlurmdPidFile=$work/slurmd.pid
SlurmctldLogFile=$work/slurmctld.log
SlurmdLogFile=$work/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
MpiDefault=none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
SlurmdParameters=config_overrides
ReturnToService=2
SchedulerParameters=sched_interval=1
NodeName=$host NodeAddr=127.0.0.1 CPUs=64 State=UNKNOWN
PartitionName=local Nodes=ALL Default=YES MaxTime=INFINITE State=UP
EOF

slurmctld -D -i -f "$SLURM_CONF" > "$work/slurmctld.out" 2>&1 &
pids+=($!)
slurmd -D -f "$SLURM_CONF" > "$work/slurmd.out" 2>&1 &
pids+=($!)
report() {
  echo "--- slurmctld.log"
  tail -n 20 "$work/slurmctld.log" || true
  echo "--- slurmd.log"
  tail -n 20 "$work/slurmd.log" || true
}
ready=0
for _ in $(seq 100); do
  if sinfo -h -o %t 2> /dev/null | grep -qx idle; then
    ready=1
    break
  fi
  sleep 0.3
done
if ((!ready)); then
  echo "the node did not come up"
  report
  exit 1
fi

# The recipe, run in the folder of its job script with an empty partials/ folder and the
# simulator on the path.
mkdir "$work/run" "$work/run/partials"
block "slurm-job league.sh" > "$work/run/league.sh"
block slurm-submit > "$work/run/submit.sh"
export PATH=$(dirname "$sim"):$PATH
cd "$work/run"
sh submit.sh
echo "submitted: $(squeue -h -o %i | sort -u | tr '\n' ' ')"

for _ in $(seq 600); do
  [ -z "$(squeue -h -o %i)" ] && break
  sleep 0.3
done
if [ -n "$(squeue -h -o %i)" ] || [ ! -s league.txt ]; then
  echo "the jobs did not finish"
  squeue || true
  report
  exit 1
fi

ended=$(grep -c 'WEXITSTATUS 0' "$work/slurmctld.log")
echo "jobs ended with status 0: $ended"
"$sim" --league 1000 --seed 42 > single.txt
cmp single.txt league.txt
echo "$(ls partials | wc -l) shards and their merge under Slurm print the single run"

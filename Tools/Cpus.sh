#!/usr/bin/env bash
# Prints how many processors this machine gives the build: those the process may
# run on (nproc), fewer when a CPU quota of its control group says so
# (/sys/fs/cgroup/cpu.max, "<quota> <period>"; rounded up, at least one).
set -euo pipefail
cpus=$(nproc)
if [ -r /sys/fs/cgroup/cpu.max ]; then
  read -r quota period < /sys/fs/cgroup/cpu.max || true
  if [ "${quota:-max}" != "max" ] && [ "${period:-0}" -gt 0 ]; then
    allowed=$(( (quota + period - 1) / period ))
    [ "$allowed" -ge 1 ] || allowed=1
    [ "$allowed" -lt "$cpus" ] && cpus=$allowed
  fi
fi
echo "$cpus"

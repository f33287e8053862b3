#!/usr/bin/env bash
# Build time: a clean build, then a one-header incremental build (touch one
# header, rebuild), with a given number of jobs; lists every step the
# incremental build ran, by target, to show what it rebuilt.
#
#   bench/build-time.sh [-j JOBS] [-d BUILD_DIR] [HEADER]
#
# JOBS defaults to the processor count; BUILD_DIR to a new temporary folder
# (an existing one is cleaned first); HEADER, relative to the source folder, to
# Source/TableRowKit/Public/VELTunableRowHandle.h.
set -euo pipefail

Source=$(cd "$(dirname "$0")/.." && pwd)
Jobs=$(nproc)
BuildDir=""
while getopts "j:d:h" Option; do
	case $Option in
		j) Jobs=$OPTARG ;;
		d) BuildDir=$OPTARG ;;
		*) sed -n '2,10p' "$0"; exit 2 ;;
	esac
done
shift $((OPTIND - 1))
Header=${1:-Source/TableRowKit/Public/VELTunableRowHandle.h}
if [[ ! -f $Source/$Header ]]; then
	echo "error: no header '$Source/$Header'" >&2
	exit 2
fi
BuildDir=${BuildDir:-$(mktemp -d /tmp/velmora-build-time.XXXXXX)}
Log=$BuildDir/build-time.log

Now() { date +%s.%N; }
Seconds() { awk -v Start="$1" -v End="$2" 'BEGIN { printf "%.2f", End - Start }'; }

# ninja prints one line per step: "[done/total] description".
Build() { NINJA_STATUS="[%f/%t] " ninja -C "$BuildDir" -j "$Jobs" >"$Log" 2>&1 || { cat "$Log" >&2; exit 1; }; }

cmake -S "$Source" -B "$BuildDir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$BuildDir" -t clean >/dev/null

Start=$(Now)
Build
Clean=$(Seconds "$Start" "$(Now)")

# Settle: a second build must have nothing to do.
Build
if ! grep -q "no work to do" "$Log"; then
	echo "warning: the build after the clean build still ran steps:" >&2
	grep '^\[' "$Log" >&2 || true
fi

touch "$Source/$Header"
Start=$(Now)
Build
Incremental=$(Seconds "$Start" "$(Now)")

# The target of each step, from CMake's step descriptions.
Steps=$(sed -n 's/^\[[0-9]*\/[0-9]*\] //p' "$Log" | awk '
	/^Building .*CMakeFiles\/[^\/]*\.dir\// { match($0, /CMakeFiles\/[^\/]*\.dir\//); Target = substr($0, RSTART + 11, RLENGTH - 16); Kind = "compile" }
	/^Linking / { Target = $NF; sub(/.*\//, "", Target); sub(/^libUnrealEditor-/, "", Target); sub(/\.(so|a)$/, "", Target); Kind = "link" }
	/^HeaderTool / { Target = $2; Kind = "HeaderTool" }
	/^Re-checking globbed directories/ { Target = "(cmake)"; Kind = "glob check" }
	{
		if (Target == "") { Target = "(other)"; Kind = $0 }
		Count[Target SUBSEP Kind]++
		Targets[Target] = 1
		Target = ""
	}
	END {
		for (Each in Targets) {
			Line = ""
			for (Key in Count) {
				split(Key, Part, SUBSEP)
				if (Part[1] == Each) Line = Line (Line == "" ? "" : ", ") Count[Key] " " Part[2]
			}
			printf "%s: %s\n", Each, Line
		}
	}' | sort)
echo "Steps of the incremental build after touching $Header, by target:"
echo "$Steps" | sed 's/^/  /'
Rebuilt=$(echo "$Steps" | grep -c -E '(compile|link)' || true)

echo "clean build: $Clean s"
echo "incremental build: $Incremental s"
echo "incremental rebuilt targets: $Rebuilt targets"

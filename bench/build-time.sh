#!/usr/bin/env bash
# Build time: a clean build of what CI builds (Debug at -O0, tests, no
# benchmarks), then a one-header incremental build (touch one header, rebuild),
# with a given number of jobs. Gives the CPU seconds of the clean build per
# registered type and lists every step the incremental build ran, by target, to
# show what it rebuilt.
#
#   bench/build-time.sh [-j JOBS] [-d BUILD_DIR] [HEADER]
#
# JOBS defaults to what Tools/Cpus.sh gives; BUILD_DIR to a new temporary folder
# (an existing one is cleaned first); HEADER, relative to the source folder, to
# Source/TableRowKit/Public/VELTunableRowHandle.h.
set -euo pipefail

Source=$(cd "$(dirname "$0")/.." && pwd)
Jobs=$("$Source/Tools/Cpus.sh")
BuildDir=""
while getopts "j:d:h" Option; do
	case $Option in
		j) Jobs=$OPTARG ;;
		d) BuildDir=$OPTARG ;;
		*) sed -n '2,12p' "$0"; exit 2 ;;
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

# Runs ninja ("[done/total] description" per step into the log); Wall and Cpu
# get its seconds, Cpu those of every process it ran (user + system), which the
# load of a shared machine changes far less than the wall time.
Build() {
	local TIMEFORMAT='%R %U %S' User System
	{ time NINJA_STATUS="[%f/%t] " ninja -C "$BuildDir" -j "$Jobs" >"$Log" 2>&1; } 2>"$Log.times" || { cat "$Log" >&2; exit 1; }
	read -r Wall User System <"$Log.times"
	Cpu=$(awk -v User="$User" -v System="$System" 'BEGIN { printf "%.1f", User + System }')
}

cmake -S "$Source" -B "$BuildDir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DVELMORA_BENCH=OFF >/dev/null
ninja -C "$BuildDir" -t clean >/dev/null

Build
CleanWall=$Wall
CleanCpu=$Cpu

# Settle: a second build must have nothing to do.
Build
if ! grep -q "no work to do" "$Log"; then
	echo "warning: the build after the clean build still ran steps:" >&2
	grep '^\[' "$Log" >&2 || true
fi

# Types that the editor host finds registered, over every module, and those of
# the system's own modules (Source/<Module>, Plugins/<Plugin>/Source/<Module>).
SystemModules=""
for Dir in "$Source"/Source/*/ "$Source"/Plugins/*/Source/*/; do
	[[ -f $Dir/CMakeLists.txt ]] && SystemModules+="$(basename "$Dir") "
done
Counts=$("$BuildDir/Binaries/EditorHost" 2>/dev/null | awk -v System=" $SystemModules" '
	/^\/Script\/[^:]*:/ {
		Package = substr($1, 9, length($1) - 9)
		Types = $2 + $4 + $6 + $8 + $11
		All += Types
		if (index(System, " " Package " ")) Own += Types
	}
	END { print All + 0, Own + 0 }')
read -r Types SystemTypes <<<"$Counts"

touch "$Source/$Header"
Build
IncrementalWall=$Wall
IncrementalCpu=$Cpu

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

PerType() { awk -v Cpu="$CleanCpu" -v Types="$1" 'BEGIN { if (Types > 0) printf "%.2f", Cpu / Types; else printf "n/a" }'; }
echo "clean build: $CleanWall s"
echo "clean build CPU: $CleanCpu s"
echo "registered types: $Types"
echo "registered system types: $SystemTypes"
echo "clean build CPU per registered type: $(PerType "$Types") s"
echo "clean build CPU per system type: $(PerType "$SystemTypes") s"
echo "incremental build: $IncrementalWall s"
echo "incremental build CPU: $IncrementalCpu s"
echo "incremental rebuilt targets: $Rebuilt targets"

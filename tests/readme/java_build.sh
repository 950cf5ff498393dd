#!/usr/bin/env bash
# The build instructions of README_JAVA.TXT, as a reader of the generated
# sample follows them: the sample is generated in a copy, and in the model's
# folder every "  $ COMMAND" line of the README_JAVA.TXT that the run copied
# there runs in its order, in one shell, with RUNTIME naming a jar of the
# runtime stand-in and PACKAGE_FOLDER the folder of the model's package
# (PACKAGE of its config.qn). Each command must end with status 0; then
# every class a make file of the run names must have been compiled.
# Usage: java_build.sh SOURCE_DIR BUILD_DIR WORK_DIR
set -u
src=$1 build=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
fail() { echo "README_JAVA.TXT: $*"; exit 1; }

# shellcheck source=runtime_jar.sh
. "$src/tests/readme/runtime_jar.sh"
RUNTIME=$(runtime_jar "$src" "$work/runtime") || exit 1

model="$work/model"
cp -r "$src/examples/sample-model" "$model"
cp "$build/examples/sample-model/PEFILES" "$build/examples/sample-model/knowledge.db" "$model/"
env -u QNUSER QN_REGISTRY_FILE="$work/registry.ini" "$build/bin/qngen" --user DEMO "$model" \
  > "$work/qngen.out" 2>&1 || { cat "$work/qngen.out"; fail "the sample did not generate"; }
readme="$model/README_JAVA.TXT"
[ -f "$readme" ] || fail "the run did not copy it into the model's folder"

package=$(sed -n "s/^PACKAGE *= *//p" "$model/config.qn" "$model/MODEL.INI" | head -1 | tr -d "\r")
PACKAGE_FOLDER=${package//.//}
export RUNTIME PACKAGE_FOLDER=${PACKAGE_FOLDER:-.}

sed -n 's/^  \$ //p' "$readme" > "$work/commands"
count=$(wc -l < "$work/commands")
[ "$count" -ge 3 ] || fail "too few commands ($count) in $readme"
status=0
n=0
while IFS= read -r cmd; do
  n=$((n + 1))
  (cd "$model" && bash -c "set -o pipefail; $cmd") > "$work/out.$n" 2>&1 < /dev/null || {
    echo "README_JAVA.TXT command failed: \$ $cmd"
    sed 's/^/  /' "$work/out.$n" | head -40
    status=1
  }
done < "$work/commands"
[ "$status" -eq 0 ] || exit 1

# Every class of every make file but the reorganisation's (whose conversion
# programs the sample does not hold) was compiled.
missing=0
for mak in "$model"/*.mak; do
  [ "$(basename "$mak")" = Reorganization.mak ] && continue
  while IFS= read -r cls; do
    [ -f "$model/$cls" ] || { echo "$(basename "$mak") names $cls, which was not compiled"; missing=1; }
  done < <(sed -n 's/^ *\([^ "]*\.class\) \\$/\1/p' "$mak")
done
[ "$missing" -eq 0 ] || exit 1
echo "README_JAVA.TXT: $count commands as written, every class of the make files compiled"

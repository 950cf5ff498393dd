# runtime_jar SOURCE_DIR DIR: compiles the runtime stand-in
# (tests/java_runtime_stub) into DIR/classes, packs it as DIR/runtime.jar
# and prints that path; says why and fails when the JDK cannot.
runtime_jar() {
  local src=$1 dir=$2 out
  mkdir -p "$dir/classes"
  if ! out=$(find "$src/tests/java_runtime_stub" -name '*.java' -print0 |
               xargs -0 javac -nowarn -d "$dir/classes" 2>&1) ||
     ! out=$(jar cf "$dir/runtime.jar" -C "$dir/classes" . 2>&1); then
    echo "the runtime stand-in cannot be made into a jar: $out" >&2
    return 1
  fi
  echo "$dir/runtime.jar"
}

# Shared by the scripts: one line per long step, its full output in a log
# under build/logs/, the log's end shown when the step fails.
# Sourced; `root` is the repository's root.

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
logs="$root/build/logs"

# step LOG WHAT COMMAND...: says WHAT, runs COMMAND into build/logs/LOG.
step() {
  local log="$logs/$1" what="$2"
  shift 2
  mkdir -p "$logs"
  echo "$what (log: $log)"
  if ! "$@" >"$log" 2>&1; then
    echo "failed: $what; the end of $log:" >&2
    tail -n 25 "$log" >&2
    return 1
  fi
}

# The configure presets of CMakePresets.json, one a line.
presets() {
  (cd "$root" && cmake --list-presets 2>/dev/null) | sed -n 's/^  "\([^"]*\)".*/\1/p'
}

# Stops with status 2 unless $1 is a preset, naming the ones there are.
# Before the setup has installed cmake there is nothing to check with.
check_preset() {
  local known
  command -v cmake >/dev/null 2>&1 || return 0
  known="$(presets)"
  if ! grep -qxF -- "$1" <<<"$known"; then
    echo "no preset '$1'; the presets are: $(paste -sd' ' <<<"$known")" >&2
    exit 2
  fi
}

# plural N WORD: "1 package", "2 packages".
plural() {
  if [ "$1" -eq 1 ]; then echo "$1 $2"; else echo "$1 ${2}s"; fi
}

# Stops with status 2 unless this user can write build/ and the folders in
# it that a build of preset $1 writes (a tree built by another user, root
# say, cannot be built on).
check_writable() {
  local folder
  for folder in "$root/build" "$logs" ${1:+"$root/build/$1"}; do
    if [ -e "$folder" ] && [ ! -w "$folder" ]; then
      echo "${0#"$root/"}: $folder is not writable by $(id -un) (it belongs to" \
        "$(stat -c %U "$folder")); build as that user, or in a clone of your own" >&2
      exit 2
    fi
  done
  if [ ! -e "$root/build" ] && [ ! -w "$root" ]; then
    echo "${0#"$root/"}: $root is not writable by $(id -un), so build/ cannot be made in it;" \
      "build in a clone of your own" >&2
    exit 2
  fi
}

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

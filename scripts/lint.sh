#!/usr/bin/env bash
# Checks every shell script of the tree with shellcheck, its settings in .shellcheckrc: the
# tracked files named *.sh and those whose first line starts a shell. Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v shellcheck >/dev/null 2>&1; then
  echo "shellcheck is missing: scripts/install-deps.sh lint installs it" >&2
  exit 1
fi
scripts=()
while IFS= read -r -d '' file; do
  [[ -f $file ]] || continue
  if [[ $file == *.sh ]] || head -n1 "$file" | grep -qE '^#!.*[/ ](ba|da)?sh( |$)'; then
    scripts+=("$file")
  fi
done < <(git ls-files -z)
shellcheck --external-sources "${scripts[@]}"
echo "shellcheck: ${#scripts[@]} scripts, no findings"

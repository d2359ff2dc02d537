#!/usr/bin/env bash
# check-format.sh [--fix]: checks the tracked C++ sources against .clang-format, naming every
# file and line that differs; with --fix, formats them in place instead. The style was set
# with clang-format 14 (Debian 12); another version may place a few things otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null 2>&1; then
  echo "clang-format is missing: scripts/install-deps.sh lint installs it" >&2
  exit 1
fi
version=$(clang-format --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p')
[[ $version == 14 ]] || echo "note: clang-format $version, not 14: its output may differ in places" >&2
mapfile -d '' files < <(git ls-files -z '*.cpp' '*.hpp' '*.h')
if [[ ${1:-} == --fix ]]; then
  clang-format -i "${files[@]}"
  echo "clang-format: ${#files[@]} files formatted"
else
  clang-format --dry-run -Werror "${files[@]}"
  echo "clang-format: ${#files[@]} files as .clang-format has them"
fi

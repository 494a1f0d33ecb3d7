#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what the pinned formatter makes of it.
# Only clang-format-14 is accepted: other versions lay the same code out differently.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=clang-format-14
command -v "$formatter" >/dev/null || { echo "check-format: $formatter is not installed" >&2; exit 1; }
mode=(--dry-run --Werror)
[[ "${1:-}" == "--fix" ]] && mode=(-i)
git ls-files -z '*.cpp' '*.h' | xargs -0 -P "$(nproc)" -n 32 "$formatter" "${mode[@]}"

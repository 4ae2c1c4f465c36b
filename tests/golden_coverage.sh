#!/usr/bin/env bash
# Fails naming every golden picture under tests/ that no test of a whole run compared: such a
# picture is stale, shows what no test checks and misleads whoever reviews the goldens.
# Usage: tests/golden_coverage.sh RECORD_DIR (the folder LUMO_GOLDEN_RECORD named for the run).
set -euo pipefail
cd "$(dirname "$0")/.."
record=${1:?usage: tests/golden_coverage.sh RECORD_DIR}
if ! compgen -G "$record/*.list" >/dev/null; then
  echo "golden coverage: no test recorded a comparison in $record" >&2
  exit 1
fi
unused=$(comm -23 <(find tests -path '*/golden/*' -name '*.png' | sort) <(cat "$record"/*.list | sort -u))
if [ -n "$unused" ]; then
  echo "golden coverage: no test compares these goldens (remove them, or compare them in a test):" >&2
  echo "$unused" >&2
  exit 1
fi
echo "golden coverage: every golden is compared"

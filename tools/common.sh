# Shared by tools/run and tools/test.
KORZEN="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUDOWA="${BUDOWA:-$KORZEN/build}"
JOBS="$(nproc 2>/dev/null || echo 2)"

# Shared by tools/run and tools/test.
KORZEN="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUDOWA="${BUDOWA:-$KORZEN/build}"
JOBS="$(nproc 2>/dev/null || echo 2)"
# A compiler cache, when installed, makes a second build on the same machine build only what
# changed; the base folder keeps its keys free of where the clone lies.
CMAKE_PAMIEC=()
if command -v ccache >/dev/null 2>&1 && [[ "${TP_CCACHE:-1}" != 0 ]]; then
  CMAKE_PAMIEC=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$KORZEN}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-8G}"
fi

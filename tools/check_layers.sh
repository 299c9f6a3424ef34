#!/usr/bin/env bash
# Checks the include rule of the layers: each folder of src/ includes only
# the layers below it, and the two programs' folders never include each
# other. Prints each offending line and exits 1 when there is one.
set -u
src=$(cd "$(dirname "$0")/../src" && pwd)
bad=0
forbid() {  # forbid DIR LAYER...: DIR includes none of the LAYERs
  local dir=$1; shift
  local pat
  pat=$(IFS='|'; echo "$*")
  if grep -rnE "#include \"($pat)/" "$src/$dir"; then bad=1; fi
}
forbid rt data memo pattern shared main report
forbid data memo pattern shared main report
forbid memo data pattern shared main report
forbid pattern shared main report
forbid shared main report
forbid main report
[ -d "$src/report" ] && forbid report main
if [ $bad -ne 0 ]; then
  echo "These includes break the layers (see the README's layout)." >&2
  exit 1
fi
echo "The include rule of the layers holds."

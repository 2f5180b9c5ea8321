# The rule of gruvel_target_tables() where Make or Ninja runs commands through a POSIX shell:
#   /bin/sh gruvel_run.sh <output> <keep same text: 0|1> <sha256|-> <message|-> <gruvel>...
# What it does, and why, is said at the top of gruvel_run.cmake, the rule's other form: every
# line here is read at every run, and costs it.
output=$1 keep=$2 message=$4
shift 4
[ "$message" = - ] || echo "$message"
for left in "$output".*.partial; do
  [ -e "$left" ] && rm -f "$left"
done
partial=$output.$$.partial
[ -d "${output%/*}" ] || mkdir -p "${output%/*}"
if ! true >"$partial"; then
  echo "cannot create $partial; gruvel was not run, and $output was not written" >&2
  exit 1
fi
"$@" >"$partial"
status=$?
how=
if [ "$status" -gt 128 ]; then
  how="exited with status $status, as one ended by signal $((status - 128)) does"
elif [ "$status" -ne 0 ]; then
  how="exited with status $status"
elif [ ! -e "$partial" ]; then
  exit 0
elif [ ! -s "$partial" ]; then
  how="exited with status 0 but wrote nothing"
fi
if [ -n "$how" ]; then
  rm -f "$partial"
  echo "$* $how; $output was not written" >&2
  exit 1
fi
if [ "$keep" = 1 ] && [ -e "$output" ] && cmp -s "$partial" "$output"; then
  rm -f "$partial"
else
  mv -f "$partial" "$output"
fi

#!/bin/sh
# Stands in for a gruvel whose write failed half-way: part of the text, then exit 1.
printf '/*************************************************\n*                      Zelk'
echo 'gruvel: cannot write standard output: No space left on device' >&2
exit 1

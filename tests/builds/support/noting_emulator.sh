#!/bin/sh
# Stands in for a cross build's emulator: notes the program it was asked to run in
# emulator_notes.txt in the folder it runs in, then runs it.
echo "$1" >>emulator_notes.txt
exec "$@"

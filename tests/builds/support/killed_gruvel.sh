#!/bin/sh
# Stands in for a gruvel ended by a signal part-way through its text, as the out-of-memory
# killer or a crash ends it: part of the text, then SIGKILL.
printf '/*************************************************\n*                      Zelk'
kill -KILL $$

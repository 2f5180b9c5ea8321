#!/bin/sh
echo "no coverage tools in this offline test" >&2
exit 1

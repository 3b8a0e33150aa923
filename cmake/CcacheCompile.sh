#!/bin/sh
# The compiler launcher of the build (CMakeLists.txt): runs a compile through ccache. A
# precompiled header is made with no older one beside it: ccache would take the older header as
# an input of the new one, so the compile that made it here would never be found again by a
# clone that has none (CI's, which builds right after a developer's build on the same machine).
ccache=$1
shift
output=""
previous=""
for argument in "$@"; do
  [ "$previous" = "-o" ] && output=$argument
  previous=$argument
done
case "$output" in
  *.gch | *.pch) rm -f "$output" ;;
esac
exec "$ccache" "$@"

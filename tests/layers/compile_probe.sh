#!/bin/sh
# Compiles a file holding the one line `#include "HEADER"` with the include folders a target's
# own sources are compiled with, and checks the outcome: `sees` expects it to compile, `blind`
# expects the compiler to find no such header (any other failure fails the probe too).
# Usage: compile_probe.sh sees|blind COMPILER HEADER [-IFOLDER...]
set -u
expect=${1:?usage: compile_probe.sh sees|blind COMPILER HEADER [-IFOLDER...]}
compiler=${2:?missing compiler}
header=${3:?missing header}
shift 3

out=$(printf '#include "%s"\n' "$header" |
  "$compiler" -std=c++20 -fsyntax-only -x c++ "$@" - 2>&1)
status=$?
case $expect in
  sees)
    if [ $status -eq 0 ]; then exit 0; fi
    echo "\"$header\" should compile here but does not:"
    echo "$out"
    exit 1
    ;;
  blind)
    if [ $status -ne 0 ] && echo "$out" | grep -q "$header: No such file or directory"; then
      exit 0
    fi
    echo "\"$header\" should not be found here, but the compiler says:"
    echo "${out:-(it compiled)}"
    exit 1
    ;;
  *)
    echo "unknown expectation: $expect"
    exit 2
    ;;
esac

#!/bin/sh
# The compiler launcher: runs the compile given through ccache. A precompiled header is built
# with its own header as -include, and when that header's previous precompiled form is still
# there, ccache reads the compile as one that uses it and keys the result by that old file
# instead of the headers. After a header changed, every tree still holding the same old file
# then got the one precompiled header first stored under that key, built from whichever
# sources that tree had. Removing the old file first keys the build by the headers.
prev=
for arg in "$@"; do
    if [ "$prev" = "-o" ]; then
        case "$arg" in
        *.gch | *.pch) rm -f "$arg" ;;
        esac
    fi
    prev=$arg
done
exec "$@"

#!/bin/sh
# checksymbols.sh <nm> <library>...
# Fails when a function or variable is defined in two of the project's libraries. A program loads
# many of them at once, and the dynamic linker then binds every caller to the first definition it
# finds: two classes of one name (a stand-in beside the class it stands in for, say) would have
# their members mixed, which crashes or misbehaves only in programs that load both.
# Text, data, read-only data and bss count; weak and unique symbols (inline functions, templates,
# vtables) are meant to be merged. One pass of nm per library, one sort: linear in the symbols.
set -eu
if [ $# -lt 2 ]; then
  echo "usage: checksymbols.sh <nm> <library>..." >&2
  exit 2
fi
nm_tool=$1
shift
listing=$(mktemp)
trap 'rm -f "$listing"' EXIT
for library in "$@"; do
  name=$(basename "$library")
  # A shared library's dynamic symbols; a static library's (a build with VX_STATIC_LIBRARIES) global ones.
  case "$library" in
    *.a) dynamic= ;;
    *) dynamic=-D ;;
  esac
  if ! "$nm_tool" $dynamic --defined-only "$library" > "$listing.one"; then
    echo "$nm_tool failed on $library" >&2
    rm -f "$listing.one"
    exit 1
  fi
  awk -v lib="$name" '$2 ~ /^[TDBR]$/ && $3 !~ /^(_init|_fini|_edata|_end|__bss_start)$/ { print $3 "\t" lib }' \
    "$listing.one" >> "$listing"
done
rm -f "$listing.one"
clashes=$(LC_ALL=C sort -u "$listing" | awk -F '\t' '
  $1 == previous && $2 != previousLibrary { print "  " $1 " (" previousLibrary " and " $2 ")" }
  { previous = $1; previousLibrary = $2 }' | LC_ALL=C sort -u)
if [ -n "$clashes" ]; then
  count=$(printf '%s\n' "$clashes" | wc -l)
  echo "$count symbols defined in two libraries (c++filt reads them):" >&2
  printf '%s\n' "$clashes" >&2
  exit 1
fi
echo "no symbol is defined twice in $# libraries"

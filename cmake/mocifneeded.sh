#!/bin/sh
# mocifneeded.sh <moc> <include folder> <header> <output>
# Runs moc on a header that declares a meta-object; any other header gets an empty output and a
# dependency file naming only itself. A grep costs a few milliseconds, a moc run on a loaded
# machine a good part of a second.
moc=$1 include=$2 header=$3 out=$4
if grep -qE 'Q_OBJECT|Q_GADGET|Q_NAMESPACE' "$header"; then
    exec "$moc" --no-notes -I"$include" --output-dep-file --dep-file-path "$out.d" -o "$out" "$header"
fi
: > "$out"
printf '%s: %s\n' "$out" "$header" > "$out.d"

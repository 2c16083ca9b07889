#!/bin/sh
# Strips an installed program as Debian does: also the compiler's .comment and .note sections.
exec strip --remove-section=.comment --remove-section=.note --strip-unneeded "$@"

#!/usr/bin/env bash
# Sourced by the other scripts: a Wine prefix of our own for a build folder, made once
# (prepare_wine_prefix BUILD). The whole of how Wine is run here is scripts/lib/wine.sh.
# shellcheck source=scripts/lib/wine.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/wine.sh"

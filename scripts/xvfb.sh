#!/usr/bin/env bash
# Sourced by the other scripts: starts a private virtual display (start_private_display
# [XVFB-OPTION...]), exports DISPLAY, and stops the display, after ending the Wine session, when
# the sourcing script exits. The whole of how Wine is run here is scripts/lib/wine.sh.
# shellcheck source=scripts/lib/wine.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/wine.sh"

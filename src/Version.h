#pragma once
// The program's name, maker and version and the name of its configuration file, written down
// once. The status strip, the checker's --version and the Windows version resource read them from
// here (the resource compiler includes this file too, so it holds only preprocessor definitions).
#define REELSTART_VERSION_MAJOR 1
#define REELSTART_VERSION_MINOR 3
#define REELSTART_PRODUCT "Reelstart"
#define REELSTART_COMPANY "Tamsel"
// What the program is, as the file's properties and the manifest say it.
#define REELSTART_DESCRIPTION "Reelstart autorun menu for movie discs"
#define REELSTART_CHECKER_DESCRIPTION "Reelstart checker for disc folders"
#define REELSTART_CHECKER "ReelstartCheck"
#define REELSTART_COPYRIGHT "Copyright (C) 2026 " REELSTART_COMPANY
// The licence the programs are released under, as their file properties name it.
#define REELSTART_LICENCE "zlib licence"
// The configuration file the program reads from its own folder, and the checker checks.
#define REELSTART_CONFIGURATION_FILE "Configuration.ini"

#define REELSTART_TEXT_OF_(x) #x
#define REELSTART_TEXT_OF(x) REELSTART_TEXT_OF_(x)
// "1.3"
#define REELSTART_VERSION_TEXT REELSTART_TEXT_OF(REELSTART_VERSION_MAJOR) "." REELSTART_TEXT_OF(REELSTART_VERSION_MINOR)

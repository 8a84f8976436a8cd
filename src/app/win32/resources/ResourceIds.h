#pragma once
// Identifiers of the program's resources, shared by Reelstart.rc and the code that loads them
// (preprocessor definitions only: the resource compiler includes this file too).

// The program icon. The lowest-numbered icon group is the one Explorer shows for the file.
#define REELSTART_ICON 1

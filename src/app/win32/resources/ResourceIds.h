#pragma once
// Identifiers of the program's resources, shared by Reelstart.rc and the code that loads them
// (preprocessor definitions only: the resource compiler includes this file too).

// The program icon. The lowest-numbered icon group is the one Explorer shows for the file.
#define REELSTART_ICON 1
// The licence texts (RCDATA): Reelstart's own and those of the parts of others in the program.
#define REELSTART_NOTICES 1

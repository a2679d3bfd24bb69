#pragma once

// Starts the spreadsheet component for the run: remembers its default file path, makes the songs folder
// the default and holds a visible instance in AplikaceExcel. False, after its message, when it cannot start:
// the program then ends.
bool SpustExcel();

// Ends the run's component: saves the open song when its window can be activated, quits the component and
// restores its default file path. Failures are reported once; nothing is tried twice.
void UkonciExcel();

// Tells the user, once, where the changes of a song went at the end of an earlier run when its own file could
// not take them, and which songs' changes no file took.
void tellRescuedSongs();

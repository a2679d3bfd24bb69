#pragma once

// Tells the user that an action failed with failure `number` and may go on: the "Neočekávaná chyba
// programu." box.
void msgProgramFailure(int number);

// Tells the user that an action failed unexpectedly with failure `number`: the "Neočekávaná chyba !" box.
void msgUnexpectedFailure(int number);

// The "Neočekávaná chyba !" box with the failure number on a line of its own, ending with a full stop.
void msgUnexpectedFailureNumbered(int number);

// Tells the user that the song could not be saved because the spreadsheet component was closed.
void msgComponentClosed();

// Tells the user that the song's window could not be activated because its workbook or the spreadsheet
// component was closed.
void msgSongWindowLost();

#pragma once

// Tells the user that an action failed with failure `number` and may go on: the "Neočekávaná chyba
// programu." box.
void msgProgramFailure(int number);

// Tells the user that an action failed unexpectedly with failure `number`: the "Neočekávaná chyba !" box.
void msgUnexpectedFailure(int number);

// Tells the user that the song's window could not be activated because its workbook or the spreadsheet
// component was closed.
void msgSongWindowLost();

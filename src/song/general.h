#pragma once

class Form1;

// The start procedure: loads the main window and shows it beside the spreadsheet component's window. The
// window deletes itself when it closes. Nullptr when the component could not start: the program then ends.
Form1* Main();

// Runs the program on the application's event loop from the start procedure until the main window is gone,
// ending it as its own closing does also when the system asks (a shutdown, a logout, Ctrl+C), and saving
// the open song when the process ends without it (the display lost); first it tells where the changes of an
// earlier run went. The exit status.
int runProgram();

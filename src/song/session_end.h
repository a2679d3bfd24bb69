#pragma once

class Form1;

// Ends the program as its own closing does when the system asks it to end (SIGTERM at a shutdown or logout,
// SIGHUP, SIGINT): the boxes and windows open in front of the main window or in its place are closed as
// their close boxes would close them, then the main window, whose closing saves the open song; from then on
// no box waits for an answer. Later requests are ignored; the handling lasts as long as the window.
void endOnTerminationSignals(Form1& f);

// Saves the open song and removes the marks of the open workbooks when the process ends while the component
// still runs, without the main window's closing (Qt ends the process when the display connection is lost);
// a song whose file cannot take its changes goes under another name; asks nothing and touches no window.
// For std::atexit.
void saveSongAtExit();

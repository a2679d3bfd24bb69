#pragma once

class Form1;

// The start procedure: loads the main window and shows it beside the spreadsheet component's window. The
// window deletes itself when it closes. Nullptr when the component could not start: the program then ends.
Form1* Main();

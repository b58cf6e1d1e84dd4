#pragma once
// pindle's windows: the frame with the standard text output and the dialog
// over it. The application object is the caller's (built once per program).

// Opens the frame window at (0, 0), 200 x 150 pixels, runs the dialog
// modally over it and closes the frame without asking when it ends.
void RunPindle();

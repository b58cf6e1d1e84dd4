// pindle, the "Atmosphere and speeds" calculator: a small frame window at
// the top-left corner of the screen that shows the program's standard text
// output, and the dialog modal over it. The program ends when the dialog does.

#include "speeds/PindleProgram.h"

#include "toolkit/Toolkit.h"

int main(int argc, char** argv)
{
    toolkit::Application application(argc, argv, "pindle");
    RunPindle();
    return 0;
}

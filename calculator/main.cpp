// vennic: the International Standard Atmosphere calculator.
#include "calculator/Vennic_Defines.h"
#include "calculator/VennicView.h"
#include "toolkit/Toolkit.h"

int main(int argc, char** argv)
{
    toolkit::Application application(argc, argv, vennic::kProgramName);
    vennic::RunVennic();
    return 0;
}

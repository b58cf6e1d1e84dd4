// atmos: prints rows of the I.C.A.N. standard atmosphere for pairs of known quantities
// typed on standard input.

#include "tables/ConsoleDialogue.h"

#include <iostream>

int main()
{
    // The dialogue flushes before each read itself; no C stdio is mixed in.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    return atmos::RunConsoleDialogue(std::cin, std::cout);
}

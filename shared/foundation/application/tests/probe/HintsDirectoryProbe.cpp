// Prints the client's hint folder as a program in this executable's place finds it. The install
// test copies it beside the installed programs, where kvclient looks from the same place.
#include "shared/foundation/application/MyApplication.h"

#include <iostream>

int main()
{
    std::cout << Velmocommons::MyApp().GetHintsDirectory() << '\n';
    return 0;
}

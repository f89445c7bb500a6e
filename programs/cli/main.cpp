#include "cli/cli_app.h"
#include "common/app_folder.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return vantorel::runCatalogueTool(args, std::cout, std::cerr, vantorel::applicationFolder(), isatty(2) != 0);
}

#include "cli/cli_app.h"
#include "cli/fd_output.h"
#include "common/app_folder.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    vantorel::FdOutput output(STDOUT_FILENO);
    std::ostream out(&output);
    const auto installation =
        vantorel::locateInstallation(vantorel::applicationFolder(), vantorel::userFoldersFromEnvironment());
    return vantorel::runCatalogueTool(args, out, std::cerr, installation, isatty(2) != 0);
}

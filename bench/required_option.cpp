#include "bench/required_option.h"

#include <cstdlib>
#include <iostream>

namespace vantorel::bench {

std::string requiredOption(int argc, char** argv, const std::string& name)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] == name)
            return argv[i + 1];
    std::cerr << argv[0] << ": needs " << name << " VALUE\n";
    std::exit(2);
}

} // namespace vantorel::bench

#pragma once

#include "common/result.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vantorel {

// A command line of the form: command --name value ... --flag ...
struct CliArgs {
    std::string command;
    std::map<std::string, std::string> options;
    std::set<std::string> flags;
    std::vector<std::string> operands; // arguments that are not options, in order

    [[nodiscard]] std::optional<std::string> option(const std::string& name) const;
};

// Parses argv after the program name ("-h" stands for "--help"). `valued` lists the options that take a value (the next
// argument, taken exactly as given, or after '='), `flags` those that take none; up to `maxOperands` other arguments
// are operands (after "--" every argument is one). Anything else, an option given twice or a flag given a value is a
// usage error.
[[nodiscard]] Result<CliArgs> parseCliArgs(const std::vector<std::string>& args, const std::set<std::string>& valued,
                                           const std::set<std::string>& flags, std::size_t maxOperands = 0);

} // namespace vantorel

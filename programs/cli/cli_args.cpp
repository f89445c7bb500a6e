#include "cli/cli_args.h"

namespace vantorel {

std::optional<std::string> CliArgs::option(const std::string& name) const
{
    const auto found = options.find(name);
    if (found == options.end())
        return std::nullopt;
    return found->second;
}

Result<CliArgs> parseCliArgs(const std::vector<std::string>& args, const std::set<std::string>& valued,
                             const std::set<std::string>& flags, std::size_t maxOperands)
{
    if (args.empty())
        return Error{"no command given"};
    CliArgs parsed;
    parsed.command = args[0];
    bool optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string arg = args[i] == "-h" && !optionsEnded ? "--help" : args[i];
        if (arg == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !arg.starts_with("--")) {
            if (parsed.operands.size() == maxOperands)
                return Error{"unexpected argument: " + arg};
            parsed.operands.push_back(arg);
            continue;
        }
        const auto equals = arg.find('=');
        const std::string name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        if (parsed.flags.contains(name) || parsed.options.contains(name))
            return Error{"--" + name + " is given more than once"};
        if (flags.contains(name)) {
            if (equals != std::string::npos)
                return Error{"--" + name + " takes no value: " + arg};
            parsed.flags.insert(name);
        } else if (valued.contains(name)) {
            if (equals != std::string::npos)
                parsed.options[name] = arg.substr(equals + 1);
            else if (i + 1 < args.size())
                parsed.options[name] = args[++i];
            else
                return Error{"--" + name + " needs a value"};
        } else {
            return Error{"unknown option for " + parsed.command + ": --" + name};
        }
    }
    return parsed;
}

} // namespace vantorel

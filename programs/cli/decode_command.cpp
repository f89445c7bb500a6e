#include "cli/cli_commands.h"
#include "cli/decode_output.h"
#include "designation/designation_decoder.h"

namespace vantorel {

int runDecode(const CliArgs& args, CliContext& context)
{
    const auto format = args.option("format").value_or("json");
    if (format != "json" && format != "text")
        return reportFailure("--format must be json or text", kExitUsage, context);
    if (args.operands.empty())
        return reportFailure("decode needs the designation to decode: decode TEXT", kExitUsage, context);
    const auto decoded = designation::decodeDesignation(args.operands.front());
    if (format == "json")
        writeDecodeJson(context.out, decoded);
    else
        writeDecodeText(context.out, decoded);
    return kExitOk;
}

} // namespace vantorel

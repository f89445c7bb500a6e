#include "catalogue/server/server_url.h"

#include <libpq-fe.h>

#include <memory>

namespace vantorel {

namespace {

constexpr std::string_view kSchemes[] = {"postgresql://", "postgres://"};

using ConnInfo = std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)>;

ConnInfo parsed(const std::string& url, std::string* error)
{
    char* message = nullptr;
    ConnInfo options(PQconninfoParse(url.c_str(), &message), &PQconninfoFree);
    if (message != nullptr) {
        if (error != nullptr)
            *error = message;
        PQfreemem(message);
    }
    return options;
}

std::string firstLine(std::string text)
{
    text = text.substr(0, text.find('\n'));
    return text;
}

} // namespace

bool hasServerScheme(std::string_view url)
{
    for (const auto scheme : kSchemes)
        if (url.starts_with(scheme))
            return true;
    return false;
}

Result<Done> checkServerUrl(const std::string& url)
{
    if (!hasServerScheme(url))
        return Error{"the catalogue URL must start with postgresql:// or postgres:// (" + displayedUrl(url) + ")"};
    std::string error;
    if (!parsed(url, &error))
        return Error{"the catalogue URL " + displayedUrl(url) + " is not valid: " + firstLine(error)};
    return Done{};
}

std::string displayedUrl(const std::string& url)
{
    if (!hasServerScheme(url)) {
        // Not a URI we read: show its scheme at most, since the rest may hold a password.
        const auto colon = url.find(':');
        return colon == std::string::npos ? "(not a URL)" : url.substr(0, colon) + ":…";
    }
    const auto options = parsed(url, nullptr);
    if (!options)
        return "postgresql://…";
    std::string user, host, port, database, parameters;
    for (const auto* option = options.get(); option->keyword != nullptr; ++option) {
        if (option->val == nullptr)
            continue;
        const std::string keyword = option->keyword;
        const std::string value = option->val;
        if (keyword == "password")
            continue;
        if (keyword == "user")
            user = value;
        else if (keyword == "host" && value.find('/') == std::string::npos)
            host = value;
        else if (keyword == "port")
            port = value;
        else if (keyword == "dbname")
            database = value;
        else
            parameters += (parameters.empty() ? "?" : "&") + keyword + "=" + value;
    }
    return "postgresql://" + (user.empty() ? "" : user + "@") + host + (port.empty() ? "" : ":" + port) + "/" + database
           + parameters;
}

std::string databaseShown(const std::string& url)
{
    if (const auto options = parsed(url, nullptr))
        for (const auto* option = options.get(); option->keyword != nullptr; ++option)
            if (std::string_view(option->keyword) == "dbname" && option->val != nullptr && *option->val != '\0')
                return option->val;
    return displayedUrl(url);
}

} // namespace vantorel

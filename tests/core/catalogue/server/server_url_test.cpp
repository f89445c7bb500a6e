#include "catalogue/server/server_url.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vantorel {
namespace {

using testing::HasSubstr;
using testing::Not;

struct UrlCase {
    const char* name;
    std::string url;
    bool accepted;
    std::string shown; // displayedUrl
};

void PrintTo(const UrlCase& param, std::ostream* out)
{
    *out << param.name;
}

class ServerUrl : public testing::TestWithParam<UrlCase> {};

TEST_P(ServerUrl, IsCheckedAndShownWithoutItsPassword)
{
    const auto& param = GetParam();
    const auto checked = checkServerUrl(param.url);
    EXPECT_EQ(checked.ok(), param.accepted) << (checked.ok() ? "" : checked.error().message);
    if (!checked.ok()) {
        EXPECT_THAT(checked.error().message, Not(HasSubstr("s3cret")));
        EXPECT_THAT(checked.error().message, HasSubstr("postgresql://"));
    }
    EXPECT_EQ(displayedUrl(param.url), param.shown);
    EXPECT_THAT(displayedUrl(param.url), Not(HasSubstr("s3cret")));
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, ServerUrl,
    testing::Values(
        UrlCase{"Plain", "postgresql://desk@db.example:5433/parts", true, "postgresql://desk@db.example:5433/parts"},
        UrlCase{"ShortScheme", "postgres://db.example/parts", true, "postgresql://db.example/parts"},
        UrlCase{"PasswordInUserPart", "postgresql://desk:s3cret@db.example/parts", true,
                "postgresql://desk@db.example/parts"},
        UrlCase{"PasswordAsParameter", "postgresql://db.example/parts?password=s3cret&sslmode=require", true,
                "postgresql://db.example/parts?sslmode=require"},
        UrlCase{"UnixSocket", "postgresql:///parts?host=/run/postgresql", true,
                "postgresql:///parts?host=/run/postgresql"},
        UrlCase{"KeywordFormIsRefused", "host=db.example password=s3cret dbname=parts", false, "(not a URL)"},
        UrlCase{"OtherSchemeIsRefused", "mysql://desk:s3cret@db.example/parts", false, "mysql:…"},
        UrlCase{"FileIsRefused", "/srv/db1.lcz", false, "(not a URL)"},
        UrlCase{"SchemeIsCaseSensitiveAsInLibpq", "POSTGRESQL://db.example/parts", false, "POSTGRESQL:…"},
        UrlCase{"UnknownParameterIsRefused", "postgresql://db.example/parts?colour=blue&password=s3cret", false,
                "postgresql://…"},
        UrlCase{"Empty", "", false, "(not a URL)"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace vantorel

#pragma once

#include "common/result.h"

#include <string>
#include <string_view>

namespace vantorel {

// GB18030 text (GBK and GB2312 are parts of it: the "ANSI" of Chinese Windows) as UTF-8, converted by
// glibc's iconv. Bytes that are not GB18030 are an error "line N: not GB18030 text".
[[nodiscard]] Result<std::string> gb18030ToUtf8(std::string_view text);

} // namespace vantorel

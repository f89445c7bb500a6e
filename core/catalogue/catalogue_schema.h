#pragma once

namespace vantorel {

// Table `bearing` as our catalogues hold it. Every column compares with NOCASE, which folds the ASCII
// letters only, as the Jet engine compares text; it also lets LIKE with a bound pattern use the indexes.
inline constexpr const char* kCreateBearingTable =
    "CREATE TABLE bearing ("
    "can_x TEXT NOT NULL DEFAULT '' COLLATE NOCASE, new_x TEXT NOT NULL DEFAULT '' COLLATE NOCASE, "
    "old_x TEXT NOT NULL DEFAULT '' COLLATE NOCASE, nei_jin TEXT NOT NULL DEFAULT '' COLLATE NOCASE, "
    "wai_jin TEXT NOT NULL DEFAULT '' COLLATE NOCASE, houdu TEXT NOT NULL DEFAULT '' COLLATE NOCASE, "
    "pingpai TEXT NOT NULL DEFAULT '' COLLATE NOCASE, cont TEXT NOT NULL DEFAULT '' COLLATE NOCASE, "
    "leixing TEXT NOT NULL DEFAULT '' COLLATE NOCASE)";

// Built after the rows are in: model numbers for exact and prefix searches, the dimensions in the
// order users narrow them, and brand and type for searches by those alone.
inline constexpr const char* kCreateBearingIndexes = "CREATE INDEX bearing_can_x ON bearing(can_x);"
                                                     "CREATE INDEX bearing_new_x ON bearing(new_x);"
                                                     "CREATE INDEX bearing_old_x ON bearing(old_x);"
                                                     "CREATE INDEX bearing_size ON bearing(nei_jin, wai_jin, houdu);"
                                                     "CREATE INDEX bearing_wai_jin ON bearing(wai_jin);"
                                                     "CREATE INDEX bearing_houdu ON bearing(houdu);"
                                                     "CREATE INDEX bearing_pingpai ON bearing(pingpai);"
                                                     "CREATE INDEX bearing_leixing ON bearing(leixing);";

inline constexpr const char* kInsertBearingRow =
    "INSERT INTO bearing (can_x, new_x, old_x, nei_jin, wai_jin, houdu, pingpai, cont, leixing) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)";

} // namespace vantorel

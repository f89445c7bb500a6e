#pragma once

// mdbtools.h includes glib.h inside extern "C", where glib's C++ templates cannot stand: include glib
// first so that its guard makes the second inclusion empty.
#include <glib.h>
#include <iconv.h>
#include <mdbtools.h>

#include <memory>

namespace vantorel {

struct MdbHandleCloser {
    void operator()(MdbHandle* handle) const { mdb_close(handle); }
};
struct MdbTableFreer {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};

// Owners of libmdb's open file and table definition.
using MdbHandlePtr = std::unique_ptr<MdbHandle, MdbHandleCloser>;
using MdbTablePtr = std::unique_ptr<MdbTableDef, MdbTableFreer>;

} // namespace vantorel

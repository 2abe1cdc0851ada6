#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/base/record.h"

namespace Astrolith {

/// One row of a configuration table. A row class adds its columns with RECORD_FIELDS_WITH_BASE.
struct BaseVO : Object {
    /// The row's position in its table, from 0.
    int index = 0;
    int id = 0;
    NullableString key;
    RECORD_FIELDS(BaseVO, index, id, key)

    /// The file that holds the table.
    virtual std::string FileName() const { return "Config"; }
    /// The table's name in that file.
    virtual std::string VOName() const = 0;
};

}  // namespace Astrolith

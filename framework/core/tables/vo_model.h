#pragma once

#include <string>

#include "framework/prelude.h"

namespace platform {
class Json;
}

namespace Astrolith {

class JsonConfigParser;

/// A configuration table as ConfigMgr sees it.
class IVOModel {
public:
    virtual ~IVOModel() = default;

    /// Loads and parses the table.
    virtual void Init() = 0;
    /// Throws a `JsonError` when a row of the table does not fit.
    virtual void CheckRows(const Json& table) const = 0;
    /// Lets go of the file once every table is parsed.
    virtual void ReleaseAsset() = 0;
    virtual void Dispose() = 0;
};

/// The part of BaseVOModel that does not depend on the row class: the table's names and its loading.
class VOModelLoader : public IVOModel {
public:
    /// The table's key in the configuration file.
    virtual std::string VOName() const = 0;
    /// The table's design source, for the log.
    virtual std::string DescName() const = 0;
    virtual std::string FileName() const { return "Config"; }
    /// Whether rows can be looked up by their `key` as well.
    virtual bool HasKeyIndex() const { return false; }

    void ReleaseAsset() override;

protected:
    /// `onLoaded` runs inside the call, unless the file cannot be read.
    void Load(Action<JsonConfigParser&> onLoaded);
    /// Tells ConfigMgr that this table is ready.
    void ParseComplete();

    std::string assetPath;
};

}  // namespace Astrolith

#pragma once

namespace Astrolith {

/// A configuration table as ConfigMgr sees it.
class IVOModel {
public:
    virtual ~IVOModel() = default;

    /// Loads and parses the table.
    virtual void Init() = 0;
    /// Lets go of the file once every table is parsed.
    virtual void ReleaseAsset() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Astrolith

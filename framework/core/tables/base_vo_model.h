#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/content/config/json_config_parser.h"
#include "framework/core/managers/singleton.h"
#include "framework/core/tables/base_vo.h"
#include "framework/core/tables/vo_model.h"

namespace Astrolith {

/// One configuration table: M is the table's own class and V its row class. Until the table is parsed, and
/// after Dispose, it has no rows.
template <class M, class V>
class BaseVOModel : public Singleton<M>, public VOModelLoader {
public:
    const std::vector<Ref<V>>& GetList() const { return m_voList; }

    /// These are empty when there is no such row. Of rows that share an id or a key, the last one counts.
    Ref<V> GetVOByIndex(int index) const {
        return index >= 0 && index < std::ssize(m_voList) ? m_voList[static_cast<std::size_t>(index)]
                                                          : nullptr;
    }
    Ref<V> GetVO(int id) const { return Find(m_idDict, id); }
    Ref<V> GetVO(std::string_view key) const { return Find(m_keyDict, key); }

    void Init() override { Load({this, &BaseVOModel::OnDataLoaded}); }
    void CheckRows(const Json& table) const override { JsonConfigParser::ReadRows<V>(table); }

    void Dispose() override {
        CustomDispose();
        Singleton<M>::Dispose();
        SetRows({});
    }

    virtual Ref<V> MakeVO() const { return Make<V>(); }

protected:
    /// The rows are there: copy values into static fields.
    virtual void InitVOStatic() {}
    /// After InitVOStatic: derive data from the rows.
    virtual void CustomFormatData() {}
    virtual void CustomDispose() {}

    std::vector<Ref<V>> m_voList;
    std::map<int, Ref<V>> m_idDict;
    std::map<std::string, Ref<V>, std::less<>> m_keyDict;

private:
    void OnDataLoaded(JsonConfigParser& parser) {
        // The parser has reported a missing table. This one then never completes, which holds start-up.
        const ListRef<Ref<V>> rows = parser.ParseConfig<V>();
        if (!rows) return;

        SetRows(std::move(*rows));
        InitVOStatic();
        CustomFormatData();
        ParseComplete();
    }

    void SetRows(std::vector<Ref<V>> rows) {
        m_voList = std::move(rows);
        m_idDict.clear();
        m_keyDict.clear();
        for (int index = 0; const Ref<V>& row : m_voList) {
            row->index = index++;
            m_idDict[row->id] = row;
            if (HasKeyIndex() && !row->key.IsNull()) m_keyDict[row->key.Str()] = row;
        }
    }

    static Ref<V> Find(const auto& rows, const auto& key) {
        const auto found = rows.find(key);
        return found == rows.end() ? nullptr : found->second;
    }
};

}  // namespace Astrolith

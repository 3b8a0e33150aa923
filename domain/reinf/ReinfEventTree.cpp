#include "domain/reinf/ReinfEventTree.hpp"

#include <stdexcept>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelChildren.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"

const std::vector<std::shared_ptr<TModelBase>>& TReinfNode::Array(
    std::string_view AArrayName) const {
    static const std::vector<std::shared_ptr<TModelBase>> none;
    if (Level == nullptr)
        return none;
    for (size_t i = 0; i < Level->Levels.size() && i < Children.size(); ++i)
        if (Level->Levels[i].ArrayName == AArrayName)
            return Children[i];
    return none;
}

TJson TReinfNode::WithChildren(TJson ARow) const {
    if (Level == nullptr)
        return ARow;
    for (size_t i = 0; i < Level->Levels.size(); ++i)
        ARow[Level->Levels[i].ArrayName] =
            i < Children.size() ? TModelChildren::Marshal(Children[i]) : TJson::array();
    return ARow;
}

namespace ReinfEventTreeDetail {

// A new record of the level, with its arrays ready when it has levels below.
std::shared_ptr<TModelBase> NewRecord(const TReinfLevel& ALevel) {
    auto record = ALevel.Create();
    if (auto* node = dynamic_cast<TReinfNode*>(record.get())) {
        node->Level = &ALevel;
        node->Children.assign(ALevel.Levels.size(), {});
        node->Carried.assign(ALevel.Levels.size(), false);
    } else if (!ALevel.Levels.empty()) {
        throw std::logic_error("O nível " + ALevel.ArrayName + " não tem classe de detalhe.");
    }
    return record;
}

// A record of the level from JSON, as the framework binds a body: null integers get the
// no-value sentinel, the empty date masks and the sentinel text become empty texts.
std::shared_ptr<TModelBase> FromJson(const TReinfLevel& ALevel, const TJson& AJson) {
    auto record = NewRecord(ALevel);
    TLibRtti::JsonToFields(*record, AJson);
    FillNullSentinels(record.get(), AJson);
    return record;
}

// The rows of each level below ARecord, and theirs, whole.
void ReadLevels(IConnection& AConnection, const TReinfLevel& ALevel, TModelBase& ARecord) {
    auto* node = dynamic_cast<TReinfNode*>(&ARecord);
    if (node == nullptr)
        return;
    const std::string parent = std::to_string(TReinfEventTree::IdOf(ALevel, ARecord));
    for (size_t i = 0; i < ALevel.Levels.size(); ++i) {
        const TReinfLevel& level = ALevel.Levels[i];
        const TReinfEventTable table(AConnection, *level.Table);
        const TQueryDict query{{level.Table->ParentParam, parent}};
        for (const auto& row : table.Rows(TRequestRef(), query, false)) {
            // Through JSON, as a body would come: the same clean-up applies to stored texts.
            auto record = FromJson(level, row->Marshal());
            ReadLevels(AConnection, level, *record);
            node->Children[i].push_back(std::move(record));
        }
    }
}

void BindLevels(const TReinfLevel& ALevel, TModelBase& ARecord, const TJson& AJson) {
    auto* node = dynamic_cast<TReinfNode*>(&ARecord);
    if (node == nullptr)
        return;
    for (size_t i = 0; i < ALevel.Levels.size(); ++i) {
        const TReinfLevel& level = ALevel.Levels[i];
        const auto found = AJson.find(level.ArrayName);
        node->Carried[i] = found != AJson.end() && !found->is_null();
        node->Children[i].clear();
        if (!node->Carried[i])
            continue;
        if (!found->is_array())
            throw std::invalid_argument("O campo " + level.ArrayName + " deve ser uma lista.");
        for (const TJson& item : *found) {
            if (item.is_null())
                continue;
            if (!item.is_object())
                throw std::invalid_argument("Os itens de " + level.ArrayName +
                                            " devem ser objetos.");
            auto record = FromJson(level, item);
            BindLevels(level, *record, item);
            node->Children[i].push_back(std::move(record));
        }
    }
}

// The member of the record's parent key, set to its parent's stored id before it is written.
void SetParent(const TReinfLevel& ALevel, TModelBase& ARecord, int AParentId) {
    const TModelField* field =
        ALevel.Table->Model().FindByColumn(TAscii::Lower(ALevel.Table->ParentColumn));
    if (field == nullptr)
        throw std::logic_error("A tabela " + ALevel.Table->Name + " não tem chave da mãe.");
    field->Set(ARecord, TFieldValue(AParentId));
}

bool Replaces(const TReinfLevel& ALevel, const TReinfNode& ANode, size_t AIndex) {
    switch (ALevel.Replace) {
        case TReinfReplace::Never:
            return false;
        case TReinfReplace::Always:
            return true;
        case TReinfReplace::WhenCarried:
            return !ANode.Children[AIndex].empty();
        case TReinfReplace::WhenPresent:
            return ANode.Carried[AIndex];
    }
    return false;
}

void SaveLevels(IConnection& AConnection, const TReinfLevel& ALevel, TModelBase& ARecord) {
    const auto* node = dynamic_cast<const TReinfNode*>(&ARecord);
    if (node == nullptr)
        return;
    const int parent = TReinfEventTree::IdOf(ALevel, ARecord);
    for (size_t i = 0; i < ALevel.Levels.size(); ++i) {
        const TReinfLevel& level = ALevel.Levels[i];
        const TReinfEventTable table(AConnection, *level.Table);
        if (Replaces(level, *node, i))
            table.DeleteRecordByParent(parent);
        for (const auto& child : node->Children[i]) {
            if (child == nullptr)
                continue;
            SetParent(level, *child, parent);
            table.Store(*child,
                        TResourceHandler::ActionFor(TReinfEventTree::IdOf(level, *child)));
            SaveLevels(AConnection, level, *child);
        }
    }
}

}  // namespace ReinfEventTreeDetail

namespace TReinfEventTree {

int IdOf(const TReinfLevel& ALevel, const TModelBase& ARecord) {
    const TModelField* field = ALevel.Table->Model().FindByColumn("id");
    if (field == nullptr)
        throw std::logic_error("A tabela " + ALevel.Table->Name + " não tem ID.");
    const TFieldValue id = field->Get(ARecord);
    if (id.IsNull() || id.AsInteger() == kNullSentinel)
        return 0;
    return static_cast<int>(id.AsInteger());
}

std::shared_ptr<TModelBase> Read(IConnection& AConnection, THorseRequest& Req,
                                 const TReinfLevel& AEvent, const std::string& ANotFound) {
    using namespace ReinfEventTreeDetail;
    const TReinfEventTable events(AConnection, *AEvent.Table);
    const auto rows = events.Rows(Req, Req.Query, true);
    if (rows.empty() || rows.front() == nullptr)
        throw std::runtime_error(ANotFound);
    auto event = FromJson(AEvent, rows.front()->Marshal());
    ReadLevels(AConnection, AEvent, *event);
    return event;
}

std::shared_ptr<TModelBase> Bind(const TReinfLevel& AEvent, const TJson& ABody) {
    using namespace ReinfEventTreeDetail;
    auto event = FromJson(AEvent, ABody);
    BindLevels(AEvent, *event, ABody);
    return event;
}

void Save(IConnection& AConnection, const TReinfLevel& AEvent, TModelBase& AEventRecord,
          TTipoAcaoGravar AAction) {
    TReinfEventTable(AConnection, *AEvent.Table).Store(AEventRecord, AAction);
    ReinfEventTreeDetail::SaveLevels(AConnection, AEvent, AEventRecord);
}

}  // namespace TReinfEventTree

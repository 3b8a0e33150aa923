#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "domain/reinf/ReinfEventTable.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;

// An EFD-Reinf event is a tree of rows: the event, its first-level children (incomes,
// dependants, health plans) and their children down to the leaves. Each event describes its
// tree once, as TReinfLevel values; one reader, one binder and one saver serve every tree:
//
//   read   the event the request's query selects, then each level's rows of each parent,
//          whole (a child list is never paged), in the order of the description
//   bind   a JSON body into the same tree: each level under its array member of the parent
//   save   the event, then depth first each record after its parent, its parent key set to
//          the parent's stored id; first-level rows are replaced as the level says
//
// How a tree is described is shown in docs/ARCHITECTURE.md.

// When the save deletes the stored rows of a first level before writing the body's (their
// subtrees go with them through the schema's cascading keys):
enum class TReinfReplace {
    Never,        // lower levels: rows are only upserted
    Always,       // every save
    WhenCarried,  // when the body carries at least one row of the level
    WhenPresent,  // when the body has the level's array, empty or not
};

struct TReinfLevel {
    std::string ArrayName;  // the member of the parent's JSON: "rendimentoArray"
    const TReinfTable* Table = nullptr;
    // A new record of the level: its detail class when it has levels below, its model else.
    std::function<std::shared_ptr<TModelBase>()> Create;
    TReinfReplace Replace = TReinfReplace::Never;
    std::vector<TReinfLevel> Levels{};
};

// What a record with levels below holds beyond its row: one array per level of its
// description, and whether the body it was bound from had each array.
class TReinfNode {
public:
    virtual ~TReinfNode() = default;

    const TReinfLevel* Level = nullptr;
    std::vector<std::vector<std::shared_ptr<TModelBase>>> Children;
    std::vector<bool> Carried;

    // The records of the level whose array is AArrayName; empty when the level has none.
    const std::vector<std::shared_ptr<TModelBase>>& Array(std::string_view AArrayName) const;

protected:
    // ARow with the arrays added under their names.
    TJson WithChildren(TJson ARow) const;
};

// The detail class of a row model: the model's members, then its arrays.
template <typename TRow>
class TReinfDetalhe : public TRow, public TReinfNode {
public:
    TJson Marshal() const override { return WithChildren(TRow::Marshal()); }
};

// The records of a node's array as their class; a record of another class is a mistake of the
// tree's description (std::logic_error).
template <typename T>
std::vector<const T*> ReinfItems(const TReinfNode& ANode, std::string_view AArrayName) {
    std::vector<const T*> items;
    for (const auto& record : ANode.Array(AArrayName)) {
        const T* item = dynamic_cast<const T*>(record.get());
        if (item == nullptr)
            throw std::logic_error("Registro de classe inesperada em " + std::string(AArrayName));
        items.push_back(item);
    }
    return items;
}

namespace TReinfEventTree {

// The first event the request's query selects with its whole tree. No event raises
// ANotFound.
std::shared_ptr<TModelBase> Read(IConnection& AConnection, THorseRequest& Req,
                                 const TReinfLevel& AEvent, const std::string& ANotFound);

// The tree of a JSON body; raises std::invalid_argument for a member that does not convert and
// for an array member that is no list of objects.
std::shared_ptr<TModelBase> Bind(const TReinfLevel& AEvent, const TJson& ABody);

// Writes the event with AAction and every record below it, inside the caller's transaction.
void Save(IConnection& AConnection, const TReinfLevel& AEvent, TModelBase& AEventRecord,
          TTipoAcaoGravar AAction);

// The stored id of a record of the level (its member "id"); 0 when it has none.
int IdOf(const TReinfLevel& ALevel, const TModelBase& ARecord);

}  // namespace TReinfEventTree

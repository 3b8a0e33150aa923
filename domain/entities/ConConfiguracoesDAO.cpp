#include "domain/entities/ConConfiguracoesDAO.hpp"

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"
#include "framework/Numbering.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

// Every statement of the settings is built from SettingColumns(): the select list, the update
// and the insert. Values from the body are bound; only fixed texts, the current date and date
// literals made by DateToFBDate are part of the text.
namespace ConConfiguracoesDAO {

const char* const kTable = "CON_CONFIGURACOES";

std::string ColumnName(const TSettingColumn& AColumn) {
    return TAscii::Upper(AColumn.Field.Column);
}

std::string SelectList() {
    std::string list;
    for (const TSettingColumn& column : SettingColumns()) {
        const std::string name = ColumnName(column);
        if (!list.empty())
            list += ", ";
        list += column.Coalesced ? "COALESCE(" + name + ", 0) AS " + name : name;
    }
    return list;
}

// The settings row of AEntity, or the first row of the table without one. The entity is a
// whole number checked before it is written into the text (the list pattern opens its select
// without parameters).
std::string Selection(std::optional<int> AEntity) {
    std::string sql = "SELECT FIRST 1 " + SelectList() + " FROM " + kTable;
    if (AEntity)
        sql += " WHERE ENT_CODIGO = " + std::to_string(*AEntity);
    return sql + " ORDER BY ID";
}

// "entCodigo" of the query, blanks around it ignored; the context's entity when it is empty.
int EntityOf(const std::string& AEntCodigo, int AContextEntity) {
    const std::string text = TAscii::Trim(AEntCodigo);
    if (text.empty())
        return AContextEntity;
    const auto entity = TStrictNumber::ToInt64(text);
    if (!entity || *entity < std::numeric_limits<int>::min() ||
        *entity > std::numeric_limits<int>::max())
        throw std::invalid_argument("Entidade inválida '" + AEntCodigo + "'");
    return static_cast<int>(*entity);
}

// Without leading and trailing blanks and control characters; the no-value text counts as
// empty.
std::string CleanText(const std::string& AText) {
    size_t begin = 0;
    size_t end = AText.size();
    while (begin < end && static_cast<unsigned char>(AText[begin]) <= ' ') ++begin;
    while (end > begin && static_cast<unsigned char>(AText[end - 1]) <= ' ') --end;
    std::string text = AText.substr(begin, end - begin);
    return text == "-987654321" ? std::string() : text;
}

TFieldValue TextOr(const std::string& AText, const char* ADefault) {
    const std::string text = CleanText(AText);
    if (!text.empty())
        return text;
    return ADefault == nullptr ? TFieldValue() : TFieldValue(ADefault);
}

// What one statement writes into one column: an SQL expression, with its value when the
// expression is a "?".
struct TColumnWrite {
    std::string Column;
    std::string Expression;
    TFieldValue Value;
};

TColumnWrite Bound(std::string AColumn, TFieldValue AValue) {
    return {std::move(AColumn), "?", std::move(AValue)};
}

TColumnWrite Fixed(std::string AColumn, std::string AExpression) {
    return {std::move(AColumn), std::move(AExpression), TFieldValue()};
}

// The columns every save writes, by their rules. Throws before anything is written when the
// date is no date.
std::vector<TColumnWrite> SavedColumns(const TConConfiguracoes& ASettings, int AUser) {
    std::vector<TColumnWrite> writes;
    for (const TSettingColumn& column : SettingColumns()) {
        std::string name = ColumnName(column);
        const TFieldValue value = column.Field.Get(ASettings);
        switch (column.Rule) {
            case srValue:
                writes.push_back(Bound(name, value));  // the sentinel is bound as null
                break;
            case srTextOrNull:
                writes.push_back(Bound(name, TextOr(value.AsString(), nullptr)));
                break;
            case srTextOrN:
                writes.push_back(Bound(name, TextOr(value.AsString(), "N")));
                break;
            case srTextOrS:
                writes.push_back(Bound(name, TextOr(value.AsString(), "S")));
                break;
            case srFixedN:
                writes.push_back(Fixed(name, "'N'"));
                break;
            case srFixedNull:
                writes.push_back(Fixed(name, "NULL"));
                break;
            case srUser:
                writes.push_back(Bound(name, AUser));
                break;
            case srToday:
                writes.push_back(Fixed(name, "CURRENT_DATE"));
                break;
            case srDate: {
                const std::string date = value.AsString();
                writes.push_back(Fixed(name, TLibFunctions::DateToFBDate(date, false, true)));
                break;
            }
            case srKey:
            case srEntity:
            case srNotWritten:
                break;
        }
    }
    return writes;
}

std::vector<TFieldValue> BoundValues(const std::vector<TColumnWrite>& AWrites) {
    std::vector<TFieldValue> values;
    for (const TColumnWrite& write : AWrites) {
        if (write.Expression == "?")
            values.push_back(write.Value);
    }
    return values;
}

void Update(IConnection& AConnection, const std::vector<TColumnWrite>& AWrites, int AId) {
    std::string assignments;
    for (const TColumnWrite& write : AWrites) {
        if (!assignments.empty())
            assignments += ", ";
        assignments += write.Column + " = " + write.Expression;
    }
    std::vector<TFieldValue> values = BoundValues(AWrites);
    values.push_back(AId);
    AConnection.ExecuteSql(
        std::string("UPDATE ") + kTable + " SET " + assignments + " WHERE ID = ?", values);
}

void Insert(IConnection& AConnection, std::vector<TColumnWrite> AWrites, int AId, int AEntity) {
    AWrites.insert(AWrites.begin(), {Bound("ID", AId), Bound("ENT_CODIGO", AEntity)});
    std::string columns;
    std::string expressions;
    for (const TColumnWrite& write : AWrites) {
        if (!columns.empty()) {
            columns += ", ";
            expressions += ", ";
        }
        columns += write.Column;
        expressions += write.Expression;
    }
    AConnection.ExecuteSql(
        std::string("INSERT INTO ") + kTable + " (" + columns + ") VALUES (" + expressions + ")",
        BoundValues(AWrites));
}

// The ID of the entity's row; 0 when it has none.
int RowOfEntity(IConnection& AConnection, int AEntity) {
    auto query = AConnection.GetDataSet(
        "SELECT FIRST 1 ID FROM CON_CONFIGURACOES WHERE ENT_CODIGO = :ENT_CODIGO ORDER BY ID",
        false);
    TClientDataSet& rows = query->addParameter("ENT_CODIGO", AEntity).open().DataSet();
    return rows.IsEmpty() ? 0 : static_cast<int>(rows.Value(0).AsInteger());
}

// Updates the entity's row, or inserts it as ANumber when it has none; the ID written. The row
// is looked up on every attempt of the numbering: when a first save of the same entity on
// another connection created it meanwhile (the unique entity refused this insert), this save
// updates that row instead of failing.
int SaveRow(IConnection& AConnection, const std::vector<TColumnWrite>& AWrites, int AEntity,
            int ANumber) {
    if (const int existing = RowOfEntity(AConnection, AEntity); existing > 0) {
        Update(AConnection, AWrites, existing);
        return existing;
    }
    Insert(AConnection, AWrites, ANumber, AEntity);
    return ANumber;
}

}  // namespace ConConfiguracoesDAO

std::shared_ptr<TConConfiguracoessList> TConConfiguracoesDAO::List(TRequestRef ARequest,
                                                                   std::optional<int> AEntity,
                                                                   const TQueryDict* AQuery) {
    auto list = TLibFunctionsDatabase::OpenModelList<TConConfiguracoes>(
        ARequest, FConnection, ConConfiguracoesDAO::Selection(AEntity), kConfiguracoesMember,
        AQuery);
    return list ? list : std::make_shared<TConConfiguracoessList>(kConfiguracoesMember);
}

std::shared_ptr<TConConfiguracoessList> TConConfiguracoesDAO::getConConfiguracoes(
    THorseRequest& Req) {
    TKvDadosCompetencia context = ContextOf(Req);
    return List(Req, ConConfiguracoesDAO::EntityOf(Req.QueryValue("entCodigo"), context.entidade),
                &Req.Query);
}

std::shared_ptr<TConConfiguracoessList> TConConfiguracoesDAO::getConConfiguracoes(
    TRequestContent* Req) {
    if (Req == nullptr)
        return List(nullptr, std::nullopt, nullptr);
    TKvDadosCompetencia context = ContextOf(*Req);
    // A snapshot keeps its query names lower-cased.
    return List(Req, ConConfiguracoesDAO::EntityOf(Req->query.Value("entcodigo"), context.entidade),
                &Req->query);
}

std::shared_ptr<TConConfiguracoessList> TConConfiguracoesDAO::getConConfiguracoes(
    TRequestContent& Req, const TQueryDict& AFilter) {
    TKvDadosCompetencia context = ContextOf(Req);
    const auto entity = AFilter.find("entcodigo");
    return List(&Req,
                ConConfiguracoesDAO::EntityOf(entity == AFilter.end() ? "" : entity->second,
                                              context.entidade),
                &AFilter);
}

std::shared_ptr<TConConfiguracoessList> TConConfiguracoesDAO::getConConfiguracoes(TRequestRef Req,
                                                                                  int AEntity) {
    const TQueryDict filter{{"entCodigo", std::to_string(AEntity)}};
    return List(Req, AEntity, &filter);
}

std::shared_ptr<TConConfiguracoes> TConConfiguracoesDAO::First(std::optional<int> AEntity) {
    auto query = FConnection.GetDataSet(ConConfiguracoesDAO::Selection(AEntity));
    TClientDataSet& rows = query->DataSet();
    if (rows.IsEmpty())
        return nullptr;
    auto settings = std::make_shared<TConConfiguracoes>();
    TDAOFunctions::FillRecord(*settings, rows);
    return settings;
}

std::shared_ptr<TConConfiguracoes> TConConfiguracoesDAO::getconfiguracao(THorseRequest& Req) {
    TKvDadosCompetencia context = ContextOf(Req);
    return First(ConConfiguracoesDAO::EntityOf(Req.QueryValue("entCodigo"), context.entidade));
}

std::shared_ptr<TConConfiguracoes> TConConfiguracoesDAO::getconfiguracao(TRequestContent* Req) {
    if (Req == nullptr)
        return First(std::nullopt);
    TKvDadosCompetencia context = ContextOf(*Req);
    return First(ConConfiguracoesDAO::EntityOf(Req->query.Value("entcodigo"), context.entidade));
}

TConConfiguracoes& TConConfiguracoesDAO::AppendEditRecord(TConConfiguracoes& ASettings,
                                                          TTipoAcaoGravar ATipoAcaoGravar,
                                                          THorseRequest& Req) {
    TKvDadosCompetencia context = ContextOf(Req);
    if (context.entidade < 1)
        throw std::invalid_argument("Informe a entidade das Configurações.");
    const int entity = context.entidade;
    const auto writes = ConConfiguracoesDAO::SavedColumns(ASettings, context.idusuario);
    int stored = 0;
    TNumbering::InsertWithNextNumber(
        FConnection, ConConfiguracoesDAO::kTable, "ID", [&](int ANumber) {
            stored = ConConfiguracoesDAO::SaveRow(FConnection, writes, entity, ANumber);
        });
    ASettings.Fid = stored;
    ASettings.Fent_codigo = entity;
    return ASettings;
}

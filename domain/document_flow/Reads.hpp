#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/Ascii.hpp"
#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

// What the routes of a document read: its list as it is answered; what the registers' lookups
// give (each question gives its own keys to the reader); and the rows the statements of the
// document's own tables give.
namespace TDocumentFlow {

// The list ARead gives for the request's query, answered as it is.
template <class TRead>
void AnswerList(THorseRequest& Req, THorseResponse& Res, TRead ARead) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = ARead(*connection, Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

// The first row of a lookup's list; nullptr when it gave none.
template <typename TList>
auto First(const std::shared_ptr<TList>& AList) {
    using TItem = std::decay_t<decltype(AList->Items.front())>;
    return AList && !AList->Items.empty() ? TItem(AList->Items.front()) : TItem();
}

// The rows of ASql with AValues bound by name, opened.
inline std::shared_ptr<IDataSet> Opened(
    IConnection& AConnection, const std::string& ASql,
    std::initializer_list<std::pair<const char*, TFieldValue>> AValues) {
    auto rows = AConnection.GetDataSet(ASql, false);
    for (const auto& [name, value] : AValues) rows->addParameter(name, value);
    rows->open();
    return rows;
}

// The first row of ASql with AValues bound by name, held by the data set it returns; nullptr
// when the statement gives none.
inline std::shared_ptr<IDataSet> FirstRow(
    IConnection& AConnection, const std::string& ASql,
    std::initializer_list<std::pair<const char*, TFieldValue>> AValues) {
    auto rows = Opened(AConnection, ASql, AValues);
    if (rows->DataSet().IsEmpty())
        return nullptr;
    rows->DataSet().First();
    return rows;
}

// The column AColumn of the first row of ARows; null when they are none.
inline TFieldValue FirstValue(const std::shared_ptr<IDataSet>& ARows, const char* AColumn) {
    TClientDataSet& rows = ARows->DataSet();
    if (rows.IsEmpty())
        return TFieldValue();
    rows.First();
    return rows.ValueByName(AColumn);
}

// An amount as a row gives it: 0 when null.
inline double Money(const TFieldValue& AValue) {
    return AValue.IsNull() ? 0 : AValue.AsFloat();
}

// An amount column of a row (0 when null); an integer column (the no-value integer when null).
inline double RowMoney(TClientDataSet& ARow, const char* AColumn) {
    return Money(ARow.ValueByName(AColumn));
}
inline int RowInt(TClientDataSet& ARow, const char* AColumn) {
    const TFieldValue value = ARow.ValueByName(AColumn);
    return value.IsNull() ? kNullInt : static_cast<int>(value.AsInteger());
}

// The columns AColumns of the stored document AId of ATable when it is of the entity and
// exercise of ADados; nullptr otherwise. The table and its columns are the caller's own names,
// never a value from outside (those are bound).
inline std::shared_ptr<IDataSet> OwnRow(IConnection& AConnection, const std::string& AColumns,
                                        const std::string& ATable, int AId,
                                        const TKvDadosCompetencia& ADados) {
    return FirstRow(AConnection,
                    "SELECT " + AColumns + " FROM " + ATable +
                        " WHERE ID = :ID AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
                    {{"ID", AId}, {"ENT", ADados.entidade}, {"EXE", ADados.exercicio}});
}

// The request's query value AName (its name compared without regard to letter case) as an
// integer: 0 when it is not one; the pt-BR error when the query does not have it.
inline int RequiredQueryInt(TRequestRef Req, const std::string& AName) {
    if (Req.View() != nullptr)
        for (const auto& [name, value] : Req.View()->QueryValues()) {
            if (TAscii::Lower(name) != AName)
                continue;
            try {
                size_t used = 0;
                const std::string text = TAscii::Trim(value);
                const int number = std::stoi(text, &used);
                return used == text.size() ? number : 0;
            } catch (const std::exception&) {
                return 0;
            }
        }
    throw std::runtime_error("O query params " + AName + " é obrigatório");
}

}  // namespace TDocumentFlow

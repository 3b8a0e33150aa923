/*
 * Runs the lot upserts and hands back their returned row, from which callers such as
 * TIpcLoteValidaDAO take the generated ID through IntOf.
 */
#include "domain/lots/IpcLoteStorage.hpp"

#include <exception>
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/ModelBase.hpp"

std::shared_ptr<IDataSet> TIpcStorage::Returning(IConnection& AConnection,
                                                 const std::string& ASql,
                                                 const TValues& AValues) {
    auto data = AConnection.GetDataSet(ASql, false);
    for (const auto& [name, value] : AValues) data->addParameter(name, value);
    data->open();
    TClientDataSet& row = data->DataSet();
    // Moves to the first row so that IntOf can read it directly; an empty result raises here
    // instead of giving the caller a missing ID.
    row.First();
    if (row.Eof())
        throw std::runtime_error("Falha ao gravar o registro do lote.");
    return data;
}

int TIpcStorage::IntOf(const std::shared_ptr<IDataSet>& AReturned, const char* AColumn) {
    const TFieldValue value = AReturned->DataSet().ValueByName(AColumn);
    return value.IsNull() ? kNullInt : static_cast<int>(value.AsInteger());
}

bool TIpcStorage::Delete(IConnection& AConnection, const std::string& ASql, int AValue) {
    return AConnection.ExecuteSql(ASql, {TFieldValue(AValue)}) > 0;
}

bool TIpcStorage::DetailPath(TRequestRef Req) {
    return Req.View() != nullptr && Req.View()->Path().find("/detalhe") != std::string::npos;
}

// Empty text stays empty instead of becoming "0", and a text of two or more characters is only
// trimmed.
std::string TIpcStorage::SubElemento(const std::string& AValue) {
    const std::string text = TAscii::Trim(AValue);
    return !text.empty() && text.size() < 2 ? "0" + text : text;
}

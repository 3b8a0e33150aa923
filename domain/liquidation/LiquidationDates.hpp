#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ClientData.hpp"

// How the parts of a liquidation write their date columns. The front-end sends an empty date
// as its input mask ("__/__/____", "  /  /    "), also inside nested records no binder cleaned:
// such a date is stored as null.
namespace TLiquidationDates {

// True for a blank text or one of only the mask's characters.
bool IsBlank(std::string_view AText);

// The date text as it is kept: an empty mask becomes the empty text.
std::string Cleaned(const std::string& AText);

// A date without time: null when blank or an empty mask; a whole number is a Unix time in
// seconds, otherwise a pt-BR date. Anything else fails with "Data inválida '<text>'".
TFieldValue Date(std::string_view AText);

// The write of AModel's columns as TEmpRecords::Prepare makes it, each Date column's value
// taken through Date above.
TEmpRecords::TWrite Prepare(const TModelBase& AModel, const std::vector<TEmpColumn>& AColumns,
                            bool AInsert, int AUser);

// Writes the liquidation's row AWrite holds into ATable and gives the RETURNING rows. An insert
// takes the next LIQ_NUMERO of AScope: the unique key refuses a number another save took
// meanwhile, and the next one is tried. A change is an UPDATE of the stored row AWhere names, its
// key columns AKeys left out, so that a number no liquidation has never inserts a row (an UPDATE
// ... RETURNING that meets no row answers one row of nulls).
std::shared_ptr<IDataSet> WriteNumbered(IConnection& AConnection, const std::string& ATable,
                                        TEmpRecords::TWrite& AWrite, bool AInsert,
                                        const std::string& AScope,
                                        const std::vector<std::string>& AKeys,
                                        const std::string& AWhere, const std::string& AReturning);

// The same, the RETURNING row read into AModel: its id, number, commitment id and financial
// ledger, and its commitment number when AReturning names it; false when the write met no row
// (none, or one of nulls).
template <typename TModel>
bool WriteNumbered(IConnection& AConnection, const std::string& ATable, TEmpRecords::TWrite& AWrite,
                   bool AInsert, const std::string& AScope, const std::vector<std::string>& AKeys,
                   const std::string& AWhere, const std::string& AReturning, TModel& AModel) {
    const auto stored =
        WriteNumbered(AConnection, ATable, AWrite, AInsert, AScope, AKeys, AWhere, AReturning);
    TClientDataSet& rows = stored->DataSet();
    if (rows.IsEmpty())
        return false;
    rows.First();
    const int id = TEmpRecords::IntOf(rows.ValueByName("ID"));
    if (id == kNullInt)
        return false;
    AModel.Fid = id;
    AModel.Fliq_numero = TEmpRecords::IntOf(rows.ValueByName("LIQ_NUMERO"));
    AModel.Fid_empenho = TEmpRecords::IntOf(rows.ValueByName("ID_EMPENHO"));
    if (AReturning.find("EMP_N_EMPENHO") != std::string::npos)
        AModel.Femp_n_empenho = TEmpRecords::IntOf(rows.ValueByName("EMP_N_EMPENHO"));
    AModel.Flvr_razao_financeiro = TEmpRecords::IntOf(rows.ValueByName("LVR_RAZAO_FINANCEIRO"));
    return true;
}

}  // namespace TLiquidationDates

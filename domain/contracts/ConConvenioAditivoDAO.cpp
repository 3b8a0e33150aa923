/*
 * Answers three questions about stored amendments with SQL of its own: which one is in force,
 * whether one may be deleted, and which number comes next. The select list and the subquery for
 * commitments come from TConConvenioAditivo, so a column changed there reaches these queries too.
 * ValidaExclusao only gathers refusals and deletes nothing; its caller has to look at the status
 * before deleting.
 */
#include "domain/contracts/ConConvenioAditivoDAO.hpp"

#include <stdexcept>
#include <string>

#include "framework/DateTime.hpp"
#include "framework/Filters.hpp"
#include "server/core/KvDadosCompetencia.hpp"


std::shared_ptr<TConConvenioAditivosList> TConConvenioAditivoDAO::getConConvenioAditivoVigente(
    THorseRequest& Req) {
    using namespace TLibFunctionsDatabase;
    const TConvenioSatellite::TTable& table = TConConvenioAditivo::Satellite();
    TBoundValues values;
    TLibFunctionsDatabase::RequireNumberValues(TConConvenioAditivo::ModelTable(), &Req.Query);
    // getFilter returns the condition text and collects its values apart, to be bound once the
    // dataset exists. The condition is placed outside the TMP subquery, so it has to name output
    // columns of the select, not columns through the inner alias C.
    const std::string condition =
        getFilter(TConConvenioAditivo::ModelTable(), &Req.Query, false, values);
    // Only the amendments of the request's entity's agreements are in force for it.
    values.Set("SAT_ENTIDADE", TConvenioSatellite::RequestEntity(Req));
    // The year is compared before the number, so of 3/2023 and 1/2024 the row returned is 1/2024.
    auto dataSet = Connection().GetDataSet(
        " SELECT  first 1  TMP.* FROM (" + TConvenioSatellite::EntitySelect(table) + ") AS TMP " +
            (condition.empty() ? std::string() : " WHERE " + condition) +
            " ORDER BY EXE_ADITIVO DESC, NUM_ADITIVO DESC",
        false);
    values.BindTo(*dataSet);
    dataSet->open();
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return nullptr;
    auto list = std::make_shared<TConConvenioAditivosList>(table.Member);
    FillRecordArray(rows, list->Items);
    // Paging is filled by hand because FIRST 1 leaves at most one row.
    list->Paginacao.Ftotal = 1;
    list->Paginacao.Fpage = 1;
    return list;
}

// Refusals accumulate, so the user sees all reasons at once. A standard exception also becomes a
// refusal, so a check that could not run does not pass for a check that succeeded.
TReturnError TConConvenioAditivoDAO::ValidaExclusao(THorseRequest& Req, int Aid) {
    TReturnError errors;
    const auto refuse = [&](const std::string& AMessage) {
        errors.status = false;
        errors.add(nullptr, "undefined", AMessage);
    };
    try {
        auto stored = Connection().GetDataSet(
            "SELECT C.ID, C.CONV_NUMERO, C.EXE_CONVENIO, C.NUM_ADITIVO, C.EXE_ADITIVO,"
            " C.DATA_ADITIVO, " +
                TConConvenioAditivo::UsedBySql() +
                " AS CONVENIO_UTILIZADO FROM CON_CONVENIO_ADITIVO C WHERE C.ID = :ID",
            false);
        stored->addParameter("ID", Aid).open();
        TClientDataSet& row = stored->DataSet();
        if (row.IsEmpty())
            return errors;
        row.First();
        TKvDadosCompetencia dados = ContextOf(Req);
        const TFieldValue date = row.ValueByName("DATA_ADITIVO");
        int month = 0;
        int year = 0;
        // A null date leaves both at 0, so an undated amendment is compared as month 0 of year 0,
        // and the message below then carries no month name.
        if (!date.IsNull()) {
            const TDateTime::TParts parts = date.AsDateTime().Decode();
            month = parts.Month;
            year = parts.Year;
        }
        // Year and month are compared apart: with March 2024 selected, an amendment of March 2023
        // gets only this message, while one of February 2023 gets the next one as well.
        if (year != dados.exercicio)
            refuse("Você está tentando excluir um Aditivo com a data fora do exercício "
                   "selecionado. Não é permitido excluir o lançamento de uma Aditivo fora do "
                   "exercício selecionado no momento.");
        if (month != dados.competencia)
            refuse(std::string("Atenção! Você está tentando excluir um Aditivo com a data no mês "
                               "de ") +
                   (month >= 1 && month <= 12 ? MonthName(month) : "") +
                   " Não é permitido excluir o lançamento de uma Aditivo fora do mês selecionado "
                   "no momento.");
        const std::string used = row.ValueByName("CONVENIO_UTILIZADO").AsString();
        // The description begins with a space, so it joins the sentence as it is: "... escluído.
        // Empenho n.º 7/2024 - ...".
        if (!used.empty())
            refuse("Atenção! Este aditivo já foi utilizado e não pode ser escluído." + used);

        // The instalments and publications that name the amendment.
        const auto named = [&](const char* ASql) {
            // Both queries passed in must use these four parameter names, although the tables name
            // their amendment columns differently.
            auto found = Connection().GetDataSet(ASql, false);
            found->addParameter("NUMERO", row.ValueByName("CONV_NUMERO"))
                .addParameter("ANO", row.ValueByName("EXE_CONVENIO"))
                .addParameter("ADITIVO", row.ValueByName("NUM_ADITIVO"))
                .addParameter("ANO_ADITIVO", row.ValueByName("EXE_ADITIVO"))
                .open();
            return !found->DataSet().IsEmpty();
        };
        if (named("SELECT FIRST 1 'Prestação de Contas' AS TABELA, NUM_PARCELA, CONV_NUMERO,"
                  " CONV_ANO FROM CON_CONVENIO_PREST_CONTAS WHERE CONV_NUMERO = :NUMERO"
                  " AND CONV_ANO = :ANO AND CONV_ADITIVO = :ADITIVO"
                  " AND CONV_ANO_ADITIVO = :ANO_ADITIVO"))
            refuse("O sistema não pode permitir a exclusão do registro porque está associado a "
                   "uma Prestação de Contas.");
        if (named("SELECT FIRST 1 'Publicação de Convênios' AS TABELA, ID_CONVENIO_PUBLICACAO,"
                  " CONV_NUMERO, CONV_ANO FROM CON_CONVENIO_PUBLICACAO WHERE CONV_NUMERO = :NUMERO"
                  " AND CONV_ANO = :ANO AND CONV_NADITIVO = :ADITIVO"
                  " AND CONV_AADITIVO = :ANO_ADITIVO"))
            refuse("O sistema não pode permitir a exclusão do registro porque está associado a "
                   "uma Publicação de Convênios.");
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

int TConConvenioAditivoDAO::getAditivo(int Aid) {
    // An aggregate without GROUP BY returns exactly one row, and COALESCE turns the null of an
    // agreement without amendments into 0, so the row is read without an emptiness test. A highest
    // number of 4 gives 5. Nothing is reserved: a second call before a save returns the same
    // number.
    auto dataSet = Connection().GetDataSet(
        "SELECT coalesce(MAX(A.NUM_ADITIVO),0) NUM_ADITIVO FROM CON_CONVENIO_ADITIVO A"
        " WHERE A.ID_CONVENIO = :ID_CONVENIO",
        false);
    dataSet->addParameter("ID_CONVENIO", Aid).open();
    TClientDataSet& row = dataSet->DataSet();
    row.First();
    return static_cast<int>(row.ValueByName("NUM_ADITIVO").AsInteger()) + 1;
}

#include "domain/registries/ConCredorPeriodoInativoDAO.hpp"

#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Numbering.hpp"

namespace ConCredorPeriodoInativoDAODetail {

const TLookupSpec kLookup{
    .Member = "conCredorPeriodoInativos",
    .DetailGuard = false,
    .CountKey = "PER_CODIGO",
    .Build = [](const TLookupContext&) {
        return TLookupSql{.Source =
                              "SELECT CPI.PER_CODIGO, CPI.PER_CRE_CODIGO, CPI.PER_DATAINICIAL,"
                              " CPI.PER_DATAFINAL, CPI.PER_MOTIVO, C.CRE_NOME"
                              " FROM CON_CREDOR_PERIODO_INATIVO CPI"
                              " JOIN CON_CREDOR C ON CPI.PER_CRE_CODIGO = C.CRE_CODIGO"};
    }};

// A pt-BR date bound as a date: null when blank; a text that is no date fails the save.
TFieldValue DateValue(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    if (text.empty())
        return TFieldValue();
    const auto date = TryStrToDate(text);
    if (!date)
        throw std::invalid_argument("Data inválida '" + text + "'");
    return TFieldValue(date->DateOnly());
}

}  // namespace ConCredorPeriodoInativoDAODetail

TLookupResult<TConCredorPeriodoInativo> TConCredorPeriodoInativoDAO::getConCredorPeriodoInativo(
    TRequestRef Req) {
    return ReadLookup<TConCredorPeriodoInativo>(ConCredorPeriodoInativoDAODetail::kLookup,
                                                Connection(), Req);
}

TConCredorPeriodoInativo& TConCredorPeriodoInativoDAO::AppendEditRecord(
    TConCredorPeriodoInativo& AConCredorPeriodoInativo, TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace ConCredorPeriodoInativoDAODetail;
    TConCredorPeriodoInativo& period = AConCredorPeriodoInativo;
    const TFieldValue start = DateValue(period.Fper_datainicial);
    const TFieldValue end = DateValue(period.Fper_datafinal);
    const std::string reason = TAscii::Trim(period.Fper_motivo);
    const TFieldValue reasonValue = TFieldValue::TextOrNull(reason);
    const auto store = [&](const char* ASql, int ACode) {
        Connection().ExecuteSql(ASql, {ACode, period.Fper_cre_codigo, start, end, reasonValue});
    };
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost && period.Fper_codigo < 1) {
        // A plain INSERT: the key refuses a code that a concurrent insert took meanwhile, and
        // the next one is tried, so no period is ever overwritten by a new one.
        period.Fper_codigo = TNumbering::InsertWithNextNumber(
            Connection(), "CON_CREDOR_PERIODO_INATIVO", "PER_CODIGO", [&](int ACode) {
                store(
                    "INSERT INTO CON_CREDOR_PERIODO_INATIVO (PER_CODIGO, PER_CRE_CODIGO,"
                    " PER_DATAINICIAL, PER_DATAFINAL, PER_MOTIVO) VALUES (?, ?, ?, ?, ?)",
                    ACode);
            });
    } else {
        store(
            "UPDATE OR INSERT INTO CON_CREDOR_PERIODO_INATIVO (PER_CODIGO, PER_CRE_CODIGO,"
            " PER_DATAINICIAL, PER_DATAFINAL, PER_MOTIVO) VALUES (?, ?, ?, ?, ?)"
            " MATCHING (PER_CODIGO)",
            period.Fper_codigo);
    }
    period.Fper_motivo = reason;
    return period;
}

bool TConCredorPeriodoInativoDAO::DeleteRecordById(int Aid) {
    return Connection().ExecuteSql(
               "DELETE FROM CON_CREDOR_PERIODO_INATIVO WHERE PER_CODIGO = ?", {Aid}) > 0;
}

bool TConCredorPeriodoInativoDAO::VerificaPeriodoInatividadeCredor(int ACredCodigo,
                                                                   const std::string& ADataLanc) {
    const TFieldValue date = ConCredorPeriodoInativoDAODetail::DateValue(ADataLanc);
    auto dataSet = Connection().GetDataSet(
        "SELECT PER_DATAINICIAL, PER_DATAFINAL, PER_MOTIVO FROM CON_CREDOR_PERIODO_INATIVO"
        " WHERE PER_CRE_CODIGO = :CRE_CODIGO AND PER_DATAINICIAL <= :DATA"
        " AND (PER_DATAFINAL IS NULL OR PER_DATAFINAL >= :DATA)",
        false);
    dataSet->addParameter("CRE_CODIGO", ACredCodigo).addParameter("DATA", date).open();
    return dataSet->DataSet().IsEmpty();
}

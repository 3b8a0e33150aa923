/*
 * Reads, upserts and deletes the yearly PCASP adjustments of the account types. Both reads share
 * one query specification, which limits the rows to the request's exercise and names each account
 * from the chart. The writes send their SQL straight to the connection, and the deletes answer
 * whether a row went.
 */
#include "domain/registers/Con_tipo_conta_extra_ajustesDAO.hpp"

#include <stdexcept>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Ascii.hpp"

namespace ConTipoContaExtraAjustesDAODetail {

// The chart year an adjustment's account is named from: its own exercise after 2014 when that
// exercise converged to the PCASP or the chart row is Mato Grosso's, else the common chart 9999.
// The chart holds each account once per state version: only the installation's rows name it, so
// each adjustment is one row.
const TLookupSpec kAjustes{
    .Member = kConTipoContaExtraAjustessMember,
    .Shape = TLookupShape::Derived,
    .DetailGuard = true,
    .CountKey = "TCE_CODIGO",
    .Build = [](const TLookupContext& C) {
        // The chart conditions sit in the LEFT JOIN, so an adjustment whose account the chart
        // lacks still comes back, with a null ESPECIFICACAO; in the WHERE they would drop it. A
        // CONVERGENCIA_PCASP of 0 counts as converged: 2016 with 0 reads chart 2016, while 2014
        // reads 9999. An exercise with no CON_EXERCICIO row also falls to 9999, except for MT
        // rows.
        return TLookupSql{
            .Source =
                " SELECT S.TCE_CODIGO, S.EXE_ANO, S.PCASP_CODIGO, S.ID, P.ESPECIFICACAO"
                " FROM CON_TIPO_CONTA_EXTRA_AJUSTES S"
                " LEFT JOIN PLANOS_CONTAS_PCASP P ON S.PCASP_CODIGO = P.ETCE_CODIGO"
                " AND P.VERSAO_ESTADO = :VERSAO_ESTADO AND P.EQUIVALENCIA = 'N' AND P.TIPO <> 'S'"
                " AND P.EXE_ANO = IIF(S.EXE_ANO > 2014 AND ((SELECT FIRST 1 E.CONVERGENCIA_PCASP"
                " FROM CON_EXERCICIO E WHERE E.EXE_ANO = S.EXE_ANO)"
                " = 0 OR P.VERSAO_ESTADO = 'MT'), S.EXE_ANO, 9999)"
                " WHERE S.EXE_ANO <= :EXE_ANO ORDER BY S.EXE_ANO DESC",
            .Values = {{"VERSAO_ESTADO", TFieldValue(C.VersaoEstado)},
                       {"EXE_ANO", C.Dados.exercicio}}};
    }};

}  // namespace ConTipoContaExtraAjustesDAODetail

TLookupResult<TConTipoContaExtraAjustes> TConTipoContaExtraAjustesDAO::getConTipoContaExtraAjuste(
    TRequestRef Req) {
    return ReadLookup<TConTipoContaExtraAjustes>(ConTipoContaExtraAjustesDAODetail::kAjustes,
                                                 Connection(), Req);
}

// Uses the same specification as the other overload, so AFilter does not lift the exercise limit.
TLookupResult<TConTipoContaExtraAjustes> TConTipoContaExtraAjustesDAO::getConTipoContaExtraAjuste(
    TRequestRef Req, const TQueryDict& AFilter) {
    return ReadLookup<TConTipoContaExtraAjustes>(ConTipoContaExtraAjustesDAODetail::kAjustes,
                                                 Connection(), Req, AFilter);
}

TConTipoContaExtraAjustes& TConTipoContaExtraAjustesDAO::AppendEditRecord(
    TConTipoContaExtraAjustes& AConTipoExtraAjustes, TTipoAcaoGravar) {
    const std::string& code = AConTipoExtraAjustes.Fpcasp_codigo;
    // MATCHING makes type and exercise the key: saving type 12 for 2020 twice leaves one row with
    // the second account. RETURNING hands back the row's ID without another query.
    auto stored = Connection().GetDataSet(
        "UPDATE OR INSERT INTO CON_TIPO_CONTA_EXTRA_AJUSTES (TCE_CODIGO, EXE_ANO, PCASP_CODIGO)"
        " VALUES (:TCE_CODIGO, :EXE_ANO, :PCASP_CODIGO) MATCHING (TCE_CODIGO, EXE_ANO)"
        " RETURNING TCE_CODIGO, EXE_ANO, ID",
        false);
    // A code of blanks only is stored as null; any other is stored as given, untrimmed.
    stored->addParameter("TCE_CODIGO", TCreditorValues::NoneAtZero(AConTipoExtraAjustes.Ftce_codigo))
        .addParameter("EXE_ANO", TCreditorValues::NoneAtZero(AConTipoExtraAjustes.Fexe_ano))
        .addParameter("PCASP_CODIGO",
                      TAscii::Trim(code).empty() ? TFieldValue() : TFieldValue(code))
        .open();
    TClientDataSet& row = stored->DataSet();
    if (!row.IsEmpty()) {
        row.First();
        // A null column becomes kNullInt, the model's own mark for no value.
        const auto integer = [&](const char* AColumn) {
            const TFieldValue value = row.ValueByName(AColumn);
            return value.IsNull() ? kNullInt : static_cast<int>(value.AsInteger());
        };
        AConTipoExtraAjustes.Ftce_codigo = integer("TCE_CODIGO");
        AConTipoExtraAjustes.Fexe_ano = integer("EXE_ANO");
        AConTipoExtraAjustes.Fid = integer("ID");
    }
    return AConTipoExtraAjustes;
}

bool TConTipoContaExtraAjustesDAO::DeleteRecordById(int Aid) {
    return Connection().ExecuteSql("DELETE FROM CON_TIPO_CONTA_EXTRA_AJUSTES WHERE ID = ?",
                                   {Aid}) > 0;
}

bool TConTipoContaExtraAjustesDAO::DeleteRecordByTce(int Atcecodigo) {
    return Connection().ExecuteSql(
               "DELETE FROM CON_TIPO_CONTA_EXTRA_AJUSTES WHERE TCE_CODIGO = ?",
               {Atcecodigo}) > 0;
}

// The limit is inclusive and mirrors the one in kAjustes: with 2020, the rows of 2018 and 2020 go
// and 2021 stays. A save that replaces adjustments has to call this before storing the new ones,
// or they would be deleted too.
bool TConTipoContaExtraAjustesDAO::DeleteRecordByTceUpTo(int Atcecodigo, int AExeAno) {
    return Connection().ExecuteSql(
               "DELETE FROM CON_TIPO_CONTA_EXTRA_AJUSTES WHERE TCE_CODIGO = ? AND EXE_ANO <= ?",
               {Atcecodigo, AExeAno}) > 0;
}

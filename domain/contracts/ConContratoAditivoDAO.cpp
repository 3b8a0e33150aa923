/*
 * Reads, writes, deletes and numbers the amendments of contracts on a connection the caller
 * supplies. Both reads start from the same SELECT, which computes the nature's name and the
 * editing lock in SQL instead of storing them. A save converts the dates, settles the number,
 * writes the row and copies the stored key and number back into the caller's record. Numbering
 * depends on a setting of the entity, taken from the request's context. Nothing here commits, so a
 * delete followed by saves is atomic only inside the caller's transaction.
 */
#include "domain/contracts/ConContratoAditivoDAO.hpp"

#include <stdexcept>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "domain/registries/LookupPattern.hpp"
#include "framework/Ascii.hpp"
#include "framework/Numbering.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConContratoAditivoDAODetail {

// Fixed texts of the natures table only: none holds an apostrophe.
std::string NomeNaturezaSql(const std::string& AColumn) {
    // Builds one CASE over the column: "V+" adds WHEN 'V+' THEN CAST('Por Valor (Acréscimo)' AS
    // VARCHAR(60)). The casts give every branch the same type. A NULL or unlisted code falls to
    // the ELSE and yields an empty name, so a new nature must be added here to show one.
    static const std::pair<const char*, const char*> kNaturezas[] = {
        {"V+", "Por Valor (Acréscimo)"},
        {"P+", "Por Prazo (Acréscimo)"},
        {"X+", "Por Valor e Prazo (Acréscimo)"},
        {"OC", "Alterações de Outras Cláusulas"},
        {"V-", "Por Valor (Supressão)"},
        {"X-", "Por Prazo e Valor (Supressão)"},
        {"E-", "Termo de Rescisão Contratual"},
        {"TE", "Termo de Encerramento"}};
    std::string sql = "CASE " + AColumn;
    for (const auto& [code, name] : kNaturezas)
        sql += std::string(" WHEN '") + code + "' THEN CAST('" + name + "' AS VARCHAR(60))";
    return sql + " ELSE CAST('' AS VARCHAR(60)) END";
}

// An amendment is used when a commitment, or a restos commitment, of its contract names its
// number and exercise.
const std::string& BloquearEdicaoSql() {
    // Relies on the alias CCA of the surrounding SELECT. SQL equality is not true for NULL, so an
    // amendment without a number or exercise is never reported as used.
    static const std::string sql =
        "(EXISTS (SELECT 1 FROM CON_EMPENHO E WHERE E.ID_CONTRATO = CCA.ID_CONTRATO"
        " AND E.COD_CONT_ADITIVO = CCA.NUM_ADITIVO AND E.ANO_CONT_ADITIVO = CCA.EXE_ADITIVO)"
        " OR EXISTS (SELECT 1 FROM CON_EMPENHO_RESTOS R WHERE R.ID_CONTRATO = CCA.ID_CONTRATO"
        " AND R.COD_CONT_ADITIVO = CCA.NUM_ADITIVO AND R.ANO_CONT_ADITIVO = CCA.EXE_ADITIVO))";
    return sql;
}

// The amendments with the nature's name and whether a commitment names them.
const std::string& SelectSql() {
    // Ends right after the FROM clause so that callers can append their own WHERE and ORDER BY.
    // The aliases NOME_NATUREZA and BLOQUEAR_EDICAO must keep matching the names in the model
    // table.
    static const std::string kSelect =
        "SELECT CCA.CONT_NUMERO, CCA.EXE_CONTRATO, CCA.CONT_TIPO, CCA.NUM_ADITIVO,"
        " CCA.EXE_ADITIVO, CCA.DATA_ADITIVO, CCA.DATA_VENCIMENTO, CCA.VALOR, CCA.TEXTO_TERMO,"
        " CCA.NMARQUIVO, CCA.NATUREZA, CCA.ID_CONTRATO, CCA.ID, CCA.ID_REMESSA, CCA.WS_PROTOCOLO,"
        " CCA.CDADITIVO_LICIT, CCA.NR_ADITIVO_LICITACAO, " +
        NomeNaturezaSql("CCA.NATUREZA") + " AS NOME_NATUREZA, " + BloquearEdicaoSql() +
        " AS BLOQUEAR_EDICAO FROM CON_CONTRATO_ADITIVO CCA";
    return kSelect;
}

}  // namespace ConContratoAditivoDAODetail

std::shared_ptr<TConContratoAditivoArrayList> TConContratoAditivoDAO::getConContratoAditivo(
    TRequestRef Req) {
    return TRegisterListRead::Read<TConContratoAditivo>(
        Req, FConnection, ConContratoAditivoDAODetail::SelectSql(),
        kTConContratoAditivoArrayListMember, TRegisterListRead::TListPaging::UnpagedOnDetail);
}

// ID comes last in the ordering so that amendments sharing exercise and number still come back in
// a stable order.
std::shared_ptr<TConContratoAditivoArrayList> TConContratoAditivoDAO::DoContrato(int AIdContrato) {
    return ReadStatement<TConContratoAditivo>(
        kTConContratoAditivoArrayListMember, FConnection,
        ConContratoAditivoDAODetail::SelectSql() +
            " WHERE CCA.ID_CONTRATO = :ID ORDER BY CCA.EXE_ADITIVO, CCA.NUM_ADITIVO, CCA.ID",
        {{"ID", AIdContrato}});
}

TConContratoAditivo& TConContratoAditivoDAO::AppendEditRecord(
    TConContratoAditivo& AConContratoAditivo, TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req) {
    using namespace TCreditorValues;
    TConContratoAditivo& m = AConContratoAditivo;
    // Dates first: an unreadable one fails before anything is numbered or written.
    const TFieldValue dataAditivo = PtBrDate(m.Fdata_aditivo);
    const TFieldValue dataVencimento = PtBrDate(m.Fdata_vencimento);
    // A number of 1 or more is kept as sent, and an action other than tpPost never draws a new
    // one.
    int numero = m.Fnum_aditivo;
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost && numero < 1) {
        // The contract's greatest number plus one, taken under the contract amendments' hold so
        // two saves never compute the same number. The scope holds integers of ours only.
        std::string scope = "ID_CONTRATO = " + std::to_string(m.Fid_contrato);
        // For contract 7 and exercise 2024 the scope becomes "ID_CONTRATO = 7 AND EXE_ADITIVO =
        // 2024", or just the contract part when the setting is 0. A missing exercise needs IS
        // NULL, because "= NULL" would select no rows.
        if (UsarSequencialAditivoTela(ContextOf(Req).entidade) != 0)
            scope += m.Fexe_aditivo == kNullInt
                         ? " AND EXE_ADITIVO IS NULL"
                         : " AND EXE_ADITIVO = " + std::to_string(m.Fexe_aditivo);
        numero = TNumbering::NextHeldNumber(FConnection, "CON_CONTRATO_ADITIVO",
                                            "CON_CONTRATO_ADITIVO", "NUM_ADITIVO", scope);
    }
    // MATCHING treats two NULLs as equal, so an amendment without a date finds its earlier undated
    // row. The ID plays no part in the match: two amendments of a contract with the same number,
    // exercise and date end as one row holding the later values.
    auto stored = FConnection.GetDataSet(
        "UPDATE OR INSERT INTO CON_CONTRATO_ADITIVO (CONT_NUMERO, EXE_CONTRATO, CONT_TIPO,"
        " NUM_ADITIVO, EXE_ADITIVO, DATA_ADITIVO, DATA_VENCIMENTO, VALOR, TEXTO_TERMO, NMARQUIVO,"
        " NATUREZA, ID_CONTRATO, ID_REMESSA, WS_PROTOCOLO, NR_ADITIVO_LICITACAO, CDADITIVO_LICIT)"
        " VALUES (:CONT_NUMERO, :EXE_CONTRATO, :CONT_TIPO, :NUM_ADITIVO, :EXE_ADITIVO,"
        " :DATA_ADITIVO, :DATA_VENCIMENTO, :VALOR, :TEXTO_TERMO, :NMARQUIVO, :NATUREZA,"
        " :ID_CONTRATO, :ID_REMESSA, :WS_PROTOCOLO, :NR_ADITIVO_LICITACAO, :CDADITIVO_LICIT)"
        " MATCHING (ID_CONTRATO, NUM_ADITIVO, EXE_ADITIVO, DATA_ADITIVO)"
        " RETURNING ID, NUM_ADITIVO",
        false);
    stored->addParameter("CONT_NUMERO", Text(m.Fcont_numero))
        .addParameter("EXE_CONTRATO", Positive(m.Fexe_contrato))
        .addParameter("CONT_TIPO", Positive(m.Fcont_tipo))
        .addParameter("NUM_ADITIVO", TFieldValue::IntegerOrNull(numero))
        .addParameter("EXE_ADITIVO", Positive(m.Fexe_aditivo))
        .addParameter("DATA_ADITIVO", dataAditivo)
        .addParameter("DATA_VENCIMENTO", dataVencimento)
        .addParameter("VALOR", m.Fvalor)
        .addParameter("TEXTO_TERMO", Text(m.Ftexto_termo))
        .addParameter("NMARQUIVO", Text(m.Fnmarquivo))
        .addParameter("NATUREZA", Text(m.Fnatureza))
        .addParameter("ID_CONTRATO", Positive(m.Fid_contrato))
        .addParameter("ID_REMESSA", Positive(m.Fid_remessa))
        .addParameter("WS_PROTOCOLO", Text(m.Fws_protocolo))
        .addParameter("NR_ADITIVO_LICITACAO", Text(m.Fnr_aditivo_licitacao))
        .addParameter("CDADITIVO_LICIT", Positive(m.Fcdaditivo_licit))
        .open();
    TClientDataSet& row = stored->DataSet();
    if (!row.IsEmpty()) {
        row.First();
        // The ID comes from the row written, replacing the one the record arrived with; after a
        // delete and a new insert the two can differ.
        m.Fid = static_cast<int>(row.ValueByName("ID").AsInteger());
        const TFieldValue number = row.ValueByName("NUM_ADITIVO");
        m.Fnum_aditivo = number.IsNull() ? kNullInt : static_cast<int>(number.AsInteger());
    }
    return m;
}

bool TConContratoAditivoDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM CON_CONTRATO_ADITIVO WHERE ID = ?", {Aid}) > 0;
}

// False means the contract had no amendments, which is not a failure; the contract's save ignores
// the result.
bool TConContratoAditivoDAO::DeleteRecordByContrato(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM CON_CONTRATO_ADITIVO WHERE ID_CONTRATO = ?",
                                  {Aid}) > 0;
}

int TConContratoAditivoDAO::UsarSequencialAditivoTela(int AEntidade) {
    // An entity may have several settings rows; ordering by ID makes the lowest one decide every
    // time.
    auto rows = FConnection.GetDataSet(
        "SELECT FIRST 1 USAR_SEQUENCIAL_ADITIVO_TELA FROM CON_CONFIGURACOES"
        " WHERE ENT_CODIGO = :ENT_CODIGO ORDER BY ID",
        false);
    rows->addParameter("ENT_CODIGO", AEntidade).open();
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        return 0;
    row.First();
    return static_cast<int>(row.ValueByName("USAR_SEQUENCIAL_ADITIVO_TELA").AsInteger());
}

std::string TConContratoAditivoDAO::getNumAditivo(TRequestRef Req) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    const int setting = UsarSequencialAditivoTela(dados.entidade);
    // Stays empty when there is no view or no "id" in the query, and the check below refuses both
    // in the same way.
    std::string text;
    if (Req.View() != nullptr) {
        const auto& query = Req.View()->QueryValues();
        if (const auto it = query.find("id"); it != query.end())
            text = TAscii::Trim(it->second);
    }
    const auto id = TStrictNumber::ToInt64(text);
    // The range check keeps the cast to int below from changing the key: 2147483648 is refused
    // instead of wrapping to another number.
    if (text.empty() || !id || *id < -2147483648LL || *id > 2147483647LL)
        throw TIdContratoObrigatorio();
    auto rows = FConnection.GetDataSet(
        std::string("SELECT COALESCE(MAX(NUM_ADITIVO), 0) AS NUM_ADITIVO FROM CON_CONTRATO_ADITIVO"
                    " WHERE ID_CONTRATO = :ID_CONTRATO") +
            (setting == 0 ? " AND EXE_ADITIVO = :EXERCICIO" : ""),
        false);
    rows->addParameter("ID_CONTRATO", static_cast<int>(*id));
    // The parameter is bound under the same condition that puts :EXERCICIO in the statement; the
    // two must change together.
    if (setting == 0)
        rows->addParameter("EXERCICIO", dados.exercicio);
    rows->open();
    TClientDataSet& row = rows->DataSet();
    int64_t greatest = 0;
    if (!row.IsEmpty()) {
        row.First();
        greatest = row.ValueByName("NUM_ADITIVO").AsInteger();
    }
    // A proposal only: nothing is reserved, so a save may still take another number. A greatest
    // number of 4 in exercise 2024 gives "5/2024", and a contract without amendments gives
    // "1/2024".
    return std::to_string(greatest + 1) + "/" + std::to_string(dados.exercicio);
}

#include "domain/reinf/ReinfR1070DAO.hpp"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "domain/reinf/ReinfBoundValues.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/ModelList.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ReinfR1070DAODetail {

namespace values = TReinfBoundValues;

constexpr int kNotSent = 1101;

// The descriptions as VARCHAR: literals of different lengths would otherwise come back as CHAR
// padded to the longest.
constexpr const char* kKindDesc =
    "IIF(EVT.PRC_TPPROC = 1, CAST('1 - Administrativo' AS VARCHAR(30)),"
    " CAST('2 - Judicial' AS VARCHAR(30))) PRC_TPPROC_DESC";
constexpr const char* kAuthorshipDesc =
    "IIF(EVT.PRC_INDAUTORIA = 1, CAST('1 - Próprio contribuinte' AS VARCHAR(30)),"
    " CAST('2 - Terceiro' AS VARCHAR(30))) PRC_INDAUTORIA_DESC";

const std::string& ListRows() {
    static const std::string sql =
        std::string(
            "SELECT EVT.ID, EVT.REINF_ID, EVT.ENT_CODIGO, EVT.STATUS, EVT.CAD_USUARIO_ID,"
            " EVT.CAD_DATA, EVT.MOD_USUARIO_ID, EVT.MOD_DATA, EVT.EVE_TPAMB, EVT.EVE_PROCEMI,"
            " EVT.EVE_VERPROC, EVT.EMP_TPINSC, EVT.EMP_NRINSC, EVT.PRC_TPPROC, EVT.PRC_NRPROC,"
            " EVT.PER_INIVALID, EVT.PER_FIMVALID, EVT.PRC_INDAUTORIA, EVT.JUD_UFVARA,"
            " EVT.JUD_CODMUNIC, EVT.NVA_INIVALID, EVT.NVA_FIMVALID, EVT.JUD_IDVARA,"
            " EVT.PRC_OBSERVACAO, EVT.CRE_CODIGO, EVT.WS_PROTOCOLO, EVT.WS_RECIBO,"
            " EVT.WS_EVENTO_ID, EVT.WS_DATA_RECEPCAO, EVT.REINF_R1070_ID, ") +
        kKindDesc + ", " + kAuthorshipDesc +
        ", S.LDESCRICAO AS CIDADE, C.CRE_NOME"
        " FROM REINF_R1070 EVT"
        " LEFT JOIN CON_CREDOR C ON (EVT.CRE_CODIGO = C.CRE_CODIGO)"
        " LEFT JOIN SRV_CIDADES S ON (EVT.JUD_CODMUNIC = S.ID)"
        " WHERE EVT.ENT_CODIGO = :R1070_ENT";
    return sql;
}

// The validity window of a process: from the first day of its first month to the last day of
// its last month. The new validity stands in by its month where no month is stored (its
// columns are dates), then August 2022 and December 2099.
constexpr const char* kValidity =
    " AND CAST(COALESCE(EVT.PER_INIVALID, COALESCE(SUBSTRING(CAST(EVT.NVA_INIVALID AS VARCHAR(10))"
    " FROM 1 FOR 7), '2022-08')) || '-01' AS DATE) <= :R1070_DATA"
    " AND DATEADD(1 MONTH TO CAST(COALESCE(EVT.PER_FIMVALID,"
    " COALESCE(SUBSTRING(CAST(EVT.NVA_FIMVALID AS VARCHAR(10)) FROM 1 FOR 7), '2099-12'))"
    " || '-01' AS DATE)) > :R1070_DATA";

// The flag of the tax "tipoImposto" names; none for any other number.
const char* TaxColumn(int ATipoImposto) {
    static const char* const columns[] = {"PIS",  "COFINS", "CSLL",   "IRPJ",
                                          "INSS", "CPRB",   "GILRAT", "SENAR"};
    return ATipoImposto >= 0 && ATipoImposto < 8 ? columns[ATipoImposto] : nullptr;
}

// The query parameter AName (spelled exactly, else with any letter case) as an integer, 0 for
// a text that is no integer; raises AMessage when it is absent.
int RequiredInt(const TQueryDict* AQuery, const std::string& AName, const std::string& AMessage,
                bool ARequired = true) {
    if (AQuery != nullptr) {
        auto found = AQuery->find(AName);
        if (found == AQuery->end()) {
            const std::string lower = TAscii::Lower(AName);
            for (auto it = AQuery->begin(); it != AQuery->end(); ++it)
                if (TAscii::Lower(it->first) == lower) {
                    found = it;
                    break;
                }
        }
        if (found != AQuery->end())
            return TStrictNumber::ToIntDef(found->second, 0);
    }
    if (ARequired)
        throw std::invalid_argument(AMessage);
    return 0;
}

const TQueryDict* QueryOf(TRequestRef Req) {
    return Req.View() != nullptr ? &Req.View()->QueryValues() : nullptr;
}

bool Deleted(IConnection& AConnection, const std::string& ASql, int AValue) {
    return AConnection.ExecuteSql(ASql, {TFieldValue(AValue)}) > 0;
}

// The service invoices (of liquidations and of restos liquidations) whose process rows carry
// the process number :NRPROC.
constexpr const char* kInvoicesOfProcess =
    "SELECT NF.ENT_CODIGO, NF.EXE_ANO, NF.EMP_N_EMPENHO, NF.LIQ_NUMERO, NF.NOT_SERIE,"
    " NF.NOT_NUMERO FROM CON_NOTA_FISCAL_SERVICO NF"
    " JOIN CON_NOTA_FISCAL_SERV_PROC_PR PR ON (NF.ID = PR.ID_SERVICO_NF)"
    " WHERE PR.PRC_NRPROC = :NRPROC"
    " UNION ALL "
    "SELECT NF.ENT_CODIGO, NF.EXE_ANO, NF.EMP_N_EMPENHO, NF.LIQ_NUMERO, NF.NOT_SERIE,"
    " NF.NOT_NUMERO FROM CON_NOTA_FISCAL_SERVICO NF"
    " JOIN CON_NOTA_FISCAL_SERV_PROC_AD AD ON (NF.ID = AD.ID_SERVICO_NF)"
    " WHERE AD.PRC_NRPROC = :NRPROC"
    " UNION ALL "
    "SELECT NF.ENT_CODIGO, NF.EXE_ANO, NF.EMP_N_EMPENHO, NF.LIQ_NUMERO, NF.NOT_SERIE,"
    " NF.NOT_NUMERO FROM CON_NOTA_FISCAL_RESTOS_SERVICO NF"
    " JOIN CON_NOTA_RESTOS_SERV_PROC_AD AD ON (NF.ID = AD.ID_SERVICO_NF)"
    " WHERE AD.PRC_NRPROC = :NRPROC"
    " UNION ALL "
    "SELECT NF.ENT_CODIGO, NF.EXE_ANO, NF.EMP_N_EMPENHO, NF.LIQ_NUMERO, NF.NOT_SERIE,"
    " NF.NOT_NUMERO FROM CON_NOTA_FISCAL_RESTOS_SERVICO NF"
    " JOIN CON_NOTA_RESTOS_SERV_PROC_PR AD ON (NF.ID = AD.ID_SERVICO_NF)"
    " WHERE AD.PRC_NRPROC = :NRPROC";

// The request's entity, whose processes the list and the lookup read.
int EntityOf(TRequestRef Req) {
    TKvDadosCompetencia dados = ContextOf(Req);
    return dados.entidade;
}

}  // namespace ReinfR1070DAODetail

std::shared_ptr<TReinfR1070ArrayList> TreinfR1070DAO::getReinfR1070(TRequestRef Req) {
    using namespace ReinfR1070DAODetail;
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("R1070_ENT", TFieldValue(EntityOf(Req)));
    return TLibFunctionsDatabase::OpenModelList<TReinfR1070>(Req, FConnection, ListRows(),
                                                             kReinfR1070ArrayMember, QueryOf(Req),
                                                             std::move(scope), " ORDER BY ID");
}

std::shared_ptr<TReinfR1070ArrayList> TreinfR1070DAO::getProcessosReinf(TRequestRef Req) {
    using namespace ReinfR1070DAODetail;
    const TQueryDict* query = QueryOf(Req);
    const int ano = RequiredInt(query, "Anoemissao", "O QueryParams Anoemissao é obrigatório");
    const int mes = RequiredInt(query, "MesEmissao", "O QueryParams MesEmissao é obrigatório");
    const int dia = RequiredInt(query, "DiaEmissao", "O QueryParams DiaEmissao é obrigatório");
    const int credor = RequiredInt(query, "crecodigo", {}, false);
    const int imposto =
        RequiredInt(query, "tipoImposto", "O QueryParams tipoImposto é obrigatório");
    if (mes < 1 || mes > 12)
        throw std::invalid_argument("O valor informado para o QueryParams MesEmissao é inválido");
    if (dia < 1 || dia > 31)
        throw std::invalid_argument("O valor informado para o QueryParams DiaEmissao é inválido");
    // A day the month lacks (31 February) or year 0 is no date: today's stands in.
    const TDateTime reference =
        TDateTime::TryEncode(ano, mes, dia).value_or(TDateTime::Today().DateOnly());

    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("R1070_DATA", reference);
    scope.Set("R1070_ENT", TFieldValue(EntityOf(Req)));
    std::string sql = std::string(
                          "SELECT EVT.ID, EVT.PRC_TPPROC, EVT.PRC_NRPROC, EVT.PRC_INDAUTORIA,"
                          " EVT.PRC_OBSERVACAO, EVT.JUD_UFVARA, EVT.JUD_CODMUNIC, EVT.JUD_IDVARA,"
                          " EVT.CRE_CODIGO, EVTS.INF_CODSUSP, ") +
                      kKindDesc + ", " + kAuthorshipDesc +
                      ", S.LDESCRICAO AS CIDADE"
                      " FROM REINF_R1070 EVT"
                      " JOIN REINF_R1070_SUSP EVTS ON (EVT.ID = EVTS.REINF_R1070_ID)"
                      " LEFT JOIN SRV_CIDADES S ON (EVT.JUD_CODMUNIC = S.ID)"
                      " WHERE EVT.ENT_CODIGO = :R1070_ENT AND EVTS.INF_INDSUSP <> '92'";
    if (credor > 0) {
        sql += " AND EVT.CRE_CODIGO = :R1070_CRE";
        scope.Set("R1070_CRE", credor);
    }
    if (const char* tax = TaxColumn(imposto))
        sql += std::string(" AND COALESCE(EVTS.") + tax + ", 0) = 1";
    sql += kValidity;
    return TLibFunctionsDatabase::OpenModelList<TReinfR1070>(
        Req, FConnection, sql, kReinfR1070ArrayMember, query, std::move(scope),
        " ORDER BY ID, INF_CODSUSP");
}

int TreinfR1070DAO::RowFor(const TReinfR1070& AReinfR1070, TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace ReinfR1070DAODetail;
    const TReinfR1070& m = AReinfR1070;
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut)
        return values::IntOf(values::Positive(m.Fid));
    auto found = FConnection.GetDataSet(
        "SELECT FIRST 1 ID FROM REINF_R1070 WHERE EMP_NRINSC IS NOT DISTINCT FROM :EMP"
        " AND PRC_TPPROC IS NOT DISTINCT FROM :TP AND PRC_NRPROC IS NOT DISTINCT FROM :NR"
        " ORDER BY ID",
        false);
    found->addParameter("EMP", values::Text(m.Femp_nrinsc))
        .addParameter("TP", values::Positive(m.Fprc_tpproc))
        .addParameter("NR", values::Text(m.Fprc_nrproc))
        .open();
    TClientDataSet& row = found->DataSet();
    row.First();
    return row.Eof() ? 0 : values::IntOf(row.ValueByName("ID"));
}

bool TreinfR1070DAO::IsOfEntity(int Aid, int AEntity) {
    auto row = FConnection.GetDataSet(
        "SELECT FIRST 1 ID FROM REINF_R1070 WHERE ID = :ID AND ENT_CODIGO = :ENT", false);
    row->addParameter("ID", TFieldValue(Aid)).addParameter("ENT", TFieldValue(AEntity));
    return !row->open().DataSet().IsEmpty();
}

bool TreinfR1070DAO::Exists(int Aid) {
    auto row = FConnection.GetDataSet("SELECT FIRST 1 ID FROM REINF_R1070 WHERE ID = :ID", false);
    row->addParameter("ID", TFieldValue(Aid));
    return !row->open().DataSet().IsEmpty();
}

TReinfR1070& TreinfR1070DAO::AppendEditRecord(TReinfR1070& AReinfR1070,
                                              TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req) {
    using namespace ReinfR1070DAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    TReinfR1070& m = AReinfR1070;
    const bool put = ATipoAcaoGravar == TTipoAcaoGravar::tpPut;
    // The dates are read first: a text that is no date writes nothing.
    const TFieldValue nvaInicio = values::Date(m.Fnva_inivalid);
    const TFieldValue nvaFim = values::Date(m.Fnva_fimvalid);
    const TFieldValue recepcao = values::Date(m.Fws_data_recepcao);
    const std::vector<std::pair<std::string, TFieldValue>> columns{
        {"REINF_ID", values::Text(m.Freinf_id)},
        {"ENT_CODIGO", values::Positive(m.Fent_codigo)},
        {"STATUS", put ? values::Positive(m.Fstatus) : TFieldValue(kNotSent)},
        {"MOD_USUARIO_ID", values::Integer(dados.idusuario)},
        {"EVE_TPAMB", values::Positive(m.Feve_tpamb)},
        {"EVE_PROCEMI", values::Positive(m.Feve_procemi)},
        {"EVE_VERPROC", values::Text(m.Feve_verproc)},
        {"EMP_TPINSC", values::Positive(m.Femp_tpinsc)},
        {"EMP_NRINSC", values::Text(m.Femp_nrinsc)},
        {"PRC_TPPROC", values::Positive(m.Fprc_tpproc)},
        {"PRC_NRPROC", values::Text(m.Fprc_nrproc)},
        {"PER_INIVALID", values::Text(m.Fper_inivalid)},
        {"PER_FIMVALID", values::Text(m.Fper_fimvalid)},
        {"PRC_INDAUTORIA", values::Positive(m.Fprc_indautoria)},
        {"JUD_UFVARA", values::Text(m.Fjud_ufvara)},
        {"JUD_CODMUNIC", values::Positive(m.Fjud_codmunic)},
        {"NVA_INIVALID", nvaInicio},
        {"NVA_FIMVALID", nvaFim},
        {"JUD_IDVARA", values::Text(m.Fjud_idvara)},
        {"PRC_OBSERVACAO", values::Text(m.Fprc_observacao)},
        {"CRE_CODIGO", values::Positive(m.Fcre_codigo)},
        {"WS_PROTOCOLO", values::Text(m.Fws_protocolo)},
        {"WS_RECIBO", values::Text(m.Fws_recibo)},
        {"WS_EVENTO_ID", values::Positive(m.Fws_evento_id)},
        {"WS_DATA_RECEPCAO", recepcao},
        {"REINF_R1070_ID", values::Positive(m.Freinf_r1070_id)}};

    const int id = RowFor(m, ATipoAcaoGravar);
    const auto returned = [](IDataSet& AStored) {
        TClientDataSet& rows = AStored.DataSet();
        rows.First();
        return rows.Eof() ? 0 : values::IntOf(rows.ValueByName("ID"));
    };
    int stored = 0;
    if (id > 0) {
        // An update keeps the creation columns; a changed natural key that another process
        // holds is refused by the table's unique key.
        std::string sets;
        for (const auto& [column, value] : columns)
            sets += (sets.empty() ? "" : ", ") + column + " = :" + column;
        auto update = FConnection.GetDataSet("UPDATE REINF_R1070 SET " + sets +
                                                 ", MOD_DATA = CURRENT_TIMESTAMP"
                                                 " WHERE ID = :ID RETURNING ID",
                                             false);
        for (const auto& [column, value] : columns) update->addParameter(column, value);
        update->addParameter("ID", id).open();
        stored = returned(*update);
    }
    if (stored == 0) {
        std::string names = id > 0 ? "ID, " : "", markers = id > 0 ? ":ID, " : "";
        for (const auto& [column, value] : columns) {
            names += column + ", ";
            markers += ":" + column + ", ";
        }
        auto insert = FConnection.GetDataSet(
            "INSERT INTO REINF_R1070 (" + names + "CAD_USUARIO_ID, CAD_DATA, MOD_DATA) VALUES (" +
                markers + ":MOD_USUARIO_ID, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP) RETURNING ID",
            false);
        if (id > 0)
            insert->addParameter("ID", id);
        for (const auto& [column, value] : columns) insert->addParameter(column, value);
        insert->open();
        stored = returned(*insert);
    }
    m.Fid = stored;
    // The answer carries the status stored: an insert-or-update by key writes "not sent".
    if (!put)
        m.Fstatus = kNotSent;
    return m;
}

bool TreinfR1070DAO::DeleteRecordById(int Aid) {
    using namespace ReinfR1070DAODetail;
    return Deleted(FConnection, "DELETE FROM REINF_R1070 WHERE ID = ?", Aid);
}

TReturnError TreinfR1070DAO::VerificaExclusao(int Aid) {
    using namespace ReinfR1070DAODetail;
    TReturnError result = TReturnError::New();
    try {
        auto process = FConnection.GetDataSet("SELECT * FROM REINF_R1070 WHERE ID = :ID", false);
        process->addParameter("ID", Aid).open();
        TClientDataSet& row = process->DataSet();
        if (!row.IsEmpty()) {
            row.First();
            const std::string stored = values::TextOf(row.ValueByName("PRC_NRPROC"));
            const std::string number = TAscii::Trim(stored);
            const std::string sent = "O processo " + number +
                                     " já foi enviado para a EFD Reinf e não pode ser excluído.";
            if (!TAscii::Trim(values::TextOf(row.ValueByName("WS_RECIBO"))).empty())
                result.add(nullptr, "DELETE", sent);
            if (!TAscii::Trim(values::TextOf(row.ValueByName("WS_PROTOCOLO"))).empty())
                result.add(nullptr, "DELETE", sent);
            if (!number.empty()) {
                auto invoices = FConnection.GetDataSet(kInvoicesOfProcess, false);
                invoices->addParameter("NRPROC", number).open();
                TClientDataSet& invoice = invoices->DataSet();
                if (!invoice.IsEmpty()) {
                    invoice.First();
                    result.add(nullptr, "DELETE",
                               "O Processo Administrativo/Judicial não pode ser excluído. O "
                               "processo " +
                                   stored + " encontra-se vinculado na liquidação " +
                                   values::TextOf(invoice.ValueByName("LIQ_NUMERO")) +
                                   " do empenho " +
                                   values::TextOf(invoice.ValueByName("EMP_N_EMPENHO")));
                }
            }
        }
        result.status = result.errorCount() == 0;
    } catch (const std::exception& e) {
        result.status = false;
        result.add(nullptr, "undefined", e.what());
    }
    return result;
}

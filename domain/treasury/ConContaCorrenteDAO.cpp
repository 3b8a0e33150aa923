/*
 * Composes SQL over CON_CONTA_CORRENTE to list, save, close and delete bank accounts, and carries
 * a changed PCASP account into the books. The list methods share one path: AccountSelect or a
 * procedure call gives the source text, the method binds the named values, and OpenAccounts turns
 * the rows into a list. The book methods find their rows through the stored adjustment, so they
 * have to run before that adjustment takes the new PCASP account. Among them,
 * insere_Registros_contabilizar_conta has to precede removelivroscontabilizacao, because it looks
 * for the diary rows that the latter deletes.
 */
#include "domain/treasury/ConContaCorrenteDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/registers/PcaspAccountCheck.hpp"
#include "domain/treasury/TreasuryRequest.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/DateTime.hpp"
#include "framework/Filters.hpp"
#include "framework/ModelList.hpp"
#include "framework/Numbering.hpp"
#include "framework/Paginate.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConContaCorrenteDAODetail {

namespace db = TLibFunctionsDatabase;
using namespace TTreasuryRequest;

// The columns and joins of the account lists; AExtra adds the remittance columns.
std::string AccountSelect(bool ADistinct, bool AStoredTypes, bool ARemessa) {
    // The caller appends the WHERE and must bind :CC_EXE and :CC_VERSAO, which the joins use. The
    // adjustment of that exercise wins over the account's own PCASP code, but ESPECIFICACAO is
    // joined through the adjustment alone and stays null without one. For an adjustment of 2018, a
    // chart row of the bound state version must carry exercise 9999 and a row of another version
    // 2018; from 2019 on the chart's exercise is the adjustment's own. Without AStoredTypes each
    // of the two type columns falls back on the other.
    std::string sql = std::string(" SELECT ") + (ADistinct ? "DISTINCT " : "") +
                      "C.COC_CODIGO, C.COC_DESCRICAO, C.BAN_CODIGO, C.COC_CONTA, C.COC_SALDO, " +
                      (AStoredTypes ? "C.COC_TIPO, " : "coalesce(C.COC_TIPO ,C.COC_TIPOCONTA) COC_TIPO, ") +
                      "C.COC_INICIO_CONTROLE, C.ENT_CODIGO, C.PNL_CODREDUZIDO, C.AGE_CODIGO,"
                      " C.COC_PADRAO, C.COC_CONTROLA_SALDO, C.COC_DATA_ABERTURA,"
                      " C.PNL_CLASSIFICACAO, C.USUARIO, C.DATAMOD, C.COC_ASSINATURA1,"
                      " C.COC_CARGO1, C.COC_ASSINATURA2, C.COC_CARGO2, C.COC_DTENCERRAMENTO, " +
                      (AStoredTypes ? "C.COC_TIPOCONTA, "
                                    : "coalesce(C.COC_TIPOCONTA,C.COC_TIPO)  COC_TIPOCONTA, ") +
                      "C.COD_FONTE_RECURSO, COALESCE(A.AGE_AGENCIA,C.COC_AGENCIA) AS COC_AGENCIA,"
                      " A.AGE_NOME, B.FEBRABAN, B.BAN_NOME, C.TIPO_APLICACAO,"
                      " C.NATUREZA_RECURSO, C.CONTA_UNIDADEGESTORA, C.COD_CREDOR,"
                      " C.COC_MOTIVOENCERRAMENTO, C.ORIGEM_VERBA, C.PNL_CLASSIFICACAO_MT,"
                      " coalesce(aj.PCASP_CODIGO,c.PCASP_CODIGO)  PCASP_CODIGO, C.ARQ_REP_EXTRATO,"
                      " C.ARQ_REP_CONCILIACAO, C.ARQ_REP_COMPROVANTE, C.USUARIO_ENCERRAMENTO,"
                      " C.DATAMOD_ENCERRAMENTO, C.COC_CONTA_TCE, CR.CRE_NOME, P.ESPECIFICACAO,"
                      " U.USER_NAME AS USER_NAME_ENCERRAMENTO" +
                      (ARemessa ? ", C.GERAR_REMESSA, C.ID_REMESSA" : "") +
                      " FROM CON_CONTA_CORRENTE C"
                      " LEFT JOIN CON_BANCO B ON B.BAN_CODIGO = C.BAN_CODIGO"
                      " LEFT JOIN CON_CONTA_CORRENTE_AJUSTES aj ON aj.COC_CODIGO = C.COC_CODIGO"
                      " AND aj.ENT_CODIGO = C.ENT_CODIGO AND aj.EXE_ANO = :CC_EXE"
                      " LEFT JOIN CON_AGENCIA A ON A.AGE_CODIGO = C.AGE_CODIGO"
                      " LEFT JOIN CON_CREDOR CR ON C.COD_CREDOR = CR.CRE_CODIGO"
                      " LEFT JOIN CON_SYS_USERS U ON C.USUARIO_ENCERRAMENTO = U.USER_ID"
                      " LEFT JOIN PLANO_CONTASPCASP P ON aj.PCASP_CODIGO = P.ETCE_CODIGO"
                      " AND P.EXE_ANO = IIF(P.VERSAO_ESTADO = CAST(:CC_VERSAO AS VARCHAR(2))"
                      " AND aj.EXE_ANO < 2019, 9999, aj.EXE_ANO)";
    return sql;
}

// Rows of ASource as accounts (paged unless ADetail); nullptr when none.
std::shared_ptr<TConContaCorrentesList> OpenAccounts(IConnection& AConnection, TRequestRef Req,
                                                     const TQueryDict& AFilter,
                                                     const std::string& ASource,
                                                     db::TBoundValues& AValues, bool ADetail) {
    // The order clause names COC_CODIGO without an alias, so each ASource has to yield a column of
    // that name.
    return OpenList<TConContaCorrente>(AConnection, Req, AFilter, ASource, AValues, ADetail,
                                       kConContaCorrentesMember, " ORDER BY COC_CODIGO");
}

bool Blank(const std::string& AText) {
    // The number text stands for an empty field just as spaces do. "0" is not blank, which matters
    // because the cash account's type is "0".
    const std::string text = TAscii::Trim(AText);
    return text.empty() || text == "-987654321";
}

bool Changed(int ARows) {
    return ARows > 0;
}

}  // namespace ConContaCorrenteDAODetail

std::shared_ptr<TConContaCorrentesList> TConContaCorrenteDAO::getContaCorrente(TRequestRef Req,
                                                                               int AentCodigo) {
    return getContaCorrente(Req, RequestQuery(Req), AentCodigo);
}

std::shared_ptr<TConContaCorrentesList> TConContaCorrenteDAO::getContaCorrente(
    TRequestRef Req, const TQueryDict& AFilter, int AentCodigo) {
    using namespace ConContaCorrenteDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    const std::string path = PathOf(Req);
    // The three signs are tested independently, so one path can combine them, for example the cash
    // route with closed accounts and no paging.
    const bool caixa = PathHas(path, "contaCaixa");
    const bool encerrada = PathHas(path, "encerrarconta");
    const bool detail = PathHas(path, "/detalhe");
    db::TBoundValues values;
    // Bound once but used twice: by the adjustment join and by the source condition further down.
    values.Set("CC_EXE", dados.exercicio);
    values.Set("CC_VERSAO", TLibFunctions::getVersaoEstado());
    // Only the entity's accounts; the cash route adds the database's one cash account (row 0,
    // shared by every entity), whichever entity stored it.
    std::string sql = AccountSelect(true, false, true) +
                      (caixa ? " WHERE (COALESCE(C.COC_CODIGO,0) = 0 OR C.ENT_CODIGO = :CC_ENT)"
                             : " WHERE COALESCE(C.COC_CODIGO,0) > 0 AND C.ENT_CODIGO = :CC_ENT");
    values.Set("CC_ENT", AentCodigo > 0 ? AentCodigo : dados.entidade);
    // From here on conditions are appended with AND. They reach the cash row too because the cash
    // route's OR stands in parentheses; without these, AND would bind to the entity half alone and
    // row 0 would escape the filters.
    if (encerrada)
        sql += " AND C.coc_dtencerramento IS NOT NULL";
    const std::string fonte = KeyTextNoCase(AFilter, "fonteEmpenho");
    if (!fonte.empty()) {
        // A missing or unreadable breakdown counts as 0, so the search is then for breakdown 0 and
        // not for any breakdown.
        const auto desdobramento = TStrictNumber::ToInt64(KeyTextNoCase(AFilter, "desdobramento"));
        values.Set("CC_FONTE", fonte);
        values.Set("CC_DESD", desdobramento ? static_cast<int>(*desdobramento) : 0);
        // The key is the use followed by the source, so use 1 and source 500 are found by "1500".
        // EXISTS keeps one row per account even when several stored sources match, where a join
        // would repeat the account.
        sql += " AND EXISTS (SELECT 1 FROM CON_CONTA_CORRENTE_FONTE CF"
               " WHERE CF.COC_CODIGO = C.COC_CODIGO AND CF.ENT_CODIGO = C.ENT_CODIGO"
               " AND CF.EXE_ANO = :CC_EXE"
               " AND CF.FONTE_IDUSO || CF.FONTE_RECURSOS = CAST(:CC_FONTE AS VARCHAR(20))"
               " AND CF.DESDOBRAMENTO_FONTE = :CC_DESD)";
    }
    return OpenAccounts(FConnection, Req, AFilter, sql, values, detail);
}

std::shared_ptr<TConContaCorrentesList> TConContaCorrenteDAO::getContaCorrenteRelatorio(
    TRequestRef Req, int AentCodigo) {
    return getContaCorrenteRelatorio(Req, RequestQuery(Req), AentCodigo);
}

// The path is not looked at here, so "/detalhe" does not lift the paging and "encerrarconta" does
// not narrow the rows.
std::shared_ptr<TConContaCorrentesList> TConContaCorrenteDAO::getContaCorrenteRelatorio(
    TRequestRef Req, const TQueryDict& AFilter, int AentCodigo) {
    using namespace ConContaCorrenteDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    db::TBoundValues values;
    values.Set("CC_EXE", dados.exercicio);
    values.Set("CC_VERSAO", TLibFunctions::getVersaoEstado());
    values.Set("CC_ENT", AentCodigo > 0 ? AentCodigo : dados.entidade);
    // In order: no DISTINCT, the two type columns as stored without falling back on each other,
    // and no remittance columns.
    const std::string sql = AccountSelect(false, true, false) +
                            " WHERE COALESCE(C.COC_CODIGO,0) > 0 AND C.ENT_CODIGO = :CC_ENT";
    return OpenAccounts(FConnection, Req, AFilter, sql, values, false);
}

std::shared_ptr<TConContaCorrentesList> TConContaCorrenteDAO::getsaldoContabil(
    TRequestRef Req, const TQueryDict& AFilter, int Abanco, int Acoc1, int Acoc2,
    const std::string& Adata, int Consolidado, int ValorZerado, const std::string& aEntidades) {
    using namespace ConContaCorrenteDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    db::TBoundValues values;
    // The entity is the request's own; aEntidades travels beside it as a separate text argument of
    // the procedure.
    values.Set("SC_ENT", dados.entidade);
    values.Set("SC_EXE", dados.exercicio);
    values.Set("SC_BANCO", Abanco);
    values.Set("SC_COC1", Acoc1);
    values.Set("SC_COC2", Acoc2);
    values.Set("SC_DATA", TCreditorValues::PtBrDate(Adata));
    values.Set("SC_CONS", Consolidado);
    values.Set("SC_ZERO", ValorZerado);
    values.Set("SC_ENTS", aEntidades);
    // Eight columns come back, so the other fields of the returned accounts have no value from the
    // database. The balance is cast to two decimals, and the entity list has to fit in 2000
    // characters.
    const std::string sql =
        " SELECT COC_CODIGO, COC_CONTA, COC_TIPO, COC_TIPO_DESCRICAO, COC_AGENCIA, COC_DESCRICAO,"
        " cast(COC_SALDO as numeric(18,2)) COC_SALDO, COC_DTENCERRAMENTO"
        " FROM SEL_SALDO_CC(:SC_ENT, :SC_EXE, :SC_BANCO, :SC_COC1, :SC_COC2, :SC_DATA, :SC_CONS,"
        " :SC_ZERO, CAST(:SC_ENTS AS VARCHAR(2000)))";
    return OpenAccounts(FConnection, Req, AFilter, sql, values, false);
}

// Works on the caller's object in a fixed order: the cash values first, then the PCASP code in
// chart form, then the pair of types, then the write. The object therefore comes back with the
// normalised values and the stored code.
TConContaCorrente& TConContaCorrenteDAO::AppendEditRecord(TConContaCorrente& AConta,
                                                          TTipoAcaoGravar ATipoAcaoGravar,
                                                          TRequestRef Req, bool AContaCaixa) {
    using namespace ConContaCorrenteDAODetail;
    using TCreditorValues::Positive;
    using TCreditorValues::Text;
    const TKvDadosCompetencia dados = ContextOf(Req);
    TConContaCorrente& m = AConta;
    // Only row 0 saved on the cash route is the cash account; a code 0 elsewhere is a new
    // account.
    if (AContaCaixa && m.Fcoc_codigo == 0) {
        // The fixed values replace whatever the caller sent, so the cash account cannot be renamed
        // or given another type on this route.
        m.Fcoc_descricao = "CAIXA";
        m.Fcoc_conta = "CAIXA";
        m.Fcoc_conta_tce = "CAIXA";
        m.Fban_codigo = 0;
        m.Fcoc_tipo = "0";
        // An entity below 1 marks a cash account that belongs to no entity yet: it takes the
        // request's entity and today's date as the start of control. With entity 3 already set,
        // both fields stay as sent.
        if (m.Fent_codigo < 1) {
            m.Fcoc_inicio_controle = FormatDateTime("dd/mm/yyyy", TDateTime::Today());
            m.Fent_codigo = dados.entidade;
        }
        m.Fcoc_padrao = 0;
        m.Fcoc_controla_saldo = 0;
        m.Fpnl_codreduzido = 154;
        m.Fcoc_agencia = "9999";
        m.Ftipo_aplicacao = "O";
        m.Fnatureza_recurso = "O";
        m.Fconta_unidadegestora = "S";
        m.Fpcasp_codigo = "11111010000";
        m.Fpnl_classificacao_mt = "11111010000";
    }
    // The PCASP account is kept in the chart's form (eleven digits), as typed ("1.1.1.1.1.19",
    // "111111900") or not: the lists and the books join it to the chart by that code.
    if (!Blank(m.Fpcasp_codigo))
        m.Fpcasp_codigo = TPcaspAccountCheck::ChartCode(m.Fpcasp_codigo);
    // Each type fills in for the other when blank: "1" and "" are both stored as "1". The two
    // results are worked out before the write and leave the object's own fields alone.
    const std::string tipo = Blank(m.Fcoc_tipo) ? m.Fcoc_tipoconta : m.Fcoc_tipo;
    const std::string tipoConta = Blank(m.Fcoc_tipoconta) ? m.Fcoc_tipo : m.Fcoc_tipoconta;
    const auto write = [&](const char* AVerb, int ACode) {
        // MATCHING belongs to UPDATE OR INSERT, while a plain INSERT can't overwrite a row that
        // already holds the number. Columns left out of the list, such as the closing date, its
        // reason and ID_REMESSA, keep their stored values on an update.
        const bool upsert = std::string(AVerb) != "INSERT INTO";
        auto stored = FConnection.GetDataSet(
            std::string(AVerb) +
                " CON_CONTA_CORRENTE (COC_CODIGO, COC_DESCRICAO, BAN_CODIGO, COC_CONTA, COC_SALDO,"
                " COC_TIPO, COC_INICIO_CONTROLE, ENT_CODIGO, PNL_CODREDUZIDO, AGE_CODIGO,"
                " COC_PADRAO, COC_CONTROLA_SALDO, COC_DATA_ABERTURA, PNL_CLASSIFICACAO, USUARIO,"
                " DATAMOD, COC_ASSINATURA1, COC_CARGO1, COC_ASSINATURA2, COC_CARGO2,"
                " COC_TIPOCONTA, COD_FONTE_RECURSO, COC_AGENCIA, TIPO_APLICACAO,"
                " NATUREZA_RECURSO, CONTA_UNIDADEGESTORA, COD_CREDOR, ORIGEM_VERBA,"
                " PNL_CLASSIFICACAO_MT, PCASP_CODIGO, COC_CONTA_TCE, GERAR_REMESSA)"
                " VALUES (:COC_CODIGO, :COC_DESCRICAO, :BAN_CODIGO, :COC_CONTA, 0.00, :COC_TIPO,"
                " :COC_INICIO_CONTROLE, :ENT_CODIGO, :PNL_CODREDUZIDO, :AGE_CODIGO, :COC_PADRAO,"
                " :COC_CONTROLA_SALDO, :COC_DATA_ABERTURA, :PNL_CLASSIFICACAO, :USUARIO,"
                " CURRENT_DATE, :COC_ASSINATURA1, :COC_CARGO1, :COC_ASSINATURA2, :COC_CARGO2,"
                " :COC_TIPOCONTA, :COD_FONTE_RECURSO, :COC_AGENCIA, :TIPO_APLICACAO,"
                " :NATUREZA_RECURSO, :CONTA_UNIDADEGESTORA, :COD_CREDOR, :ORIGEM_VERBA,"
                " :PNL_CLASSIFICACAO_MT, :PCASP_CODIGO, :COC_CONTA_TCE, :GERAR_REMESSA)" +
                (upsert ? std::string(" MATCHING (COC_CODIGO)") : std::string()) +
                " RETURNING COC_CODIGO",
            false);
        // The code comes from ACode and not from the object, because a new account's number is
        // known just to the numbering call that runs this lambda.
        stored->addParameter("COC_CODIGO", ACode)
            .addParameter("COC_DESCRICAO", Text(m.Fcoc_descricao))
            .addParameter("BAN_CODIGO", TCreditorValues::Integer(m.Fban_codigo))
            .addParameter("COC_CONTA", Text(m.Fcoc_conta))
            .addParameter("COC_TIPO", Text(tipo))
            .addParameter("COC_INICIO_CONTROLE", TCreditorValues::PtBrDate(m.Fcoc_inicio_controle))
            .addParameter("ENT_CODIGO", Positive(m.Fent_codigo))
            .addParameter("PNL_CODREDUZIDO", Positive(m.Fpnl_codreduzido))
            .addParameter("AGE_CODIGO", Positive(m.Fage_codigo))
            .addParameter("COC_PADRAO", Positive(m.Fcoc_padrao))
            .addParameter("COC_CONTROLA_SALDO", Positive(m.Fcoc_controla_saldo))
            .addParameter("COC_DATA_ABERTURA", TCreditorValues::PtBrDate(m.Fcoc_data_abertura))
            .addParameter("PNL_CLASSIFICACAO", Positive(m.Fpnl_classificacao))
            .addParameter("USUARIO", Positive(dados.idusuario))
            .addParameter("COC_ASSINATURA1", Text(m.Fcoc_assinatura1))
            .addParameter("COC_CARGO1", Text(m.Fcoc_cargo1))
            .addParameter("COC_ASSINATURA2", Text(m.Fcoc_assinatura2))
            .addParameter("COC_CARGO2", Text(m.Fcoc_cargo2))
            .addParameter("COC_TIPOCONTA", Text(tipoConta))
            .addParameter("COD_FONTE_RECURSO", TCreditorValues::Integer(m.Fcod_fonte_recurso))
            .addParameter("COC_AGENCIA", Text(m.Fcoc_agencia))
            .addParameter("TIPO_APLICACAO", Text(m.Ftipo_aplicacao))
            .addParameter("NATUREZA_RECURSO", Text(m.Fnatureza_recurso))
            .addParameter("CONTA_UNIDADEGESTORA", Text(m.Fconta_unidadegestora))
            .addParameter("COD_CREDOR", Positive(m.Fcod_credor))
            .addParameter("ORIGEM_VERBA", Text(m.Forigem_verba))
            .addParameter("PNL_CLASSIFICACAO_MT", Text(m.Fpnl_classificacao_mt))
            .addParameter("PCASP_CODIGO", Text(m.Fpcasp_codigo))
            .addParameter("COC_CONTA_TCE", Text(m.Fcoc_conta_tce))
            .addParameter("GERAR_REMESSA", TCreditorValues::Integer(m.Fgerar_remessa))
            .open();
        TClientDataSet& rows = stored->DataSet();
        // Reading the code back gives a new account its number; without a returned row the object
        // keeps the code it came with.
        if (!rows.IsEmpty()) {
            rows.First();
            m.Fcoc_codigo = static_cast<int>(rows.ValueByName("COC_CODIGO").AsInteger());
        }
    };
    // On tpPost the code sent by the caller is ignored and the next number is used. Any other
    // action writes under the given code, which is how the cash account keeps code 0, and inserts
    // the row if that code is not stored yet.
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost)
        TNumbering::InsertWithNextNumber(FConnection, "CON_CONTA_CORRENTE", "COC_CODIGO",
                                         [&](int ANumber) { write("INSERT INTO", ANumber); });
    else
        write("UPDATE OR INSERT INTO", m.Fcoc_codigo);
    // The statement writes 0.00 as the balance on every save, so the object is brought in line
    // with the row.
    m.Fcoc_saldo = 0;
    return m;
}

TReturnError TConContaCorrenteDAO::VerificaExlusaoConta(int AConta) {
    // Reasons are collected instead of stopping at the first, so the user sees all of them at
    // once.
    TReturnError errors = TReturnError::New();
    const auto probe = [&](const char* ASql, const char* AMessage) {
        // Each query has its own catch: a failing one becomes a reason of its own, which forbids
        // the deletion, and the later probes still run.
        try {
            auto found = FConnection.GetDataSet(ASql, false);
            found->addParameter("COC", AConta).open();
            if (!found->DataSet().IsEmpty())
                errors.add(nullptr, "undefined", AMessage);
        } catch (const std::exception& e) {
            errors.status = false;
            errors.add(nullptr, "undefined", e.what());
        }
    };
    // The probes below run for code 0 as well, so their reasons can join this one.
    if (AConta == 0)
        errors.add(nullptr, "undefined", "A conta caixa não pode ser excluída.");
    probe("SELECT FIRST 1 1 X FROM CON_CONVENIO WHERE COC_CODIGO = :COC",
          "O Sistema não pode permitir a exclusão desta conta corrente, pois ela possui "
          "lançamentos de Convênio.");
    probe("SELECT FIRST 1 1 X FROM CON_CC_LANCAMENTOS WHERE COC_CODIGO = :COC",
          "O Sistema não pode permitir a exclusão desta conta corrente, pois ela possui "
          "lançamentos.");
    // A source blocks the deletion by its opening balance alone. Sources with 0.00 or a null
    // balance do not, as a comparison with null is not true.
    probe("SELECT FIRST 1 1 X FROM CON_CONTA_CORRENTE_FONTE WHERE COC_CODIGO = :COC"
          " AND SALDO_INICIAL <> 0.00",
          "O Sistema não pode permitir a exclusão desta conta corrente, pois ela possui saldo.");
    // Set last and from the count, because the reasons added for found rows do not touch the
    // status themselves.
    errors.status = errors.errorCount() == 0;
    return errors;
}

bool TConContaCorrenteDAO::DeleteRecord(int AConta) {
    // No check is made here, so VerificaExlusaoConta has to be asked first. The account's sources
    // are not removed either; TConContaCorrenteFonteDAO has its own deletes for them. False means
    // no row had the code.
    return FConnection.ExecuteSql("DELETE FROM CON_CONTA_CORRENTE WHERE COC_CODIGO = ?",
                                  {TFieldValue(AConta)}) > 0;
}

bool TConContaCorrenteDAO::VericaExisteContaPadrao(int AConta, int AEntidade) {
    // The account itself is left out so that saving the default account again raises no conflict:
    // with account 7 as the entity's one default, asking for 7 gives false and for 8 gives true.
    auto found = FConnection.GetDataSet(
        "SELECT FIRST 1 COC_CODIGO FROM CON_CONTA_CORRENTE WHERE COC_PADRAO = 1"
        " AND COC_CODIGO <> :COC AND ENT_CODIGO = :ENT",
        false);
    found->addParameter("COC", AConta).addParameter("ENT", AEntidade).open();
    return !found->DataSet().IsEmpty();
}

bool TConContaCorrenteDAO::setNotaLancamento(int Acoc_codigo, int aExe_ano, int Aent_codigo,
                                             const std::string& Apcasp_codigo) {
    // The new code is bound twice, first as the value and last for the comparison that skips lines
    // already holding it. COALESCE lets lines without a code be filled too. Notes with a protocol
    // stay untouched, and false may simply mean there was nothing to change.
    return FConnection.ExecuteSql(
               "UPDATE CON_NOTAS_LANCAMENTOS_PCASP_DET i set i.ETCE_CODIGO = ?"
               " WHERE i.COC_CODIGO = ? AND i.EXE_ANO = ? AND i.ENT_CODIGO = ?"
               " AND COALESCE(i.ETCE_CODIGO, '') <> ?"
               " AND EXISTS (SELECT 1 FROM CON_NOTAS_LANCAMENTOS_PCASP C"
               " WHERE i.ID_NOTA = C.CODIGO AND C.EXE_ANO = i.EXE_ANO"
               " AND C.ENT_CODIGO = i.ENT_CODIGO AND COALESCE(C.PROTOCOLO, '') = '')",
               {TFieldValue(Apcasp_codigo), TFieldValue(Acoc_codigo), TFieldValue(aExe_ano),
                TFieldValue(Aent_codigo), TFieldValue(Apcasp_codigo)}) > 0;
}

namespace ConContaCorrenteDAODetail {
// The balance lines C of the account, exercise and entity on the stored adjustment's PCASP
// account (other than the new one), in months without a protocolled book generation.
const char* const kLinhasAjuste =
    " FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP C"
    " JOIN CON_CONTA_CORRENTE_AJUSTES aj ON aj.COC_CODIGO = C.COC_CODIGO"
    " AND aj.EXE_ANO = C.EXE_ANO AND aj.ENT_CODIGO = C.ENT_CODIGO"
    " AND c.ECTCE_CODIGO = aj.PCASP_CODIGO"
    " WHERE C.COC_CODIGO = ? AND C.EXE_ANO = ? AND C.ENT_CODIGO = ?"
    " AND C.ECTCE_CODIGO <> ?"
    " AND NOT EXISTS (SELECT 1 FROM CON_NCGERACAO_LIVROS L WHERE L.EXE_ANO = C.EXE_ANO"
    " AND L.ENT_CODIGO = C.ENT_CODIGO AND L.MES = C.MES AND COALESCE(L.PROTOCOLO, '') <> '')";
}  // namespace ConContaCorrenteDAODetail

bool TConContaCorrenteDAO::insere_Registros_contabilizar_conta(int Acoc_codigo, int aExe_ano,
                                                               int Aent_codigo,
                                                               const std::string& Apcasp_codigo) {
    using namespace ConContaCorrenteDAODetail;
    // Queues the days to be generated again. DISTINCT folds the balance lines, so three lines of
    // the same table and date give one row. The four values follow the marks of kLinhasAjuste:
    // account, exercise, entity, new PCASP code. If the stored adjustment already holds the new
    // code, no line qualifies and the result is false.
    return FConnection.ExecuteSql(
               std::string("INSERT INTO CON_NCLISTA_GERACAO (EXE_ANO, ENT_CODIGO, ID_TABELA,"
                           " CHAVE_COLUNA_1, CHAVE_VALOR_1, CHAVE_COLUNA_2, CHAVE_VALOR_2, DATA,"
                           " MES)"
                           " SELECT DISTINCT C.EXE_ANO, C.ENT_CODIGO, C.ID_TABELA,"
                           " 'ent_codigo', C.ENT_CODIGO, 'exe_ano', C.EXE_ANO, C.MCC_DATA, C.MES") +
                   kLinhasAjuste +
                   " AND EXISTS (SELECT 1 FROM CON_NCLIVROS_DIARIO N"
                   " WHERE N.ID_NCLIVRO = C.ID_NCLIVRO AND N.EXE_ANO = C.EXE_ANO"
                   " AND N.ENT_CODIGO = C.ENT_CODIGO AND COALESCE(N.PROTOCOLO, '') = '')",
               {TFieldValue(Acoc_codigo), TFieldValue(aExe_ano), TFieldValue(Aent_codigo),
                TFieldValue(Apcasp_codigo)}) > 0;
}

bool TConContaCorrenteDAO::removelivroscontabilizacao(int Acoc_codigo, int aExe_ano,
                                                      int Aent_codigo,
                                                      const std::string& Apcasp_codigo) {
    using namespace ConContaCorrenteDAODetail;
    // The marks are positional: exercise and entity of the outer DELETE come first, then the four
    // of kLinhasAjuste, hence the repeated values. A qualifying balance line removes the diary row
    // it belongs to, unless that row has a protocol.
    return FConnection.ExecuteSql(
               std::string("DELETE FROM CON_NCLIVROS_DIARIO N WHERE N.EXE_ANO = ?"
                           " AND N.ENT_CODIGO = ? AND COALESCE(N.PROTOCOLO, '') = ''"
                           " AND EXISTS (SELECT 1") +
                   kLinhasAjuste +
                   " AND C.ID_NCLIVRO = N.ID_NCLIVRO)",
               {TFieldValue(aExe_ano), TFieldValue(Aent_codigo), TFieldValue(Acoc_codigo),
                TFieldValue(aExe_ano), TFieldValue(Aent_codigo),
                TFieldValue(Apcasp_codigo)}) > 0;
}

bool TConContaCorrenteDAO::setEncerramentoConta(const TConContaCorrente& AConta, TRequestRef Req) {
    using namespace ConContaCorrenteDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    const std::string date = TAscii::Trim(AConta.Fcoc_dtencerramento);
    // A blank date reopens the account: the reason is cleared and the three file flags return to
    // 'N', while the user and day of the reopening are recorded in the closing columns.
    if (date.empty())
        return Changed(FConnection.ExecuteSql(
            "update CON_CONTA_CORRENTE  set coc_dtencerramento = NULL,"
            " COC_MOTIVOENCERRAMENTO = NULL, ARQ_REP_EXTRATO = 'N',"
            " ARQ_REP_CONCILIACAO = 'N', ARQ_REP_COMPROVANTE = 'N',"
            " USUARIO_ENCERRAMENTO = ?, DATAMOD_ENCERRAMENTO = current_date"
            " WHERE CONTA_UNIDADEGESTORA='S' AND coc_codigo = ? AND ent_codigo = ?",
            {TCreditorValues::Positive(dados.idusuario), TFieldValue(AConta.Fcoc_codigo),
             TFieldValue(AConta.Fent_codigo)}));
    // Closing leaves the three file flags as they are. An account whose CONTA_UNIDADEGESTORA is
    // not 'S' matches no row, so the result is false.
    return Changed(FConnection.ExecuteSql(
        "update CON_CONTA_CORRENTE  set coc_dtencerramento = ?, COC_MOTIVOENCERRAMENTO = ?,"
        " USUARIO_ENCERRAMENTO = ?, DATAMOD_ENCERRAMENTO = current_date"
        " WHERE CONTA_UNIDADEGESTORA='S' AND coc_codigo = ? AND ent_codigo = ?",
        {TCreditorValues::PtBrDate(date), TCreditorValues::Text(AConta.Fcoc_motivoencerramento),
         TCreditorValues::Positive(dados.idusuario), TFieldValue(AConta.Fcoc_codigo),
         TFieldValue(AConta.Fent_codigo)}));
}

std::shared_ptr<IDataSet> TConContaCorrenteDAO::getContaCorrenteDTO(TRequestRef Req) {
    using namespace ConContaCorrenteDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // The account number is cut to 15 characters and padded on the left, so "12345-6" becomes
    // "0000000012345-6". Accounts that then share agency, bank and number fold into one row with
    // the greatest description. The outer condition drops agency '9999', the value the cash
    // account is saved with, and also rows whose agency is null.
    auto data = FConnection.GetDataSet(
        "SELECT AGENCIA, FEBRABAN, COC_CONTA, MAX(COC_DESCRICAO) COC_DESCRICAO FROM ("
        " SELECT LEFT(FI_RETORNA_NUMERO(REPLACE(COALESCE(CA.AGE_AGENCIA, CC.COC_AGENCIA),"
        " 'X', '0')), 6) AGENCIA, CB.FEBRABAN,"
        " LPAD(LEFT(CC.COC_CONTA, 15),15,'0') COC_CONTA, CC.COC_DESCRICAO"
        " FROM CON_CONTA_CORRENTE CC JOIN CON_BANCO CB ON CB.BAN_CODIGO = CC.BAN_CODIGO"
        " LEFT JOIN CON_AGENCIA CA ON CA.AGE_CODIGO = CC.AGE_CODIGO"
        " WHERE CC.ID_REMESSA IS NULL AND CC.ENT_CODIGO = :ENT"
        " AND EXISTS (SELECT 1 FROM CON_CONTA_CORRENTE_FONTE CCF"
        " WHERE CCF.COC_CODIGO = CC.COC_CODIGO AND CCF.ENT_CODIGO = CC.ENT_CODIGO"
        " AND CCF.EXE_ANO = :EXE)) T WHERE AGENCIA <> '9999'"
        " GROUP BY 1, 2, 3",
        false);
    // The data set is handed over already open, and also when it has no rows, unlike the list
    // methods' nullptr.
    data->addParameter("ENT", dados.entidade).addParameter("EXE", dados.exercicio).open();
    return data;
}

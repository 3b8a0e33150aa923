#include "domain/commitments/ConEmpenhoDAO.hpp"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/Filters.hpp"
#include "framework/ModelList.hpp"
#include "framework/Numbering.hpp"
#include "framework/PostingMonths.hpp"
#include "framework/StrictNumber.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ReportParams.hpp"

namespace ConEmpenhoDAODetail {

namespace db = TLibFunctionsDatabase;

// The members that are columns of the list only (or of no table).
const std::set<std::string> kListOnly = {
    "licitacao", "contrato", "cre_nome", "fonte", "cre_pessoa", "cre_portecredor", "dotacao",
    "total_empenho_credor", "ws_protocolo_esfinge", "orgao_unidade", "tem_requisicao"};

// The funding-source text of a line aliased A whose exercise is AExercise: use, source, a point
// and the breakdown (three digits before 2023 when below 1000, seven from 2023 on).
std::string FonteText(const std::string& A, const std::string& AExercise) {
    return "(" + A + ".IDUSO || " + A + ".FONTE || '.' || CASE WHEN " + AExercise +
           " < 2023 THEN IIF(" + A + ".DESDOBRAMENTO < 1000, LPAD(" + A +
           ".DESDOBRAMENTO, 3, '0'), " + A + ".DESDOBRAMENTO) ELSE LPAD(" + A +
           ".DESDOBRAMENTO, 7, '0') END)";
}

std::string Header(TReportParams& Aparams, const char* AName) {
    return Aparams.request ? TAscii::Trim(Aparams.request->HeaderValue(AName)) : std::string();
}

bool HasQueryKey(const TQueryDict& AQuery, const std::string& AKey) {
    for (const auto& [key, value] : AQuery)
        if (TAscii::Lower(key) == AKey)
            return true;
    return false;
}
bool HasQueryKey(TRequestRef Req, const std::string& AKey) {
    return HasQueryKey(RequestQuery(Req), AKey);
}

std::string QueryValue(TRequestRef Req, const std::string& AKey) {
    if (Req.View() == nullptr)
        return {};
    for (const auto& [key, value] : Req.View()->QueryValues())
        if (TAscii::Lower(key) == AKey)
            return value;
    return {};
}

TFieldValue DateOrNull(const std::string& AText) {
    const auto parsed = TryStrToDate(TAscii::Trim(AText));
    return parsed ? TFieldValue(*parsed) : TFieldValue();
}

// A year of the filter as the note's procedure takes it: its digits, or blank for none.
std::string YearText(const std::string& AText, const char* AMember) {
    const std::optional<int> year = TEmpNote::Year(AText, AMember);
    return year ? std::to_string(*year) : std::string();
}

}  // namespace ConEmpenhoDAODetail

std::shared_ptr<TConEmpenhosList> TConEmpenhoDAO::getConEmpenho(TRequestRef Req) {
    return getConEmpenho(Req, RequestQuery(Req));
}

std::shared_ptr<TConEmpenhosList> TConEmpenhoDAO::getConEmpenho(TRequestRef Req,
                                                                const TQueryDict& AFilter) {
    using namespace ConEmpenhoDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    std::string columns;
    for (const TEmpColumn& column : TConEmpenho::Columns())
        if (!kListOnly.count(column.Line.Column))
            columns += "E." + TAscii::Upper(column.Line.Column) + ", ";
    std::string inner =
        "SELECT " + columns +
        "E.COD_CONTRATO || '/' || E.ANO_CONTRATO AS CONTRATO,"
        " E.EMP_NUM_LICITACAO || '/' || E.EMP_ANO_LICITACAO AS LICITACAO,"
        " C.CRE_NOME, C.CRE_PESSOA,"
        " CASE C.CRE_PESSOA WHEN 'F' THEN 0 WHEN 'P' THEN 8 ELSE COALESCE(C.CRE_PORTECREDOR, -1)"
        " END AS CRE_PORTECREDOR, " +
        FonteText("EF", "E.EXE_ANO") +
        " AS FONTE, D.DES_ORGAO || '.' || D.DES_UNIDADE AS ORGAO_UNIDADE,"
        " D.DES_DOTACAO AS DOTACAO,"
        " ER.WS_PROTOCOLO AS WS_PROTOCOLO_ESFINGE,"
        " (SELECT LIST(CR.CDREQUISICAO) FROM CON_REQUISICAO CR WHERE E.ID = CR.ID_EMPENHO)"
        " AS TEM_REQUISICAO"
        " FROM CON_EMPENHO E"
        " JOIN CON_CREDOR C ON (E.CRE_CODIGO = C.CRE_CODIGO)"
        " JOIN TBO_DESPESA D ON (E.ID_DESPESA = D.ID)"
        // A commitment of several sources is listed once, with its first.
        " LEFT JOIN CON_EMPENHO_FONTE EF ON (EF.ID = (SELECT FIRST 1 X.ID FROM CON_EMPENHO_FONTE X"
        " WHERE X.ID_EMPENHO = E.ID ORDER BY X.ID))"
        " LEFT JOIN ESFINGE_REMESSA ER ON (ER.ID = E.ID_REMESSA)"
        " WHERE E.ENT_CODIGO = :EMP_ENT AND E.EXE_ANO = :EMP_EXE";
    if (HasQueryKey(AFilter, "semanular"))
        inner += " AND NOT EXISTS (SELECT 1 FROM CON_EMPENHO_ANULACAO A WHERE A.ID_EMPENHO = E.ID)";
    db::TBoundValues scope;
    scope.Set("EMP_ENT", dados.entidade);
    scope.Set("EMP_EXE", dados.exercicio);
    return db::OpenModelList<TConEmpenho>(Req, FConnection, inner, kConEmpenhosMember, &AFilter,
                                          std::move(scope), " ORDER BY TMP.EMP_N_EMPENHO");
}

TConEmpenho& TConEmpenhoDAO::AppendEditRecord(TConEmpenho& AConEmpenho,
                                              TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req) {
    using namespace ConEmpenhoDAODetail;
    TConEmpenho& m = AConEmpenho;
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpNone)
        throw std::invalid_argument("Informe se o empenho é incluído ou alterado.");
    const TKvDadosCompetencia dados = ContextOf(Req);
    const bool isNew = ATipoAcaoGravar == TTipoAcaoGravar::tpPost;

    // Values first: a bad date fails before a number is taken.
    TEmpRecords::TWrite write = TEmpRecords::Prepare(m, TConEmpenho::Columns(), isNew, dados.idusuario);
    if (isNew)
        write.Set("EMP_DISPONIVEL", TFieldValue(m.Femp_valor));
    // The personnel type, when none is given, is the "referente" code.
    write.Set("EMP_TIPO_PESSOAL", m.Femp_tipo_pessoal >= 1
                                      ? TFieldValue(m.Femp_tipo_pessoal)
                                      : (m.Femp_ref == kNullInt ? TFieldValue() : TFieldValue(m.Femp_ref)));
    const auto take = [&](const std::shared_ptr<IDataSet>& AStored) {
        TClientDataSet& rows = AStored->DataSet();
        if (rows.IsEmpty())
            return false;
        rows.First();
        m.Fid = TEmpRecords::IntOf(rows.ValueByName("ID"));
        m.Femp_n_empenho = TEmpRecords::IntOf(rows.ValueByName("EMP_N_EMPENHO"));
        m.Fid_despesa = TEmpRecords::IntOf(rows.ValueByName("ID_DESPESA"));
        m.Fid_lote = TEmpRecords::IntOf(rows.ValueByName("ID_LOTE"));
        return true;
    };
    const char* returning = "ID, EMP_N_EMPENHO, ID_DESPESA, ID_LOTE";
    if (isNew && m.Femp_n_empenho < 1) {
        const std::string scope = "EXE_ANO = " + std::to_string(TEmpRecords::IntOf(m.Fexe_ano)) +
                                  " AND ENT_CODIGO = " + std::to_string(TEmpRecords::IntOf(m.Fent_codigo));
        TNumbering::InsertWithNextNumber(
            FConnection, "CON_EMPENHO", "EMP_N_EMPENHO",
            [&](int ANumber) {
                write.Set("EMP_N_EMPENHO", TFieldValue(ANumber));
                take(TEmpRecords::Run(FConnection, "CON_EMPENHO", write, "", returning));
            },
            scope);
        return m;
    }
    if (isNew) {
        take(TEmpRecords::Run(FConnection, "CON_EMPENHO", write,
                              "EMP_N_EMPENHO, EXE_ANO, ENT_CODIGO", returning));
        return m;
    }
    // A change writes over the stored commitment of that number only: an UPDATE, so that a
    // number no commitment has never inserts a row without its balances.
    auto stored = FConnection.GetDataSet(
        "UPDATE CON_EMPENHO SET " + write.Sets({"EMP_N_EMPENHO", "EXE_ANO", "ENT_CODIGO"}) +
            " WHERE EMP_N_EMPENHO = :EMP_N_EMPENHO AND EXE_ANO = :EXE_ANO AND ENT_CODIGO = "
            ":ENT_CODIGO"
            " RETURNING " +
            returning,
        false);
    write.Values.BindTo(*stored);
    stored->open();
    if (!take(stored) || m.Fid == kNullInt)
        throw std::runtime_error("Empenho não localizado.");
    return m;
}

bool TConEmpenhoDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_EMPENHO", "ID", Aid);
}

TDateTime TConEmpenhoDAO::RetornaDataEmpenhoValida(int AEmpIni, int AEmpFim, TRequestRef Req,
                                                   TDateTime data_empenho) {
    using namespace ConEmpenhoDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    const std::string notAnnulled =
        " AND NOT EXISTS (SELECT 1 FROM CON_EMPENHO_ANULACAO A WHERE A.EMP_N_EMPENHO ="
        " E.EMP_N_EMPENHO AND A.ENT_CODIGO = E.ENT_CODIGO AND A.EXE_ANO = E.EXE_ANO"
        " AND A.ANU_TIPO = 0)";
    // A few numbers around a commitment are read by their key. A wide range (every commitment
    // of the year, as a new one asks) walks the exercise's dates down from the latest and stops
    // at the first commitment in range with no annulment of kind 0: a save reads a few rows
    // however many the year holds. The "+ 0" keeps the key's range from being chosen instead.
    const bool wide = static_cast<long long>(AEmpFim) - AEmpIni > 1000;
    auto rows = FConnection.GetDataSet(
        wide ? "SELECT FIRST 1 E.EMP_DATA AS DATA FROM CON_EMPENHO E"
               " WHERE E.EXE_ANO = :EXE AND E.ENT_CODIGO = :ENT AND E.EMP_DATA IS NOT NULL"
               " AND E.EMP_N_EMPENHO + 0 BETWEEN :INI AND :FIM" +
                   notAnnulled +
                   " ORDER BY E.EXE_ANO DESC, E.ENT_CODIGO DESC, E.EMP_DATA DESC"
             : "SELECT MAX(E.EMP_DATA) AS DATA FROM CON_EMPENHO E"
               " WHERE E.EXE_ANO = :EXE AND E.ENT_CODIGO = :ENT"
               " AND E.EMP_N_EMPENHO BETWEEN :INI AND :FIM" +
                   notAnnulled,
        false);
    rows->addParameter("EXE", dados.exercicio)
        .addParameter("ENT", dados.entidade)
        .addParameter("INI", AEmpIni)
        .addParameter("FIM", AEmpFim)
        .open();
    TClientDataSet& data = rows->DataSet();
    if (data.IsEmpty())
        return data_empenho;
    data.First();
    const TFieldValue latest = data.ValueByName("DATA");
    return latest.IsNull() ? data_empenho : latest.AsDateTime();
}

TReturnError TConEmpenhoDAO::VerificaExclusaoEmpenho(int Aid, const std::string& ASubject) {
    TReturnError result = TReturnError::New();
    try {
        TPostingMonths(FConnection)
            .Stored(TPostedDocuments::CommitmentById, {Aid})
            .AddTo(result, "DELETE");
        auto batch = FConnection.GetDataSet(
            "SELECT CDLOTE FROM CON_EMPENHO WHERE COALESCE(CDLOTE, 0) <> 0 AND ID = :ID", false);
        batch->addParameter("ID", Aid).open();
        if (!batch->DataSet().IsEmpty()) {
            batch->DataSet().First();
            result.add(nullptr, "DELETE",
                       ASubject + ", pois o lançamento foi feito via importação de Lotes do "
                                  "TYN. Primeiro você deve exluir o Lote " +
                           batch->DataSet().ValueByName("CDLOTE").AsString() + ".");
        }
        const auto count = [&](const char* ASql) {
            auto rows = FConnection.GetDataSet(ASql, false);
            rows->addParameter("ID", Aid).open();
            if (rows->DataSet().IsEmpty())
                return 0LL;
            rows->DataSet().First();
            return static_cast<long long>(rows->DataSet().ValueByName("TOTAL").AsInteger());
        };
        if (count("SELECT COUNT(*) TOTAL FROM CON_LIQUIDACAO WHERE ID_EMPENHO = :ID") > 0)
            result.add(nullptr, "DELETE",
                       ASubject + ", pois existe liquidação vinculada a esse empenho.");
        if (count("SELECT COUNT(*) TOTAL FROM CON_EMPENHO_ANULACAO WHERE ID_EMPENHO = :ID") > 0)
            result.add(nullptr, "DELETE",
                       ASubject + ", pois existe anulação vinculada a esse empenho.");
    } catch (const std::exception& e) {
        result.status = false;
        result.add(nullptr, "undefined", e.what());
        return result;
    }
    result.status = result.errorCount() == 0;
    return result;
}

std::shared_ptr<IDataSet> TConEmpenhoDAO::getNotaEmpenhoReport(TReportParams& Aparams) {
    using namespace ConEmpenhoDAODetail;
    const auto exercicio = TStrictNumber::ToInt64(Header(Aparams, "exercicio"));
    if (!exercicio)
        throw std::runtime_error("exercicio não informado.");
    const auto entidade = TStrictNumber::ToInt64(Header(Aparams, "entidade"));
    if (!entidade)
        throw std::runtime_error("entidade não informada.");
    if (!Aparams.filter)
        throw std::runtime_error("Não foi encontrado os parâmetros para a requisição.");
    TFilterReport& f = *Aparams.filter;
    if (f.t_emp_relatorio < 0)
        throw std::runtime_error("O campo tEmpRelatorio não pode ser negativo.");
    if (TAscii::Trim(f.strentidadesselecionadas).empty() || f.consolidado == 0)
        f.strentidadesselecionadas = std::to_string(*entidade);

    std::string sql =
        "SELECT * FROM CON_NOTA_EMPENHO(:ENTIDADE, :EXERCICIO, :ANO1, :ANO2, :EMP1, :EMP2,"
        " :DATA1, :DATA2, :TEMP, :CONSOLIDADO, :ORGAO1, :ORGAO2, :UNIDADE1, :UNIDADE2,"
        " :NATDESP1, :NATDESP2)"
        " WHERE COALESCE(COD_CAT, 0) BETWEEN :NAT1 AND :NAT2"
        " AND COALESCE(CRE_CODIGO, 0) BETWEEN :CRED1 AND :CRED2"
        " AND COALESCE(DES_PROJAT, '0000') BETWEEN :PROJAT1 AND :PROJAT2";
    const std::string interval = TAscii::Trim(f.StrIntervaloFiltro);
    if (!interval.empty()) {
        // The interval condition is made of numbers only (FirebirdLiterals rebuilds them).
        const std::string condition = TLibFunctions::FormataStringSqlIntervalo("EMP_NUMERO", interval);
        if (!condition.empty())
            sql += " AND " + condition;
    }
    auto rows = FConnection.GetDataSet(sql, false);
    rows->addParameter("ENTIDADE", static_cast<int>(*entidade))
        .addParameter("EXERCICIO", static_cast<int>(*exercicio))
        .addParameter("ANO1", YearText(f.ano1, "ano1"))
        .addParameter("ANO2", YearText(f.ano2, "ano2"))
        .addParameter("EMP1", f.emp1)
        .addParameter("EMP2", f.emp2)
        .addParameter("DATA1", DateOrNull(f.data_inicial))
        .addParameter("DATA2", DateOrNull(f.data_final))
        .addParameter("TEMP", f.t_emp_relatorio)
        .addParameter("CONSOLIDADO", f.consolidado)
        .addParameter("ORGAO1", TEmpNote::Code(f.orgao1, "orgao1", 2))
        .addParameter("ORGAO2", TEmpNote::Code(f.orgao2, "orgao2", 2))
        .addParameter("UNIDADE1", TEmpNote::Code(f.unidade1, "unidade1", 3))
        .addParameter("UNIDADE2", TEmpNote::Code(f.unidade2, "unidade2", 3))
        .addParameter("NATDESP1", f.natdesp1)
        .addParameter("NATDESP2", f.natdesp2)
        .addParameter("NAT1", f.natdesp1)
        .addParameter("NAT2", f.natdesp2)
        .addParameter("CRED1", f.cred1)
        .addParameter("CRED2", f.cred2)
        .addParameter("PROJAT1", f.projat1)
        .addParameter("PROJAT2", f.projat2)
        .open();
    return rows;
}

std::string TConEmpenhoDAO::VerificaLiquidacaoAnulacao(int Aid) {
    using namespace ConEmpenhoDAODetail;
    auto rows = FConnection.GetDataSet(
        "SELECT MAX(FONTE) AS FONTE FROM ("
        " SELECT FIRST 1 " + FonteText("LF", "LF.EXE_ANO") + " AS FONTE"
        " FROM CON_LIQUIDACAO L JOIN CON_LIQUIDACAO_FONTE LF ON (LF.ID_LIQUIDACAO = L.ID)"
        " WHERE L.ID_EMPENHO = :ID1"
        " UNION ALL"
        " SELECT FIRST 1 " + FonteText("AF", "AF.EXE_ANO") + " AS FONTE"
        " FROM CON_EMPENHO_ANULACAO A JOIN CON_EMPENHO_ANULACAO_FONTE AF"
        " ON (AF.ID_EMPENHO_ANUL = A.ID) WHERE A.ID_EMPENHO = :ID2) F",
        false);
    rows->addParameter("ID1", Aid).addParameter("ID2", Aid).open();
    TClientDataSet& data = rows->DataSet();
    if (data.IsEmpty())
        return {};
    data.First();
    const TFieldValue fonte = data.ValueByName("FONTE");
    return fonte.IsNull() ? std::string() : fonte.AsString();
}

bool TConEmpenhoDAO::setConfigEmpenho(TRequestRef Req, int Aid, int aGastos,
                                      const std::string& tipo) {
    using namespace ConEmpenhoDAODetail;
    static const std::pair<const char*, const char*> kFlags[] = {
        {"pessoal", "EMP_GASTO_PESSOAL"},
        {"publicidade", "EMP_GASTO_PUBLICIDADE"},
        {"consumo", "EMP_CONSUMO_IMEDIATO"},
        {"agente", "EMP_AGENTE_ENDEMIAS"}};
    const char* column = nullptr;
    for (const auto& [name, flag] : kFlags)
        if (tipo == name)
            column = flag;
    if (column == nullptr)
        throw std::invalid_argument("Tipo de gasto inválido: '" + tipo + "'.");
    const TKvDadosCompetencia dados = ContextOf(Req);
    return FConnection.ExecuteSql(std::string("UPDATE CON_EMPENHO SET USUARIO = ?,"
                                              " DATAMOD = CURRENT_DATE, ") +
                                      column + " = ? WHERE ID = ?",
                                  {TFieldValue(dados.idusuario), TFieldValue(aGastos),
                                   TFieldValue(Aid)}) > 0;
}

double TConEmpenhoDAO::getValorEmpenhadoAta(int Acredor, int AIdLicitacao, int AEmpenho,
                                            int AEntCodigo, int AExeAno) {
    // The commitments of the minute and creditor without contract, the given one left out;
    // each annulment gives back its own amount.
    const std::string counted =
        " E.EMP_MOD_LICITACAO = 99 AND E.EMP_CDLICITACAO = :LIC AND E.CRE_CODIGO = :CRE"
        " AND E.ID_CONTRATO IS NULL"
        " AND NOT (E.EMP_N_EMPENHO = :EMP AND E.ENT_CODIGO = :ENT AND E.EXE_ANO = :EXE)";
    auto rows = FConnection.GetDataSet(
        "SELECT COALESCE((SELECT SUM(E.EMP_VALOR) FROM CON_EMPENHO E WHERE" + counted +
            "), 0) - COALESCE((SELECT SUM(A.ANU_VALOR) FROM CON_EMPENHO_ANULACAO A"
            " JOIN CON_EMPENHO E ON (E.EMP_N_EMPENHO = A.EMP_N_EMPENHO AND E.ENT_CODIGO ="
            " A.ENT_CODIGO AND E.EXE_ANO = A.EXE_ANO) WHERE" + counted +
            "), 0) AS VALOR_EMP_ATA FROM RDB$DATABASE",
        false);
    rows->addParameter("LIC", AIdLicitacao)
        .addParameter("CRE", Acredor)
        .addParameter("EMP", AEmpenho)
        .addParameter("ENT", AEntCodigo)
        .addParameter("EXE", AExeAno)
        .open();
    TClientDataSet& data = rows->DataSet();
    if (data.IsEmpty())
        return 0;
    data.First();
    const TFieldValue value = data.ValueByName("VALOR_EMP_ATA");
    return value.IsNull() ? 0 : value.AsFloat();
}

std::shared_ptr<IDataSet> TConEmpenhoDAO::getEmpenhoDTO(TRequestRef Req) {
    using namespace ConEmpenhoDAODetail;
    if (!HasQueryKey(Req, "id"))
        throw std::runtime_error("O query params id é obrigatório");
    if (!HasQueryKey(Req, "empano"))
        throw std::runtime_error("O query params empAno é obrigatório");
    const int id = static_cast<int>(TStrictNumber::ToInt64(QueryValue(Req, "id")).value_or(0));
    const int empAno =
        static_cast<int>(TStrictNumber::ToInt64(QueryValue(Req, "empano")).value_or(0));
    const TKvDadosCompetencia dados = ContextOf(Req);
    // The breakdown's detail code of the state version, else the line's own code.
    const auto destrec = [](const char* ALine, const char* AYear) {
        return std::string("SUBSTRING(CAST(COALESCE((SELECT FIRST 1 COALESCE(DF.DETALHAMENTO,"
                           " DF.CODIGO) FROM TBO_DESDOBRAMENTO_FONTE DF WHERE DF.CODIGO = ") +
               ALine + ".DESTREC_CODIGO AND DF.EXE_ANO = " + AYear +
               " AND DF.VERSAO_ESTADO = :UF), " + ALine +
               ".DESTREC_CODIGO) AS INTEGER) FROM 1 FOR 4)";
    };
    const std::string contract =
        "IIF(COALESCE(CC.CONT_DIVIDA, 0) = 0 AND COALESCE(EMP.EMP_SEM_CONTRATO, 0) = 0, ";
    const std::string a =
        "SELECT EMP.ID, EMP.EXE_ANO AS EMP_ANO, TD.DES_ORGAO || TD.DES_UNIDADE AS"
        " ORGAO_UNIDADE, EMP.EMP_N_EMPENHO, TD.DES_C1, TD.DES_C2, TD.DES_C3, TD.DES_C4,"
        " CAST(LPAD(COALESCE(EMP.DES_SUBELEMENTO, '00'), 2, '0') AS INTEGER) AS"
        " DES_SUBELEMENTO, CEF.DRGRP_CODIGO, CEF.DRESP_CODIGO, " +
        destrec("CEF", "EMP.EXE_ANO") +
        " AS DESTREC_CODIGO, PP.AC_CODIGO, CAST(EMP.EMP_VALOR AS NUMERIC(18,2)) AS EMP_VALOR,"
        " EMP.EMP_HISTORICO, IIF(EMP.EMP_TIPO_EMPENHO = 2, 3, IIF(EMP.EMP_TIPO_EMPENHO = 1,"
        " 1, 2)) AS EMP_TIPO_EMPENHO, EMP.EMP_DATA, " +
        contract +
        "IIF(COALESCE(EMP.LICIT_NR_ESFINGE, '') <> '' OR EMP.ANO_CONTRATO > 2024,"
        " COALESCE(EMP.LICIT_NR_ESFINGE, EMP.EMP_NUM_LICITACAO || '/' ||"
        " EMP.EMP_ANO_LICITACAO, 'Sem licitação'), 'Sem licitação'), 'Sem licitação') AS"
        " NUMERO_EDITAL, " +
        contract +
        "IIF(EMP.COD_CONT_ADITIVO > 0, EMP.CONT_NR_ESFINGE, COALESCE(EMP.CONT_NR_ESFINGE,"
        " EMP.COD_CONTRATO || '/' || EMP.ANO_CONTRATO, 'Sem Contrato')), 'Sem Contrato') AS"
        " NUMERO_CONTRATO_ADT,"
        " IIF(COALESCE(CC.CONT_DIVIDA, 0) = 0, IIF(EMP.COD_CONV_ADITIVO > 0,"
        " EMP.COD_CONV_ADITIVO || '/' || EMP.ANO_CONV_ADITIVO, COALESCE(EMP.EMP_PROC_NUM ||"
        " '/' || EMP.EMP_PROC_ANO, 'Sem Convênio')), 'Sem Convênio') AS NUMERO_CONVENIO_ADT,"
        " IIF(C.CRE_PESSOA = 'F', 1, 2) AS CRE_PESSOA, IIF(C.CRE_PESSOA = 'F', C.CRE_CPF,"
        " C.CRE_CNPJ) AS CPF_CNPJ, C.CRE_NOME, IIF(EMP.EMP_REF = 1, 'S', 'N') AS INDICATIVO, " +
        contract +
        "IIF(EMP.COD_CONT_ADITIVO > 0, COALESCE(NULLIF(CC.CONT_NR_ESFINGE, ''),"
        " EMP.COD_CONTRATO || '/' || EMP.ANO_CONTRATO), NULL), NULL) AS NUMERO_CONTRATO_SUP,"
        " IIF(COALESCE(CC.CONT_DIVIDA, 0) = 0 AND EMP.COD_CONV_ADITIVO > 0, EMP.EMP_PROC_NUM"
        " || '/' || EMP.EMP_PROC_ANO, NULL) AS NUMERO_CONVENIO_SUP,"
        " PP.TIPO_ACAO, TD.DES_PROJAT, COALESCE(CC.CONT_DIVIDA, 0) AS CONT_DIVIDA,"
        " -987654321 AS IDUSO"
        " FROM CON_EMPENHO EMP"
        " JOIN CON_EMPENHO_FONTE CEF ON (CEF.ID = (SELECT FIRST 1 X.ID"
        " FROM CON_EMPENHO_FONTE X WHERE X.ID_EMPENHO = EMP.ID ORDER BY X.ID))"
        " JOIN TBO_DESPESA TD ON (TD.ID = EMP.ID_DESPESA)"
        " JOIN CON_CREDOR C ON (C.CRE_CODIGO = EMP.CRE_CODIGO)"
        " JOIN PPA_ACOES PP ON (PP.ID = TD.ID_ACAO)"
        " LEFT JOIN CON_CONTRATO CC ON (CC.ID = EMP.ID_CONTRATO)"
        " WHERE EMP.ID_REMESSA IS NULL AND EMP.EXE_ANO = :EXE AND EMP.EXE_ANO = :EMP_ANO"
        " AND EMP.ENT_CODIGO = :ENT AND EMP.ID = :ID";
    auto rows = FConnection.GetDataSet(a, false);
    rows->addParameter("UF", TLibFunctions::getVersaoEstado())
        .addParameter("EXE", dados.exercicio)
        .addParameter("EMP_ANO", empAno)
        .addParameter("ENT", dados.entidade)
        .addParameter("ID", id)
        .open();
    return rows;
}

void TConEmpenhoDAO::setIdRemessa(int AIdRemessa, int AIdEmpenho, int AExeAno, int AEntCodigo,
                                  int AEmpAno) {
    FConnection.ExecuteSql(
        "UPDATE CON_EMPENHO SET ID_REMESSA = ? WHERE ENT_CODIGO = ? AND ID_REMESSA IS NULL"
        " AND ID = ?",
        {TFieldValue(AIdRemessa), TFieldValue(AEntCodigo), TFieldValue(AIdEmpenho)});
    FConnection.ExecuteSql(
        "UPDATE CON_EMPENHO_RESTOS SET ID_REMESSA = ? WHERE EXE_ANO = ? AND ENT_CODIGO = ?"
        " AND ID_REMESSA IS NULL AND ID = ? AND EMP_ANO = ?",
        {TFieldValue(AIdRemessa), TFieldValue(AExeAno), TFieldValue(AEntCodigo),
         TFieldValue(AIdEmpenho), TFieldValue(AEmpAno)});
}

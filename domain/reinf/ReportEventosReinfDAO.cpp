/*
 * Builds the statement of each Reinf report tag and opens its rows. getDatasetMaster settles the
 * entity list, lets the tag choose a builder and binds the collected values. A builder writes SQL
 * text and fills TBoundValues side by side, so each marker in the text needs a value of the same
 * name; the dates of tags 404, 405 and 412 go into the text as literals instead. The filter is
 * changed on the way: strentidadesselecionadas ends up holding the entities settled on, for
 * whoever reads the filter afterwards.
 */
#include "domain/reinf/ReportEventosReinfDAO.hpp"

#include <string>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Filters.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/StrictNumber.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/ReportParams.hpp"

namespace ReportEventosReinfDAODetail {

using TBoundValues = TLibFunctionsDatabase::TBoundValues;

// The integers of a list separated by commas (blanks around each allowed); a member that is no
// integer fails with the number reader's message.
std::vector<int> Integers(const std::string& AText) {
    // "12, 7" gives 12 and 7: the first comma is at 2, so the next member starts at 3, and as no
    // comma follows, the rest " 7" is trimmed and ends the loop. The list is never empty, because
    // a text without commas is one member. Duplicates and order are kept.
    std::vector<int> list;
    size_t start = 0;
    while (true) {
        const size_t comma = AText.find(',', start);
        list.push_back(TStrictNumber::ToIntOrRaise(TAscii::Trim(
            AText.substr(start, comma == std::string::npos ? std::string::npos : comma - start))));
        if (comma == std::string::npos)
            return list;
        start = comma + 1;
    }
}

// " IN (:P0, :P1 ...)" of the list, each member bound under APrefix and its position.
std::string InList(const std::vector<int>& AList, const std::string& APrefix,
                   TBoundValues& AValues) {
    // Members 12 and 7 under "ENT" give " IN (:ENT0, :ENT1)". An empty list would give " IN ()",
    // which is not valid SQL; the callers pass lists from Integers, which have at least one
    // member. Two lists in one statement need different prefixes.
    std::string marks;
    for (size_t i = 0; i < AList.size(); ++i)
        marks += (i ? ", " : "") + AValues.Set(APrefix + std::to_string(i), AList[i]);
    return " IN (" + marks + ")";
}

// The selected entities: AEntidade unless the print is consolidated with a list.
std::vector<int> Entidades(TFilterReport& AFilter, int AEntidade) {
    // The choice is written back to the filter before it is read. With "3,5" selected and entity
    // 2, consolidado 0 leaves "2" and returns only 2, while consolidado 1 returns 3 and 5.
    if (TAscii::Trim(AFilter.strentidadesselecionadas).empty() || AFilter.consolidado == 0)
        AFilter.strentidadesselecionadas = std::to_string(AEntidade);
    return Integers(AFilter.strentidadesselecionadas);
}

// The month of a dd/mm/yyyy date as 'YYYY-MM', the form of EVE_PERAPUR.
std::string Periodo(const std::string& AData) {
    // The day is dropped: "15/03/2024" gives "2024-03", so a range that starts in mid-month takes
    // in the whole month. Year first and a two-digit month make the texts sort as the dates do,
    // which the BETWEEN of tag 411 relies on.
    return FormatDateTime("yyyy-mm", StrToDateOnly(AData));
}

// The year, commitment, creditor, date and entity conditions that both halves of tags 404 and
// 405 share, on the invoice alias NF; ADataInicial and ADataFinal are date literals.
std::string CondicoesNotas(const std::string& ADataInicial, const std::string& ADataFinal,
                           const std::string& AEntidades) {
    // Starts with AND, so the caller must already have opened a WHERE. The markers used here get
    // their values from BindFaixas, the entity list arrives with its own " IN (...)", and both
    // range ends are included.
    return " AND NF.EXE_ANO = :EXE"
           " AND NF.EMP_N_EMPENHO BETWEEN :EMP1 AND :EMP2"
           " AND NF.CRE_CODIGO BETWEEN :CRED1 AND :CRED2"
           " AND NF.NOT_DATA BETWEEN " +
           ADataInicial + " AND " + ADataFinal + " AND NF.ENT_CODIGO" + AEntidades;
}

// Serves tags 404, 405 and 412. Tag 411 has neither a year nor a commitment condition and binds
// its creditor range itself.
void BindFaixas(const TFilterReport& AFilter, int AExercicio, TBoundValues& AValues) {
    AValues.Set("EXE", AExercicio);
    AValues.Set("EMP1", AFilter.emp1);
    AValues.Set("EMP2", AFilter.emp2);
    AValues.Set("CRED1", AFilter.cred1);
    AValues.Set("CRED2", AFilter.cred2);
}

// Tag 404: per entity, commitment, liquidation, invoice number and series, the invoice with its
// services summed, and the bank account of the INSS collection of that invoice's DAM.
std::string NotasInssReinf(TFilterReport& AFilter, int AExercicio, int AEntidade,
                           TBoundValues& AValues) {
    const std::string entidades = InList(Entidades(AFilter, AEntidade), "ENT", AValues);
    const std::string dataInicial = TLibFunctions::DateToFBDate(AFilter.data_inicial);
    const std::string dataFinal = TLibFunctions::DateToFBDate(AFilter.data_final);
    BindFaixas(AFilter, AExercicio, AValues);
    // Both halves use this one list, since a UNION matches columns by position. The join repeats
    // an invoice for each of its services, so MAX takes the invoice's own values once while SUM
    // adds up the services: an invoice of 1000 with service bases of 600 and 400 shows 1000 in
    // both places, not an invoice value of 2000.
    const std::string colunas =
        "SELECT NF.ENT_CODIGO, MAX(NF.CRE_CODIGO) CRE_CODIGO, MAX(C.CRE_NOME) CRE_NOME,"
        " MAX(NF.CG_IDENTIFICACAO) CG_IDENTIFICACAO,"
        " MAX(COALESCE(C.CRE_CPF, C.CRE_CNPJ)) CPFCNPJ, NF.EMP_N_EMPENHO, NF.LIQ_NUMERO,"
        " NF.NOT_NUMERO, NF.NOT_SERIE, MAX(NF.NOT_DATA) NOT_DATA,"
        " MAX(NF.NOT_VALOR_NOTA) NOT_VALOR_NOTA, MAX(NF.NOT_VALOR_DESCONTO) NOT_VALOR_DESCONTO,"
        " MAX(NF.NOT_VALOR_LIQUIDO) NOT_VALOR_LIQUIDO, SUM(S.TPS_VLRBASERET) TPS_VLRBASERET,"
        " SUM(S.TPS_VLRRETENCAO) TPS_VLRRETENCAO";
    // The group is given by position in colunas: entity, commitment, liquidation, invoice number
    // and series. Moving or inserting a column there means renumbering here.
    const std::string condicoes = " WHERE NF.RETENCAO_INSS_REINF = 1" +
                                  CondicoesNotas(dataInicial, dataFinal, entidades) +
                                  " GROUP BY 1, 6, 7, 8, 9";
    // The inner join leaves out an invoice that has no service rows.
    const std::string ano = colunas +
                            " FROM CON_NOTA_FISCAL NF"
                            " JOIN CON_CREDOR C ON (NF.CRE_CODIGO = C.CRE_CODIGO)"
                            " JOIN CON_NOTA_FISCAL_SERVICO S ON (S.ENT_CODIGO = NF.ENT_CODIGO"
                            " AND S.EXE_ANO = NF.EXE_ANO AND S.EMP_N_EMPENHO = NF.EMP_N_EMPENHO"
                            " AND S.LIQ_NUMERO = NF.LIQ_NUMERO AND S.NOT_SERIE = NF.NOT_SERIE"
                            " AND S.NOT_NUMERO = NF.NOT_NUMERO)" +
                            condicoes;
    // The markers repeat those of the first half, so one bound value serves both.
    const std::string restos =
        colunas +
        " FROM CON_NOTA_FISCAL_RESTOS NF"
        " JOIN CON_NOTA_FISCAL_RESTOS_SERVICO S ON (S.ENT_CODIGO = NF.ENT_CODIGO"
        " AND S.EXE_ANO = NF.EXE_ANO AND S.EMP_ANO = NF.EMP_ANO"
        " AND S.EMP_N_EMPENHO = NF.EMP_N_EMPENHO AND S.LIQ_NUMERO = NF.LIQ_NUMERO"
        " AND S.NOT_SERIE = NF.NOT_SERIE AND S.NOT_NUMERO = NF.NOT_NUMERO)"
        " JOIN CON_CREDOR C ON (NF.CRE_CODIGO = C.CRE_CODIGO)" +
        condicoes;
    // FIRST 1 keeps the account lookup to a single row, as a subquery used as a column must not
    // return more; without a match the account is null and the invoice still appears. Removing the
    // dots lets "I.N.S.S." match, and CONTAINING ignores case. The outer NF is the united result,
    // not the invoice table that bears the alias inside.
    return "SELECT NF.ENT_CODIGO, ENT.ENT_NOME, NF.CRE_CODIGO, NF.CRE_NOME, NF.CPFCNPJ,"
           " NF.CG_IDENTIFICACAO, NF.EMP_N_EMPENHO, NF.LIQ_NUMERO, NF.NOT_NUMERO, NF.NOT_SERIE,"
           " NF.NOT_DATA, NF.NOT_VALOR_NOTA, NF.NOT_VALOR_DESCONTO, NF.NOT_VALOR_LIQUIDO,"
           " NF.TPS_VLRBASERET, NF.TPS_VLRRETENCAO,"
           " (SELECT FIRST 1 CC.COC_CODIGO FROM CON_LANC_MOV_EXTRA_RECEITA LR"
           " JOIN CON_TIPO_CONTA_EXTRA TCE ON (LR.TCE_CODIGO = TCE.TCE_CODIGO)"
           " JOIN CON_CC_LANCAMENTOS CC ON (LR.EXE_ANO = CC.EXE_ANO"
           " AND LR.ENT_CODIGO = CC.ENT_CODIGO AND LR.LVR_RAZAO_FINANCEIRO = CC.LVR_LANC_RAZAO)"
           " WHERE LR.MOV_TIPO = 'C'"
           " AND REPLACE(TCE.TCE_DESCRICAO, '.', '') CONTAINING ('INSS')"
           " AND LR.ENT_CODIGO = NF.ENT_CODIGO AND LR.EXE_ANO = :EXE"
           " AND LR.EMP_N_EMPENHO = NF.EMP_N_EMPENHO AND LR.LIQ_NUMERO = NF.LIQ_NUMERO"
           " AND LR.MOV_NUM_DAM = NF.NOT_NUMERO) COC_CODIGO"
           " FROM (" +
           ano + " UNION " + restos +
           ") NF"
           " JOIN CON_ENTIDADE ENT ON (NF.ENT_CODIGO = ENT.ENT_CODIGO)"
           " ORDER BY ENT.ENT_CODIGO, NF.CRE_CODIGO, NF.NOT_DATA, NF.EMP_N_EMPENHO,"
           " NF.LIQ_NUMERO";
}

// Tag 405: the invoices of acquisitions from rural producers with their contributions.
std::string NotasRurais(TFilterReport& AFilter, int AExercicio, int AEntidade,
                        TBoundValues& AValues) {
    const std::string entidades = InList(Entidades(AFilter, AEntidade), "ENT", AValues);
    const std::string dataInicial = TLibFunctions::DateToFBDate(AFilter.data_inicial);
    const std::string dataFinal = TLibFunctions::DateToFBDate(AFilter.data_final);
    BindFaixas(AFilter, AExercicio, AValues);
    // Writes the same select for either invoice table, so the columns of the two halves cannot
    // drift apart. No services are joined, hence no grouping. A null AQUISICAO_RURAL counts as 0
    // and leaves the invoice out.
    const auto metade = [&](const char* ATabela) {
        return std::string(
                   "SELECT NF.ENT_CODIGO, NF.CRE_CODIGO, C.CRE_NOME, NF.CG_IDENTIFICACAO,"
                   " NF.EMP_N_EMPENHO, NF.LIQ_NUMERO, NF.NOT_NUMERO, NF.NOT_SERIE, NF.NOT_DATA,"
                   " NF.NOT_VALOR_NOTA, NF.NOT_VALOR_DESCONTO, NF.NOT_VALOR_LIQUIDO,"
                   " NF.VALOR_CONTRI_RURAL, NF.VALOR_CONTRI_GILRAT, NF.VALOR_CONTRI_SENAR"
                   " FROM ") +
               ATabela +
               " NF JOIN CON_CREDOR C ON (NF.CRE_CODIGO = C.CRE_CODIGO)"
               " WHERE COALESCE(NF.AQUISICAO_RURAL, 0) > 0" +
               CondicoesNotas(dataInicial, dataFinal, entidades);
    };
    // UNION, unlike UNION ALL, also merges rows that are equal in every column.
    return "SELECT NF.ENT_CODIGO, ENT.ENT_NOME, NF.CRE_CODIGO, NF.CRE_NOME, NF.CG_IDENTIFICACAO,"
           " NF.EMP_N_EMPENHO, NF.LIQ_NUMERO, NF.NOT_NUMERO, NF.NOT_SERIE, NF.NOT_DATA,"
           " NF.NOT_VALOR_NOTA, NF.NOT_VALOR_DESCONTO, NF.NOT_VALOR_LIQUIDO,"
           " NF.VALOR_CONTRI_RURAL, NF.VALOR_CONTRI_GILRAT, NF.VALOR_CONTRI_SENAR"
           " FROM (" +
           metade("CON_NOTA_FISCAL") + " UNION " + metade("CON_NOTA_FISCAL_RESTOS") +
           ") NF"
           " JOIN CON_ENTIDADE ENT ON (NF.ENT_CODIGO = ENT.ENT_CODIGO)"
           " ORDER BY ENT.ENT_CODIGO, NF.CRE_CODIGO, NF.NOT_DATA, NF.EMP_N_EMPENHO,"
           " NF.LIQ_NUMERO";
}

// Tag 411: one row per payment of the entity's R-4010 and R-4020 events of the period, the
// R-4020 rows carrying their CNPJ, gross value and IR base under the R-4010 names.
// EXIBE_AVISO marks a judicial payment without its judicial-process row.
std::string Eventos(TFilterReport& AFilter, int AEntidadeRequisicao, TBoundValues& AValues) {
    // The Reinf entity of the filter wins over the one of the request; 0 means none was given.
    const int entidade = AFilter.entidade_reinf != 0 ? AFilter.entidade_reinf : AEntidadeRequisicao;
    if (TAscii::Trim(AFilter.strentidadesselecionadas).empty() || AFilter.consolidado == 0)
        AFilter.strentidadesselecionadas = std::to_string(entidade);
    AValues.Set("PER1", Periodo(AFilter.data_inicial));
    AValues.Set("PER2", Periodo(AFilter.data_final));
    AValues.Set("ENTIDADE", entidade);
    AValues.Set("CRED1", AFilter.cred1);
    AValues.Set("CRED2", AFilter.cred2);
    // Goes into both halves, so each must name its event table EVT.
    std::string condicoes =
        " WHERE EVT.EVE_PERAPUR BETWEEN :PER1 AND :PER2 AND EVT.ENT_CODIGO = :ENTIDADE"
        " AND EVT.CRE_CODIGO BETWEEN :CRED1 AND :CRED2";
    // The list narrows the range and does not replace it: with creditors 1 to 100 and the list
    // "50,200" only 50 remains.
    if (!TAscii::Trim(AFilter.credor_reinf).empty())
        condicoes += " AND EVT.CRE_CODIGO" + InList(Integers(AFilter.credor_reinf), "CRE", AValues);

    // This half names the columns of the union. The inner joins leave out events without payments
    // and natures missing from REINF_TI_NATUREZA. A null INDJUD is read as 'N', so EXIBE_AVISO is
    // true only for 'S' without a process row.
    const std::string r4010 =
        "SELECT 4010 AS EVT, EVT.ID, EVT.WS_RECIBO EVE_NRRECIBO, EVT.STATUS, EVT.CRE_CODIGO,"
        " EVT.BEN_CPFBENEF, EVT.BEN_NMBENEF, RR.NATREND, TN.DESCRICAO, RR.OBSERV,"
        " CAST(RRP.DTFG AS DM_DATE) DTFG, RRP.VLRRENDBRUTO, RRP.VLRRENDTRIB, RRP.VLRIR,"
        " RRP.OBSERV AS PAG_HISTORICO, RRP.OP_NUMERO, RRP.ENT_CODIGO, RRP.EXE_ANO, RRP.OP_TIPO,"
        " RRP.EMP_N_EMPENHO, RRP.LIQ_NUMERO, RRP.PAG_NUMERO, COALESCE(RRP.INDJUD,'N') INDJUD,"
        " (COALESCE(RRP.INDJUD,'N')='S' AND NOT EXISTS(SELECT PPJ.ID FROM"
        " REINF_R4010_REND_PGTO_PROC_JUD PPJ WHERE PPJ.ID_R4010_REND_PGTO=RRP.ID)) EXIBE_AVISO"
        " FROM REINF_R4010 EVT"
        " JOIN REINF_R4010_REND RR ON (RR.ID_R4010 = EVT.ID)"
        " JOIN REINF_TI_NATUREZA TN ON (TN.NATUREZA = RR.NATREND)"
        " JOIN REINF_R4010_REND_PGTO RRP ON (RRP.ID_R4010_REND = RR.ID)" +
        condicoes;
    // Must keep the column order of the half above: the twelfth column, VLRBRUTO, comes out as
    // VLRRENDBRUTO and the thirteenth, VLRBASEIR, as VLRRENDTRIB.
    const std::string r4020 =
        "SELECT 4020 AS EVT, EVT.ID, EVT.WS_RECIBO EVE_NRRECIBO, EVT.STATUS, EVT.CRE_CODIGO,"
        " EVT.BEN_CNPJBENEF, EVT.BEN_NMBENEF, RR.NATREND, TN.DESCRICAO, RR.OBSERV,"
        " CAST(RRP.DTFG AS DM_DATE) DTFG, RRP.VLRBRUTO, RRP.VLRBASEIR, RRP.VLRIR,"
        " RRP.OBSERVE AS PAG_HISTORICO, RRP.OP_NUMERO, RRP.ENT_CODIGO, RRP.EXE_ANO, RRP.OP_TIPO,"
        " RRP.EMP_N_EMPENHO, RRP.LIQ_NUMERO, RRP.PAG_NUMERO, COALESCE(RRP.INDJUD,'N') INDJUD,"
        " (COALESCE(RRP.INDJUD,'N')='S' AND NOT EXISTS(SELECT PPJ.ID FROM"
        " REINF_R4020_PGTO_PROC_JUD PPJ WHERE PPJ.REINF_R2040_ID_PGTO=RRP.ID)) EXIBE_AVISO"
        " FROM REINF_R4020 EVT"
        " JOIN REINF_R4020_RENDIMENTO RR ON (RR.REINF_R4020_ID = EVT.ID)"
        " JOIN REINF_TI_NATUREZA TN ON (TN.NATUREZA = RR.NATREND)"
        " JOIN REINF_R4020_REND_PGTO RRP ON (RRP.REINF_R4020_ID_REND = RR.ID)" +
        condicoes;
    // UNION ALL keeps payments whose rows happen to be equal. The WHERE 1=1 lets each optional
    // condition below simply start with AND.
    std::string sql =
        "SELECT EVT, ID, EVE_NRRECIBO, STATUS, CRE_CODIGO, BEN_CPFBENEF, BEN_NMBENEF, NATREND,"
        " DESCRICAO, OBSERV, DTFG, VLRRENDBRUTO, VLRRENDTRIB, VLRIR, PAG_HISTORICO, OP_NUMERO,"
        " ENT_CODIGO, EXE_ANO, OP_TIPO, EMP_N_EMPENHO, LIQ_NUMERO, PAG_NUMERO, INDJUD,"
        " EXIBE_AVISO FROM (" +
        r4010 + " UNION ALL " + r4020 + ") WHERE 1=1";
    // The two halves take their ids from different tables, so an id alone can select an R-4010 and
    // an R-4020 event; the type, 4010 or 4020, separates them. Zero or less means no condition.
    if (AFilter.id_evt_reinf > 0)
        sql += " AND ID=" + AValues.Set("IDEVT", AFilter.id_evt_reinf);
    if (AFilter.tipo_evt_reinf > 0)
        sql += " AND EVT=" + AValues.Set("TIPOEVT", AFilter.tipo_evt_reinf);
    return sql + " ORDER BY EVT, ID, CRE_CODIGO, NATREND, DTFG";
}

// Tag 412: the payments that SP_REINF_R4000_LIST lists for the period (mode 1) and entities.
std::string Pagamentos(TFilterReport& AFilter, int AExercicio, int AEntidade,
                       TBoundValues& AValues) {
    // Entities 3 and 5 give ",3,5,": with a comma on both sides of each member, ",3," is not found
    // in ",13,". The whole list is bound as one text, being a single argument of the procedure.
    std::string lista = ",";
    for (const int entidade : Entidades(AFilter, AEntidade))
        lista += std::to_string(entidade) + ",";
    const std::string dataInicial = TLibFunctions::DateToFBDate(AFilter.data_inicial);
    const std::string dataFinal = TLibFunctions::DateToFBDate(AFilter.data_final);
    BindFaixas(AFilter, AExercicio, AValues);
    AValues.Set("ENTIDADES", lista);
    // Year, dates and entities are arguments of the procedure, while the creditor and commitment
    // ranges only filter the rows it returns.
    return "SELECT ENT_CODIGO, ENT_NOME, CRE_CODIGO, CRE_NOME, CPF_CNPJ, CRE_PESSOA, NATUREZA,"
           " DESCRICAO, EMP_N_EMPENHO, LIQ_NUMERO, OP_NUMERO, PAG_DATA, VALOR_BRUTO,"
           " VALOR_BASE_RET, VALOR_IR, EMP_HISTORICO"
           " FROM SP_REINF_R4000_LIST(:EXE, " +
           dataInicial + ", " + dataFinal +
           ", 1, :ENTIDADES)"
           " WHERE CRE_CODIGO BETWEEN :CRED1 AND :CRED2"
           " AND EMP_N_EMPENHO BETWEEN :EMP1 AND :EMP2"
           " ORDER BY ENT_CODIGO, CRE_CODIGO, NATUREZA, EMP_N_EMPENHO";
}

}  // namespace ReportEventosReinfDAODetail

// Year and entity are read before the filter is checked. A missing filter or an unknown tag raises
// TReportError before any dataset is created.
std::shared_ptr<IDataSet> TReportEventosReinfDAO::getDatasetMaster(TReportParams& Aparams) {
    using namespace ReportEventosReinfDAODetail;
    const int exercicio = Exercicio(Aparams);
    const int entidade = Entidade(Aparams);
    if (!Aparams.filter)
        throw TReportError("Não foi encontrado os parâmetros para a requisição.");
    TFilterReport& f = *Aparams.filter;
    // The reference changes the caller's filter. The builders that call Entidades repeat this rule
    // with the same entity and so find the list already settled.
    if (TAscii::Trim(f.strentidadesselecionadas).empty() || f.consolidado == 0)
        f.strentidadesselecionadas = std::to_string(entidade);

    TBoundValues values;
    std::string sql;
    switch (Aparams.TagRelatorio) {
        case 404:
            sql = NotasInssReinf(f, exercicio, entidade, values);
            break;
        case 405:
            sql = NotasRurais(f, exercicio, entidade, values);
            break;
        case 411:
            sql = Eventos(f, entidade, values);
            break;
        case 412:
            sql = Pagamentos(f, exercicio, entidade, values);
            break;
        default:
            throw TReportError("Não foi definido o SQL do Relatório");
    }
    auto data = FConnection.GetDataSet(sql, false);
    // The values can be bound only once the dataset exists with its statement, and must be in
    // place before it is opened.
    values.BindTo(*data);
    data->open();
    return data;
}

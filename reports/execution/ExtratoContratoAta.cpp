// The price-registration and direct-procurement statements (tags 335, 348, 386, 403, 408, 413,
// 414): the commitments made under a bidding, a price-registration record, a credenciamento or a
// dispensa, each with the bidding's data and legal basis from the internal-control system.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace ExtratoContratoAtaDetail {

using namespace TExecFrame;

// The bidding year and number ranges: the filter's value, or every one when it is 0.
struct TFaixas {
    // Both ends of each range are inclusive, as they end up in BETWEEN conditions or as arguments
    // of SP_REL_ATA_EXTRATO.
    int Ano1, Ano2, Num1, Num2;
};

TFaixas Faixas(const TFilterReport& f, int AExercicio) {
    // Year 2023 and number 15 give {2023, 2023, 15, 15}; with both at 0 in exercício 2024 the
    // result is {1950, 2024, 0, 999999999}. Year and number open up independently, so number 15
    // without a year finds 15 of every year from 1950 on.
    return {f.ano_licitacao ? f.ano_licitacao : 1950, f.ano_licitacao ? f.ano_licitacao : AExercicio,
            f.nlicitacao ? f.nlicitacao : 0, f.nlicitacao ? f.nlicitacao : 999999999};
}

// ",1,3,": the filter's list, the working entity when it is empty.
std::string Entidades(const TFilterReport& f, int AEntidade) {
    // Only an empty list falls back to the working entity here; consolidado is not looked at,
    // unlike in MasterLicitacao.
    return TAscii::Trim(f.strentidadesselecionadas).empty()
               ? "," + std::to_string(AEntidade) + ","
               : "," + JuntaLista(ListaEntidades(f.strentidadesselecionadas)) + ",";
}

// Shared by the three masters built on Ata. The text starts with a space because it is appended
// straight after the last condition, so it has to be the last piece added.
const char* kOrdem =
    " ORDER BY NRATA, CRE_CPFCNPF, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, EMP_DATA_ORDEM,"
    " PAG_DATA_ORDEM, PAG_NUMERO, OP_NUMERO_AUX, EMP_ANO, LIQ_NUMERO, NOTA_NUMERO_ORDEM";

// "SP_REL_ATA_EXTRATO(...)": the four ranges, consolidado, ADate, the list, emp1 and, with
// ATipo, the ninth argument.
TStatement Ata(const TFilterReport& f, const TFaixas& r, const std::string& AEntidades,
               TDateTime ADate, const TFieldValue* ATipo) {
    // The arguments are positional, so their order here has to follow the procedure's parameters:
    // five integers, the date, the entity list and emp1.
    TStatement s("SELECT * FROM SP_REL_ATA_EXTRATO(");
    s.Values({r.Ano1, r.Ano2, r.Num1, r.Num2, f.consolidado})
        .Add(", ")
        .Typed(ADate, "DATE")
        .Add(", ")
        .Typed(AEntidades, "VARCHAR(2000)")
        .Add(", ")
        .Value(f.emp1);
    // A null pointer and a null value are different things: nullptr leaves the ninth argument out
    // of the call, while a pointer to an empty TFieldValue still passes it, as a NULL typed
    // INTEGER.
    if (ATipo)
        s.Add(", ").Typed(*ATipo, "INTEGER");
    // The neutral 1 = 1 lets this range and whatever the callers append start with AND, whichever
    // conditions are present.
    s.Add(") WHERE 1 = 1").Between("CRE_CODIGO", f.cred1, f.cred2);
    return s;
}

// 335: the commitments by bidding, their own bidding or their contract's.
TStatement MasterLicitacao(TReportParams& AParams) {
    TFilterReport& f = Filter(AParams);
    const int exercicio = Exercicio(AParams);
    const int entidade = Entidade(AParams);
    // A list sent while consolidado is 0 is replaced by the working entity; the list counts only
    // in a consolidated report.
    if (TAscii::Trim(f.strentidadesselecionadas).empty() || f.consolidado == 0)
        f.strentidadesselecionadas = std::to_string(entidade);
    // The outer commas make the POSITION test below exact: entity 3 is looked up as ',3,' and so
    // is not found inside ',13,'.
    const std::string entidades = "," + JuntaLista(ListaEntidades(f.strentidadesselecionadas)) + ",";
    // Writes the normalised list back to the filter without its outer commas: ',1,3,' has five
    // characters, so substr(1, 3) gives '1,3'. Part asks for the consolidated list only after this
    // has run.
    f.strentidadesselecionadas = entidades.substr(1, entidades.size() - 2);
    const TDateTime inicio = Data(f.data_inicial);
    const TDateTime fim = Data(f.data_final);
    // Builds one half of the union: with false the bidding data comes from the commitment itself,
    // with true from its contract. Both halves must give the same columns in the same order, so a
    // column added to one variant needs its counterpart in the other.
    const auto parte = [&](bool AContrato) {
        TStatement s("SELECT ");
        // The contract's columns take the commitment's names, so the outer query can filter both
        // halves with one set of conditions. The modality is a LEFT JOIN, so a commitment whose
        // modality has no description for the client's VERSAO_ESTADO still appears.
        s.Add(AContrato ? "CC.CONT_LICIT_NUMERO AS EMP_NUM_LICITACAO, CC.CONT_LICIT_ANO AS"
                          " EMP_ANO_LICITACAO, CC.CONT_DATA AS EMP_DATA_LICITACAO,"
                          " CC.CONT_LICIT_MODALIDADE AS EMP_MOD_LICITACAO"
                        : "E.EMP_NUM_LICITACAO, E.EMP_ANO_LICITACAO, E.EMP_DATA_LICITACAO,"
                          " E.EMP_MOD_LICITACAO")
            .Add(
                ", ML.MLIC_DESCRICAO, C.CRE_CODIGO, C.CRE_NOME,"
                " IIF(C.CRE_PESSOA = 'F', C.CRE_CPF, C.CRE_CNPJ) AS CPF_CNPJ, E.EMP_N_EMPENHO,"
                " E.EMP_DATA, D.DES_DOTACAO AS CODIGO, D.FONTE_RECURSOS, D.FONTE_IDUSO,"
                " E.EMP_VALOR, E.ENT_CODIGO, E.EXE_ANO, E.EMP_CDLICITACAO FROM CON_EMPENHO E"
                " JOIN TBO_DESPESA D ON (D.DES_CODREDUZIDO = E.DES_CODREDUZIDO AND"
                " D.ENT_CODIGO = E.ENT_CODIGO AND D.EXE_ANO = E.EXE_ANO)"
                " JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)")
            .Add(AContrato ? " JOIN CON_CONTRATO CC ON (E.ID_CONTRATO = CC.ID)" : "")
            .Add(" LEFT JOIN TI_MODALIDADE_LICITACAO ML ON (ML.MLIC_CODIGO = ")
            .Add(AContrato ? "CC.CONT_LICIT_MODALIDADE" : "E.EMP_MOD_LICITACAO")
            .Add(
                " AND ML.VERSAO_ESTADO = (SELECT FIRST 1 I.VERSAO_ESTADO FROM INFO_CLIENTE I))"
                " WHERE ")
            .Add(AContrato ? "CC.CONT_LICIT_NUMERO IS NOT NULL AND CC.CONT_LICIT_NUMERO <> 0"
                             " AND E.ID_CONTRATO IS NOT NULL AND E.ID_CONTRATO <> 0"
                           : "E.EMP_NUM_LICITACAO IS NOT NULL AND E.EMP_NUM_LICITACAO <> 0")
            .Add(" AND E.EXE_ANO = ")
            .Value(exercicio)
            .Between("E.EMP_DATA", inicio, fim)
            .Add(" AND POSITION(',' || E.ENT_CODIGO || ',' IN ")
            .Typed(entidades, "VARCHAR(2000)")
            .Add(") > 0")
            .Between("C.CRE_CODIGO", f.cred1, f.cred2);
        return s;
    };
    // DISTINCT merges a commitment that both halves find with equal bidding data; if its own
    // bidding is 15/2023 and its contract's is 8/2022, it stays as two rows, one under each. The
    // document is selected twice because TextoLegal reads it as CRE_CPFCNPF, the name it also has
    // in the Ata masters.
    TStatement s("SELECT DISTINCT EMP_NUM_LICITACAO || '/' || EMP_ANO_LICITACAO AS CHAVE,"
                 " EMP_NUM_LICITACAO, EMP_ANO_LICITACAO, EMP_DATA_LICITACAO, EMP_MOD_LICITACAO,"
                 " (SELECT U.RETORNO FROM SP_UPPER(X.MLIC_DESCRICAO) U) AS MLIC_DESCRICAO,"
                 " CRE_CODIGO, CRE_NOME, CPF_CNPJ, CPF_CNPJ AS CRE_CPFCNPF, EMP_N_EMPENHO, EMP_DATA,"
                 " CODIGO, FONTE_RECURSOS, FONTE_IDUSO, EMP_VALOR, ENT_CODIGO FROM (");
    s.Append(parte(false)).Add(" UNION ALL ").Append(parte(true)).Add(") X WHERE 1 = 1");
    // These conditions sit outside the union so that they test the bidding number, year and
    // modality of either origin. A 0 in the filter means no restriction.
    if (f.nlicitacao != 0)
        s.Add(" AND EMP_NUM_LICITACAO = ").Value(f.nlicitacao);
    if (f.ano_licitacao != 0)
        s.Add(" AND EMP_ANO_LICITACAO = ").Value(f.ano_licitacao);
    if (f.tipolicitacao != 0)
        s.Add(" AND EMP_MOD_LICITACAO = ").Value(f.tipolicitacao);
    // Both halves take EMP_CDLICITACAO from the commitment, also where number and year come from
    // the contract.
    if (f.codlicitacao != 0)
        s.Add(" AND EMP_CDLICITACAO = ").Value(f.codlicitacao);
    // A homologation date that is no date is refused (it used to become today).
    if (!TAscii::Trim(f.data_homologacao).empty())
        s.Add(" AND EMP_DATA_LICITACAO = ").Typed(Data(f.data_homologacao), "DATE");
    // Keeps the rows of one bidding together, and within it those of one creditor.
    s.Add(" ORDER BY EMP_ANO_LICITACAO, EMP_NUM_LICITACAO, CRE_CODIGO, ENT_CODIGO, EMP_N_EMPENHO");
    return s;
}

// 348, 403: the execution of the price-registration records.
TStatement MasterAta(TReportParams& AParams) {
    TFilterReport& f = Filter(AParams);
    const int exercicio = Exercicio(AParams);
    const int entidade = Entidade(AParams);
    // Only tag 403 passes the filter's emp1 on to the procedure; 348 runs with 0.
    if (f.tag_relatorio != 403)
        f.emp1 = 0;
    // Type 0 goes to the procedure as NULL. This depends on the master being built before
    // ControleAta, which turns a 0 in the same filter into 99; in the other order the procedure
    // would receive 99.
    const TFieldValue tipo = f.tipolicitacao == 0 ? TFieldValue() : TFieldValue(f.tipolicitacao);
    TStatement s = Ata(f, Faixas(f, exercicio), Entidades(f, entidade), Data(f.data_inicial), &tipo);
    // The extra conditions of 403 drop the rows that carry no commitment number and those of other
    // exercícios.
    if (f.tag_relatorio == 403)
        s.Add(" AND NUMERO_EMPENHO IS NOT NULL AND NUMERO_EMPENHO <> '' AND EXE_ANO = ").Value(exercicio);
    s.Add(kOrdem);
    return s;
}

// 386: the closing term of a record, up to the last day of the competência's month.
TStatement MasterTermoAta(TReportParams& AParams) {
    TFilterReport& f = Filter(AParams);
    const int exercicio = Exercicio(AParams);
    const int entidade = Entidade(AParams);
    const int competencia = Competencia(AParams, kMesNaoInformada);
    if (competencia < 1 || competencia > 12)
        throw TReportError("Valor inválido para competencia: '" + std::to_string(competencia) + "'");
    f.emp1 = 0;
    // Exercício 2024 with competência 2 gives 29/02/2024, as the day count takes the year into
    // account.
    const TDateTime fim = TDateTime::Encode(exercicio, competencia, DaysInMonth(exercicio, competencia));
    // The procedure is called with eight arguments here, so the filter's bidding type has no
    // influence on these rows.
    TStatement s = Ata(f, Faixas(f, exercicio), Entidades(f, entidade), fim, nullptr);
    s.Add(kOrdem);
    return s;
}

// 408, 413, 414: the credenciamentos and dispensas.
TStatement MasterContratacaoDireta(TReportParams& AParams) {
    TFilterReport& f = Filter(AParams);
    const int exercicio = Exercicio(AParams);
    const int entidade = Entidade(AParams);
    f.emp1 = 0;
    // A type of 0 is passed as 0 here, not as NULL as MasterAta does. The value is copied before
    // ControleContratacaoDireta can change it to 99.
    const TFieldValue tipo(f.tipolicitacao);
    // The date argument is the filter's final date; MasterAta passes the initial one.
    TStatement s = Ata(f, Faixas(f, exercicio), Entidades(f, entidade), Data(f.data_final), &tipo);
    if (f.codlicitacao != 0)
        s.Add(" AND CDLICITACAO = ").Value(f.codlicitacao);
    s.Add(kOrdem);
    return s;
}

// The internal-control statements: text for another system's database, made only of this
// code's words and integers.
std::string N(int64_t AValue) { return std::to_string(AValue); }

// Takes the number before the slash: for '15/2023' the slash is at 3, two characters are cut and
// the result is 15. Text without a slash would give a length of -1 and '/' alone an empty text to
// cast, so the value needs digits in front of a slash.
std::string ParteNumero(const std::string& AColumn) {
    return "CAST(SUBSTRING(" + AColumn + " FROM 1 FOR POSITION('/' IN " + AColumn +
           ") - 1) AS INTEGER)";
}

// Gives ParteNumero something it can cast: NULL and a bare '/' become '000/0000', which yields 0
// and so matches no number the filter asks for. The column may be an expression, as the trimmed
// NRCONTRATO below is; it is written out three times.
std::string SemNumero(const std::string& AColumn) {
    return "IIF(" + AColumn + " IS NULL OR " + AColumn + " = '/', '000/0000', " + AColumn + ")";
}

std::string ControleLicitacao(TFilterReport& f) {
    // The type works as a switch between the two halves of the union, not as a filter on a column.
    // With 99 only the second half gives rows; with any other value, 0 included, only the first.
    const std::string tipo = N(f.tipolicitacao);
    // The inner SELECT is needed because the number condition works on the NRLICITACAO already
    // treated by SemNumero. The LEFT JOINs keep a bidding that has no contract yet.
    std::string primeira =
        "SELECT * FROM (SELECT L.NMMETODO, " + SemNumero("L.NRLICITACAO") +
        " AS NRLICITACAO, L.NMCRITERIO, L.TIPO, L.NRPROCESSO, L.TIPO_CONTRATO,"
        " TRIM(LEADING '0' FROM CC.NRCONTRATO) AS NRCONTRATO, CC.CDFORNECEDOR, F.CNPJCPF,"
        " L.OBJETO, L.DTHOMOLOGACAO FROM SP_CONTABIL_LICMETODO L"
        " LEFT JOIN GCONTRATO CC ON (CC.CDLICITACAO = L.CDLICITACAO)"
        " LEFT JOIN GFORNECEDOR F ON (F.CDFORNECEDOR = CC.CDFORNECEDOR) WHERE 1 = 1";
    if (f.ano_licitacao != 0)
        primeira += " AND L.ANO = " + N(f.ano_licitacao);
    if (f.codlicitacao != 0)
        primeira += " AND L.CDLICITACAO = " + N(f.codlicitacao);
    // A constant condition: type 5 gives '99 <> 5', which is true for every row, and the second
    // half's '99 = 5' is true for none.
    primeira += ") X WHERE 99 <> " + tipo;
    if (f.nlicitacao != 0)
        primeira += " AND " + ParteNumero("X.NRLICITACAO") + " = " + N(f.nlicitacao);
    // UNION ALL matches columns by position, so these eleven must stay in the order of the first
    // half. Here the joins are inner, as a row is a contract of TIPO 1 with a number.
    std::string segunda =
        "SELECT * FROM (SELECT L.NMMETODO, " + SemNumero("L.NRLICITACAO") +
        " AS NRLICITACAO, L.NMCRITERIO, L.TIPO, L.NRPROCESSO, L.TIPO_CONTRATO, " +
        SemNumero("TRIM(LEADING '0' FROM CC.NRCONTRATO)") +
        " AS NRCONTRATO, CC.CDFORNECEDOR, F.CNPJCPF, L.OBJETO, L.DTHOMOLOGACAO"
        " FROM SP_CONTABIL_LICMETODO L JOIN GCONTRATO CC ON (CC.CDLICITACAO = L.CDLICITACAO)"
        " JOIN GFORNECEDOR F ON (F.CDFORNECEDOR = CC.CDFORNECEDOR)"
        " WHERE CC.NRCONTRATO <> '' AND CC.TIPO = 1";
    if (f.codlicitacao != 0)
        segunda += " AND L.CDLICITACAO = " + N(f.codlicitacao);
    // In this half the filter's year and number refer to the contract, CC.ANO and NRCONTRATO; in
    // the first they refer to the bidding.
    if (f.ano_licitacao != 0)
        segunda += " AND CC.ANO = " + N(f.ano_licitacao);
    segunda += ") X WHERE 99 = " + tipo;
    if (f.nlicitacao != 0)
        segunda += " AND " + ParteNumero("X.NRCONTRATO") + " = " + N(f.nlicitacao);
    return primeira + " UNION ALL " + segunda;
}

std::string ControleAta(TFilterReport& f, int AExercicio, bool ATermo) {
    // The statement ends in '99 = type', so 0 has to become 99 for it to give rows, and any other
    // type gives none. The change is made in the caller's filter and stays there for the steps
    // that follow.
    if (f.tipolicitacao == 0)
        f.tipolicitacao = 99;
    const TFaixas r = Faixas(f, AExercicio);
    // Leading zeros are trimmed from NRCONTRATO because TextoLegal compares it as text with a key
    // such as '7/2023'; '007/2023' would not match.
    std::string colunas =
        "MM.NMMETODO, L.NRLICITACAO, C.NMCRITERIO, CASE L.TIPO WHEN 1 THEN 'GLOBAL' WHEN 3 THEN"
        " 'POR ITEM' WHEN 2 THEN 'LOTE' WHEN 4 THEN 'ITEM/LOTE' END AS TIPO, L.NRPROCESSO,"
        " IIF(CC.TIPO = 1, 'Ata de Registro de Preço', 'Contrato') AS TIPO_CONTRATO,"
        " TRIM(LEADING '0' FROM CC.NRCONTRATO) AS NRCONTRATO, CC.CDFORNECEDOR, F.CNPJCPF,"
        " L.OBJETO, L.DTHOMOLOGACAO";
    // Only the closing term needs the dates and the value. 30/12/1899 is day zero of a TDateTime,
    // that is, no amended date, and then the original validity is used.
    if (ATermo)
        colunas += ", L.CDLICITACAO, CC.DTCONTRATO, IIF(CC.DATAADITIVADA = DATE '1899-12-30',"
                   " CC.DTVALIDADE, CC.DATAADITIVADA) AS DATAADITIVADA, CC.DTVALIDADE, CC.VLCONTRATO";
    return "SELECT CC.* FROM (SELECT " + colunas +
           " FROM LICLICITACAO L JOIN LICMODELO M ON (M.CDMODELO = L.CDMODELO)"
           " JOIN LICMETODO MM ON (MM.CDMETODO = M.CDMETODO)"
           " JOIN LICCRITERIO C ON (C.CDCRITERIO = M.CDCRITERIO)"
           " JOIN GCONTRATO CC ON (CC.CDLICITACAO = L.CDLICITACAO)"
           " JOIN GFORNECEDOR F ON (F.CDFORNECEDOR = CC.CDFORNECEDOR)"
           " WHERE CC.NRCONTRATO <> '' AND CC.TIPO = 1 AND CC.ANO BETWEEN " +
           N(r.Ano1) + " AND " + N(r.Ano2) + ") CC WHERE " + ParteNumero("CC.NRCONTRATO") +
           " BETWEEN " + N(r.Num1) + " AND " + N(r.Num2) + " AND 99 = " + N(f.tipolicitacao);
}

std::string ControleContratacaoDireta(TFilterReport& f, int AExercicio) {
    // The query below does not read the type. It matters afterwards: Part copies the filter once
    // this has run, and TextoLegal compares the type in that copy with CDMETODO.
    if (f.tipolicitacao == 0)
        f.tipolicitacao = 99;
    const TFaixas r = Faixas(f, AExercicio);
    // Used four times below, so that the date shown and the validities counted from it share one
    // starting point: the delivery date when there is no homologation.
    const std::string homologacao = "COALESCE(SP.DTHOMOLOGACAO, SP.DTENTREGA)";
    // Method 10 takes its validity from the execution term and its value from the estimated
    // products; the others get one year and 0.00. Homologated on 10/03/2023 with a term of 6,
    // method 10 ends on 16/03/2023 if MEDIDA_PRAZO is 1 and on 10/09/2023 otherwise; another
    // method ends on 10/03/2024. The bidding's own number serves as NRCONTRATO, and the slash
    // condition keeps out numbers ParteNumero could not cut.
    return "SELECT CC.CDLICITACAO, CC.CDMETODO, CC.NMMETODO, CC.NRLICITACAO, CC.NMCRITERIO,"
           " CC.TIPO, CC.NRPROCESSO, CC.TIPO_CONTRATO, CC.NRCONTRATO, CC.CDFORNECEDOR,"
           " CC.CNPJCPF, CC.OBJETO, CC.DTHOMOLOGACAO, IIF(CC.CDMETODO = 10,"
           " CC.DTVALIDADEDISPENSA, CC.DTVALIDADE) AS DTVALIDADE, IIF(CC.CDMETODO = 10,"
           " CC.VLESTIMATIVA, CC.VLCONTRATO) AS VLCONTRATO FROM (SELECT DISTINCT SP.CDLICITACAO,"
           " SP.CDMETODO, SP.CDTIPO, SP.NMMETODO, SP.NRLICITACAO, SP.NMCRITERIO, SP.TIPO,"
           " SP.NRPROCESSO, SP.TIPO_CONTRATO, SP.OBJETO, TRIM(LEADING '0' FROM SP.NRLICITACAO)"
           " AS NRCONTRATO, CAST(NULL AS INTEGER) AS CDFORNECEDOR, CAST(NULL AS VARCHAR(20)) AS"
           " CNPJCPF, " + homologacao + " AS DTHOMOLOGACAO, DATEADD(1 YEAR TO " + homologacao +
           ") AS DTVALIDADE, 0.00 AS VLCONTRATO, COALESCE((SELECT SUM(M.OUT_RESULT) FROM"
           " LICPRODUTO P, SP_FI_MULTIPLY(P.QTPRODUTO, P.ESTIMATIVA) M WHERE P.CDLICITACAO ="
           " SP.CDLICITACAO), 0) AS VLESTIMATIVA, IIF(L.MEDIDA_PRAZO = 1, DATEADD(L.PRAZO_EXECUCAO"
           " DAY TO " + homologacao + "), DATEADD(L.PRAZO_EXECUCAO MONTH TO " + homologacao +
           ")) AS DTVALIDADEDISPENSA FROM SP_CONTABIL_LICMETODO SP JOIN LICLICITACAO L ON"
           " (L.CDLICITACAO = SP.CDLICITACAO) WHERE " +
           (f.tag_relatorio == 408 ? "SP.CDTIPO = 6" : "SP.CDMETODO = 10") +
           " AND POSITION('/' IN SP.NRLICITACAO) > 0 AND SP.ANO BETWEEN " + N(r.Ano1) + " AND " +
           N(r.Ano2) + ") CC WHERE " + ParteNumero("CC.NRCONTRATO") + " BETWEEN " + N(r.Num1) +
           " AND " + N(r.Num2);
}

// A tag of the filter's `tag_relatorio`: its master, its internal-control statement, the
// columns a master row locates its bidding by, and the template.
enum class TChave { ContratoDocumento, LicitacaoDocumento, ContratoMetodo };

struct TExtrato {
    int Tag;
    // Runs before Controle, which may change the type in the filter.
    std::function<TStatement(TReportParams&)> Master;
    std::function<std::string(TFilterReport&, int AExercicio)> Controle;
    // Selects the two columns TextoLegal compares; both must be in the statement Controle builds,
    // or the variables keep their defaults.
    TChave Chave;
};

const std::vector<TExtrato>& Extratos() {
    // Built once, at the first call, and kept for the life of the program, so the references
    // Extrato returns stay valid. The lambdas bring the builders to one signature: 335 drops the
    // exercício, and ATermo is true only for 386.
    static const std::vector<TExtrato> extratos = {
        {335, MasterLicitacao, [](TFilterReport& f, int) { return ControleLicitacao(f); },
         TChave::LicitacaoDocumento},
        {348, MasterAta, [](TFilterReport& f, int a) { return ControleAta(f, a, false); },
         TChave::ContratoDocumento},
        {403, MasterAta, [](TFilterReport& f, int a) { return ControleAta(f, a, false); },
         TChave::ContratoDocumento},
        {386, MasterTermoAta, [](TFilterReport& f, int a) { return ControleAta(f, a, true); },
         TChave::ContratoDocumento},
        {408, MasterContratacaoDireta, ControleContratacaoDireta, TChave::ContratoMetodo},
        {413, MasterContratacaoDireta, ControleContratacaoDireta, TChave::ContratoMetodo},
        {414, MasterContratacaoDireta, ControleContratacaoDireta, TChave::ContratoMetodo},
    };
    return extratos;
}

const TExtrato& Extrato(const TFilterReport& f) {
    for (const TExtrato& e : Extratos())
        if (e.Tag == f.tag_relatorio)
            return e;
    // Part looks the tag up before it runs any query, so an unlisted tag ends the print at once.
    throw TReportError("Não foi encontrada consulta para a Tag " + std::to_string(f.tag_relatorio));
}

// Kept apart from Extratos(), so a new tag needs an entry in both and in the registration at the
// end.
std::string Template(int ATag) {
    switch (ATag) {
        case 335: return "Rel_Extrato_Empenho_Licit.fr3";
        case 348: return "Rel_Exec_Ata.fr3";
        case 386: return "Rel_Termo_Encerramento_Ata.fr3";
        case 403: return "Rel_Extratoempenho.fr3";
        case 408: return "Rel_Termo_Encerramento_Credenciamento.fr3";
        case 413: return "Rel_Exec_Dispensa.fr3";
        case 414: return "Rel_Termo_Encerramento_Dispensa.fr3";
        default: throw TReportError("Relatório não implementado");
    }
}

const char* const kMeses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                              "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

// The legal basis of a bidding; without a homologation date its fixed words.
std::string Fundamentacao(const std::string& AProcesso, const std::string& AMetodo,
                          const std::string& ALicitacao, const TFieldValue& AHomologacao,
                          const std::string& ATipoContrato) {
    // With process 12, method Pregão, bidding 15/2023 and a homologation on 5 March 2023, the
    // sentence goes on 'aos 5 dias do mês Março de 2023'.
    std::string text = "<b>FUNDAMENTAÇÃO LEGAL:</b> Licitação Pública Processo nº " + AProcesso +
                       ", na modalidade  de " + AMetodo + " nº " + ALicitacao;
    // A zero date counts as no date, just like NULL. A value that cannot be read as a date must
    // not get this far, as nothing here catches the conversion error.
    if (!AHomologacao.IsNull() && AHomologacao.AsDateTime().Value != 0) {
        // Months count from 1 and the array from 0, so March is kMeses[2].
        const auto parts = AHomologacao.AsDateTime().Decode();
        text += " devidamente homologada pelo ordenador de despesa aos " + std::to_string(parts.Day) +
                " dias do mês " + kMeses[parts.Month - 1] + " de " + std::to_string(parts.Year);
    } else {
        text += " devidamente homologada pelo ordenador de despesa aos 0 dias do mês de ";
    }
    text += ", com arrimo na Lei n.º 8.666, de 21 de junho de 1993; Lei n.º 10.520, de 17 de julho de 2002.";
    text += " Este(s) Empenho(s) vincula-se às cláusulas e condições estabelecidas na referida " +
            ATipoContrato;
    return text;
}

// Each name is at once a column of the internal-control result and a report variable, so renaming
// one means changing the statements and the templates as well.
const char* const kTextos[] = {"NMMETODO",      "NRLICITACAO", "NMCRITERIO", "TIPO",
                               "NRPROCESSO",    "TIPO_CONTRATO", "NRCONTRATO", "CDFORNECEDOR",
                               "CNPJCPF",       "OBJETO"};
// These start as today's date and change only when the matched row has a date. The statements of
// 335, 348 and 403 do not select them, so there they stay at today; the direct-procurement one
// gives DTVALIDADE alone.
const char* const kDatas[] = {"DTCONTRATO", "DATAADITIVADA", "DTVALIDADE"};

std::string Texto(const TFieldValue& AValue) {
    if (AValue.IsNull())
        return {};
    // Dates get a fixed format here, so they print the same whatever AsString would make of them.
    if (std::holds_alternative<TDateTime>(AValue.Variant()))
        return FormatDateTime("dd/mm/yyyy", AValue.AsDateTime());
    return AValue.AsString();
}

bool DataPreenchida(const TFieldValue& AValue) {
    try {
        // AsDateTime may throw for content that is no date; such a value then counts as not filled
        // in and the default stays, instead of the print being aborted.
        return !AValue.IsNull() && AValue.AsDateTime().Value != 0;
    } catch (const std::exception&) {
        return false;
    }
}

// The variables of the master's current row: the defaults first, then what the row's bidding
// gives, so that a row without one never shows the previous row's.
void TextoLegal(TLibFastReport& AReport, const TFilterReport& f, TClientDataSet& ARows,
                const IDataSetCursor* AMaster) {
    const std::string hoje = FormatDateTime("dd/mm/yyyy", TDateTime::Today());
    // This reset must come before every early return below, since report variables keep their last
    // value from one master row to the next.
    for (const char* name : kTextos) AReport.addVariable(name, TFieldValue(""));
    AReport.addVariable("DTHOMOLOGACAO", TFieldValue(""));
    for (const char* name : kDatas) AReport.addVariable(name, TFieldValue(hoje));
    AReport.addVariable("VLCONTRATO", TFieldValue("0.00"));
    AReport.addVariable("FUNDAMENTACAO", TFieldValue(Fundamentacao("", "", "", TFieldValue(), "")));
    // Part passes no cursor in its first call, which only sets the defaults; an empty master ends
    // here as well.
    if (!AMaster || AMaster->Eof())
        return;
    const std::string numero = TAscii::Trim(Texto(AMaster->ValueByName("EMP_NUM_LICITACAO")));
    // A row without a bidding number has nothing to look up and prints the defaults.
    if (numero.empty())
        return;
    // Number 15 and year 2023 give '15/2023', the form in which the internal-control rows hold
    // their numbers.
    const std::string chave = numero + "/" + Texto(AMaster->ValueByName("EMP_ANO_LICITACAO"));
    std::string coluna1, coluna2, valor2;
    switch (Extrato(f).Chave) {
        case TChave::ContratoDocumento:
            coluna1 = "NRCONTRATO", coluna2 = "CNPJCPF";
            valor2 = Texto(AMaster->ValueByName("CRE_CPFCNPF"));
            break;
        case TChave::LicitacaoDocumento:
            coluna1 = "NRLICITACAO", coluna2 = "CNPJCPF";
            valor2 = Texto(AMaster->ValueByName("CRE_CPFCNPF"));
            break;
        case TChave::ContratoMetodo:
            coluna1 = "NRCONTRATO", coluna2 = "CDMETODO";
            // The second column is the method asked for in the filter, not the creditor's
            // document, because the direct-procurement statement returns CNPJCPF as NULL.
            valor2 = std::to_string(f.tipolicitacao);
            break;
    }
    // A negative index means the result lacks the column; the defaults then stay.
    const int c1 = ARows.FieldIndex(coluna1);
    const int c2 = ARows.FieldIndex(coluna2);
    if (c1 < 0 || c2 < 0)
        return;
    TClientDataSet& rows = ARows;
    // The whole result is walked again for each master row, starting from First because the
    // previous call left the cursor on its match.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // Both comparisons are of plain text, so a leading zero or a document punctuated
        // differently counts as no match.
        if (Texto(rows.Value(c1)) != chave || Texto(rows.Value(c2)) != valor2)
            continue;
        // A column the current statement does not select reads as NULL, which lets one routine
        // serve statements with different columns.
        const auto coluna = [&](const char* AName) {
            const int at = rows.FieldIndex(AName);
            return at < 0 ? TFieldValue() : rows.Value(at);
        };
        // Texts are overwritten even when the row has NULL, which prints as blank; the dates below
        // replace their default only when filled in.
        for (const char* name : kTextos) AReport.addVariable(name, TFieldValue(Texto(coluna(name))));
        const TFieldValue homologacao = coluna("DTHOMOLOGACAO");
        if (DataPreenchida(homologacao))
            AReport.addVariable("DTHOMOLOGACAO", TFieldValue(Texto(homologacao)));
        for (const char* name : kDatas)
            if (DataPreenchida(coluna(name)))
                AReport.addVariable(name, TFieldValue(Texto(coluna(name))));
        // The default 0.00 stays only when the column is absent; a NULL in the column prints as
        // blank.
        if (rows.FieldIndex("VLCONTRATO") >= 0)
            AReport.addVariable("VLCONTRATO", TFieldValue(Texto(coluna("VLCONTRATO"))));
        // A homologation that is not filled in is passed as NULL, so Fundamentacao never tries to
        // convert it and uses its wording without a date.
        AReport.addVariable(
            "FUNDAMENTACAO",
            TFieldValue(Fundamentacao(Texto(coluna("NRPROCESSO")), Texto(coluna("NMMETODO")),
                                      Texto(coluna("NRLICITACAO")),
                                      DataPreenchida(homologacao) ? homologacao : TFieldValue(),
                                      Texto(coluna("TIPO_CONTRATO")))));
        // The first match wins: further rows with the same pair, such as a second contract, are
        // not shown.
        return;
    }
}

std::string Part(TReportPrint::TContext& AContext) {
    TFilterReport& f = AContext.Filter;
    const TExtrato& extrato = Extrato(f);
    // Has to come before the Controle call below: MasterAta must still see a type of 0, which
    // ControleAta then changes to 99.
    auto master = extrato.Master(AContext.Params).Query(AContext.Connection);
    // Read after the master, because MasterLicitacao rewrites the list of entities.
    const std::string lista = ListaConsolidada(f);
    const std::string controle = extrato.Controle(f, Exercicio(AContext.Params));
    // Shared, because the scroll callback registered below still needs the rows after this
    // function has returned.
    auto rows = std::make_shared<TClientDataSet>();
    TExecutionPairs::ControleInterno(AContext, controle, *rows);
    // The template follows the request's tag, while the master and the internal-control statement
    // follow the filter's.
    const std::string modelo = Template(AContext.Params.TagRelatorio);
    // Gives every variable a value before the first master row is reached.
    TextoLegal(AContext.Report, f, *rows, nullptr);
    AContext.Report.AddDataSet("frxCds_Padrao", master, true);
    AddListaEntidades(AContext, lista);
    TLibFastReport& report = AContext.Report;
    // A copy made after Controle, so the callback sees the type as that left it and does not
    // depend on the context.
    const TFilterReport filtro = f;
    AContext.Report.AddDataSet("frxContInt", rows)
        .AfterScroll("frxCds_Padrao",
                     [&report, filtro, rows](const IDataSetCursor& AMaster) {
                         // Runs whenever the master moves to another row. The report is held by
                         // reference and so must outlive the callback.
                         TextoLegal(report, filtro, *rows, &AMaster);
                     })
        .addVariable("INTEGRACAO_INTERNO", TFieldValue(true));
    return modelo;
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    // Print supplies the connection, filter and report as a context and calls Part with it.
    Print(objReport, AReportParams, Part);
}

}  // namespace ExtratoContratoAtaDetail

void TExecutionPairs::RegisterExtratoContratoAta() {
    // The same seven tags must appear in Extratos() and Template(); one registered only here would
    // end in a TReportError when printed.
    TReportOperations::Register(TPrintTags{335, 348, 386, 403, 408, 413, 414},
                                ExtratoContratoAtaDetail::doPrint);
}

/*
 * Prints the audit court's annexes from three tables of tags, dataset rows, templates and
 * variables. Build fills the tables once and Members keeps them for the life of the program. For a
 * print, the preparing step rewrites the filter, the row of the tag calls a stored procedure or
 * runs a builder such as AnexoVI that composes its own SQL, and the variables step feeds the
 * captions. The filter is the shared state: row arguments and builders read months, dates and
 * contract ranges that Prepara may have written, so preparation has to come first.
 */
#include "reports/legal/NormativeAnnexReports.hpp"

#include <map>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/DateTime.hpp"
#include "framework/Extenso.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportValue.hpp"

namespace NormativeAnnexReportsDetail {

using namespace legal_family;
using F = TFilterReport;
using TBinds = TDataSetRow::TBinds;

// The rows of the first member in Build fill this one dataset, so a tag should match a single row
// there. The AfterScroll hook of tag 113 listens on the same name.
const char* const kMain = "frxCds_Padrao";

int Tag(TPrint& APrint) { return APrint.Params().TagRelatorio; }

// PeriodoDoMes needs the month in two digits, because MesDiaAno later cuts the date text at fixed
// positions.
std::string Pad2(int AValue) { return Pad(std::to_string(AValue), 2); }

// The entity range of the annexes: every entity when consolidated, else the header entity.
int EntidadeDe(TPrint& P) { return P.Filter().consolidado == 1 ? 1 : P.Values.Entidade; }
// With EntidadeDe this gives the BETWEEN limits: 1 to AMaxima when consolidated, or the header
// entity twice. A consolidated print is then narrowed by the entity list, which the statements
// test or pass on as well.
int EntidadeAte(TPrint& P, int AMaxima = 9999) {
    return P.Filter().consolidado == 1 ? AMaxima : P.Values.Entidade;
}

// Arguments go to the procedure by position, so their order in AArgs is part of the contract with
// the database. AColumns and AOrder are pasted into the SQL as text and must come from constants.
TDataSetRow Proc(std::vector<int> ATags, const std::string& ASource, std::vector<TArg> AArgs,
                 const std::string& AColumns = "*", const std::string& AOrder = "") {
    return TagRow(kMain, std::move(ATags), ASource, std::move(AArgs), AColumns, AOrder);
}

// For tags whose statement is more than one procedure call with fixed arguments: the builder runs
// at print time, reads the filter itself and returns the opened dataset.
TDataSetRow Builder(std::vector<int> ATags, std::function<std::shared_ptr<IDataSet>(TPrint&)> ABuilder) {
    return TagBuilder(kMain, std::move(ATags), std::move(ABuilder));
}

// Both the code and the list carry commas on each side, so entity 3 is found in ",1,3," but not in
// ",1,13,". A list without its outer commas would lose its first and last entity. The CAST gives
// the parameter a type and limits the list to 2000 characters.
const char* const kNaLista = "POSITION(',' || %s.ENT_CODIGO || ',' IN CAST(:LISTA AS VARCHAR(2000))) > 0";
std::string NaLista(const std::string& AAlias) {
    // Only the first marker is replaced, which is enough for the single one in kNaLista. Without a
    // marker, find would return npos and replace would throw.
    std::string text = kNaLista;
    return text.replace(text.find("%s"), 2, AAlias);
}

// ---------------------------------------------------------------------------------------------
// Annex VI (tag 112): the extra-budget movements of the competência's month, the opening part
// up to the month before and the month's movement.

// "mm/dd/yyyy", the form the procedure reads its text dates in.
std::string MesDiaAno(const std::string& ADiaMesAno) {
    // Cuts by position: "29/02/2024" becomes "02/29/2024". The text must be a full dd/mm/yyyy; one
    // shorter than six characters makes substr throw.
    return ADiaMesAno.substr(3, 2) + "/" + ADiaMesAno.substr(0, 2) + "/" + ADiaMesAno.substr(6, 4);
}

// Calls the same procedure twice in one statement, once for the year up to the month before and
// once for the month, and adds the two halves by account and entry. The month's dates come from
// the filter, where PeriodoDoMes has to have written them before this runs.
std::shared_ptr<IDataSet> AnexoVI(TPrint& P) {
    TFilterReport& f = P.Filter();
    const int mes = TLegalDataAccess::CompetenciaDoCabecalho(P.Params(), P.Member.Headers);
    const int ano = P.Values.Exercicio;
    if (mes < 1 || mes > 12)
        throw TReportError("Mês inválido: " + std::to_string(mes) + ".");
    // January has no month before it in the exercise, so the opening half then covers January
    // itself and takes ANT, the balance before the period. From February on it takes SALDO at the
    // cut. For March 2024 the opening period is 01/01/2024 to 29/02/2024, and for January it is
    // 01/01 to 31/01.
    const std::string corte = UltimoDia(ano, mes == 1 ? 1 : mes - 1);
    const std::string chave = "ENT_CODIGO, CODRED, PCASP_CODIGO, NLANC, DATA, GRUPO, PLN_CONTAS, PNL_DESCRICAO";
    const std::string zero = "CAST(0 AS NUMERIC(15, 2))";
    // The suffix gives each call its own parameter names, since the two calls need different dates
    // within one statement. The binds loop below uses the same suffixes 0 and 1.
    const auto call = [](const char* ASuffix) {
        const std::string s = ASuffix;
        return "CON_SEL_MOV_EXTRA(:ENT" + s + ", :EXE" + s + ", 1, 99999, :DATA1" + s + ", :DATA2" + s +
               ", :CONS" + s + ", :LISTA" + s + ")";
    };
    // Opening half: only ANT and TANT carry values and the movement columns are typed zeros. This
    // SELECT also names the columns for the whole union. ABS makes the opening balance positive
    // whatever its sign in the books.
    const std::string abertura =
        "SELECT " + chave + ", CAST(ABS(CASE WHEN :MES = 1 THEN COALESCE(ANT, 0) ELSE COALESCE(SALDO, 0) END)"
        " AS NUMERIC(15, 2)) AS ANT, CAST(COALESCE(TSALDO, 0) AS NUMERIC(15, 2)) AS TANT, " +
        zero + " AS DEBITO, " + zero + " AS TDEBITO, " + zero + " AS CREDITO, " + zero + " AS TCREDITO, " +
        zero + " AS CANC, " + zero + " AS TCANC, " + zero + " AS SALDO, " + zero + " AS TSALDO, " + zero +
        " AS ANUL, CODRED2 FROM " + call("0");
    // Movement half: the two leading zeros stand in the places of ANT and TANT. A union matches
    // columns by position, so the list in the loop must keep the order DEBITO to ANUL of the
    // opening half.
    std::string movimento = "SELECT " + chave + ", " + zero + ", " + zero;
    for (const char* column : {"DEBITO", "TDEBITO", "CREDITO", "TCREDITO", "CANC", "TCANC", "SALDO", "TSALDO", "ANUL"})
        movimento += ", CAST(COALESCE(" + std::string(column) + ", 0) AS NUMERIC(15, 2))";
    movimento += ", CODRED2 FROM " + call("1");
    // SALDO is missing from this list on purpose: the outer SELECT works it out again from the
    // summed opening, debit and credit, so adding the halves' own SALDO would be wrong.
    std::string somas;
    for (const char* column : {"ANT", "TANT", "DEBITO", "TDEBITO", "CREDITO", "TCREDITO", "CANC", "TCANC", "TSALDO", "ANUL"})
        somas += ", SUM(U." + std::string(column) + ") AS " + column;
    // The balance depends on the group: with an opening of 100, debits of 30 and credits of 50,
    // group 'R' ends at 80 and the other groups at 120. HAVING drops a line only when opening,
    // debit and credit are all zero, so a line that moved and came back to zero still prints.
    const std::string sql =
        "SELECT U.ENT_CODIGO, U.CODRED, U.PCASP_CODIGO, U.NLANC, U.DATA, U.GRUPO, U.PLN_CONTAS, U.PNL_DESCRICAO" +
        somas +
        ", U.CODRED2, CASE WHEN U.GRUPO = 'R' THEN SUM(U.ANT) + SUM(U.DEBITO) - SUM(U.CREDITO)"
        " ELSE SUM(U.ANT) + SUM(U.CREDITO) - SUM(U.DEBITO) END AS SALDO"
        " FROM (" + abertura + " UNION ALL " + movimento + ") U"
        " GROUP BY U.ENT_CODIGO, U.CODRED, U.PCASP_CODIGO, U.NLANC, U.DATA, U.GRUPO, U.PLN_CONTAS,"
        " U.PNL_DESCRICAO, U.CODRED2"
        " HAVING NOT (COALESCE(SUM(U.ANT), 0) = 0 AND COALESCE(SUM(U.DEBITO), 0) = 0"
        " AND COALESCE(SUM(U.CREDITO), 0) = 0)"
        " ORDER BY U.GRUPO, U.CODRED2";
    TBinds binds = {{"MES", mes}};
    const std::string inicio = "01/01/" + std::to_string(ano);
    // Index 0 holds the opening period and index 1 the month, matching the suffixes of the two
    // calls. Swapping them would put the month's figures in the opening column without an error.
    const std::pair<std::string, std::string> periodos[] = {{MesDiaAno(inicio), MesDiaAno(corte)},
                                                            {MesDiaAno(f.data_inicial), MesDiaAno(f.data_final)}};
    // Gives both calls the same entity, exercise, consolidation flag and list; only the dates
    // differ. MES stays outside the loop because only the opening half names it.
    for (int i = 0; i < 2; ++i) {
        const std::string s = std::to_string(i);
        binds.push_back({"ENT" + s, P.Values.Entidade});
        binds.push_back({"EXE" + s, ano});
        binds.push_back({"DATA1" + s, periodos[i].first});
        binds.push_back({"DATA2" + s, periodos[i].second});
        binds.push_back({"CONS" + s, f.consolidado});
        binds.push_back({"LISTA" + s, P.Lista()});
    }
    return OpenStatement(P, sql, binds);
}

// ---------------------------------------------------------------------------------------------
// Annex XIX (tag 123): the contract amendments of the month.

std::shared_ptr<IDataSet> AnexoXIX(TPrint& P) {
    // The commitment shown is the latest one dated on or before the amendment, so a later
    // commitment for the same amendment does not appear. The entity list is tested twice, on the
    // commitment inside the subselect and on the contract outside, under a single LISTA parameter.
    // The month is that of the amendment's date, not of the contract's.
    const std::string sql =
        "SELECT A.DATA_ADITIVO AS DATA_CONTRATO, C.EXE_ANO AS ANO_CONTRATO, C.CONT_NUMERO, A.EXE_ADITIVO,"
        " A.NUM_ADITIVO, A.NATUREZA AS CONTRATO_NATUREZA,"
        " CAST(CASE TRIM(A.NATUREZA) WHEN 'V+' THEN 'Aditivo por valor (Acréscimo)'"
        " WHEN 'V-' THEN 'Aditivo por valor (Supressão)' WHEN 'P+' THEN 'Aditivo por prazo (Acréscimo)'"
        " WHEN 'X+' THEN 'Aditivo por valor e prazo (Acréscimo)' WHEN 'X-' THEN 'Aditivo por valor e prazo (Supressão)'"
        " WHEN 'OC' THEN 'Aditivo por alterações de Outras Cláusulas' END AS VARCHAR(50)) AS TIPO_ALTERACAO,"
        " CAST(SUBSTRING(A.TEXTO_TERMO FROM 1 FOR 1000) AS VARCHAR(1000)) AS CONT_OBJ_CONTRATO,"
        " A.DATA_VENCIMENTO AS DATA_VENCIMENTO_CONTRATO, A.VALOR AS VALOR_CONTRATO,"
        " (SELECT FIRST 1 E.EMP_N_EMPENHO || '/' || E.EXE_ANO FROM CON_EMPENHO E"
        " WHERE E.ID_CONTRATO = C.ID AND E.COD_CONT_ADITIVO = A.NUM_ADITIVO"
        " AND E.ANO_CONT_ADITIVO = A.EXE_ADITIVO AND E.EMP_DATA <= A.DATA_ADITIVO AND " + NaLista("E") +
        " ORDER BY E.EMP_DATA DESC) AS NUMERO_EMPENHO"
        " FROM CON_CONTRATO_ADITIVO A JOIN CON_CONTRATO C ON C.CONT_NUMERO = A.CONT_NUMERO"
        " AND C.EXE_ANO = A.EXE_CONTRATO AND C.CONT_TIPO = A.CONT_TIPO"
        " WHERE EXTRACT(YEAR FROM A.DATA_ADITIVO) = :EXE_ANO AND EXTRACT(MONTH FROM A.DATA_ADITIVO) = :MES"
        " AND " + NaLista("C") + " ORDER BY 1, 2, 3, 4, 5";
    return OpenStatement(P, sql, {{"EXE_ANO", P.Values.Exercicio}, {"MES", P.Filter().mes2}, {"LISTA", P.Lista()}});
}

// Annex XXIII (tag 219): the active-debt executions of the month.
std::shared_ptr<IDataSet> AnexoXXIII(TPrint& P) {
    // Only situation 1 prints as JUDICIAL; another value, or none, falls to EXTRAJUDICIAL. The
    // left join keeps an execution whose creditor is not registered, with an empty name. The year
    // comes from EXE_ANO and the month from DAT_DATA.
    const std::string sql =
        "SELECT D.DAT_NRPROCESSO, C.CRE_NOME, D.DAT_VALOR,"
        " CAST(CASE WHEN D.DAT_TIPO_SITUACAO = 1 THEN 'JUDICIAL' ELSE 'EXTRAJUDICIAL' END AS VARCHAR(15)) AS SITUACAO"
        " FROM CON_DATIVA_EXECUCAO D LEFT JOIN CON_CREDOR C ON C.CRE_CODIGO = D.CRE_CODIGO"
        " WHERE D.ENT_CODIGO BETWEEN :ENT1 AND :ENT2 AND D.EXE_ANO = :EXE_ANO"
        " AND EXTRACT(MONTH FROM D.DAT_DATA) = :MES AND " + NaLista("D") + " ORDER BY D.DAT_DATA, D.DAT_NRPROCESSO";
    return OpenStatement(P, sql, {{"ENT1", EntidadeDe(P)}, {"ENT2", EntidadeAte(P)}, {"EXE_ANO", P.Values.Exercicio},
                                  {"MES", P.Filter().mes2}, {"LISTA", P.Lista()}});
}

// Annex XLI (tag 220): the pension fund's expenses by type. Its lines are its own: the types it
// names, each in its place, and one line of every other type. The types are those of the
// register (TI_TIPO_DESP_PREV_REALIZADA, the customer's when it has rows), the named ones and
// those the month's commitments carry, so a commitment of a type no register row holds is still
// counted; 0 stands for the line of the other types, which no commitment carries (a commitment
// without a type is none of the fund's).
struct TTipoXLI {
    // Value of CDTIPODESPESA. Zero marks the row that collects the types not named here.
    int Codigo;
    // Place of the line in the print, which need not follow the order of the codes.
    int Posicao;
    const char* Descricao;
};
// Exactly one row must have code 0, because AnexoXLI reads its place and text for the ELSE
// branches without a check. The descriptions are pasted between single quotes in the SQL, so an
// apostrophe would have to be doubled, and they are cast to 120 characters.
const TTipoXLI kTiposXLI[] = {
    {6, 1, "Cálculo atuarial"},
    {4, 2, "Consultorias e assessorias técnicas, nos termos do Acórdão nº 21/2005 do TCE/MT"},
    {8, 3, "Locação de programas"},
    {10, 4, "Pagamento de pessoal vinculado ao RPPS"},
    {0, 5, "Outras despesas (Proventos, Pensões, Despesas com Aplicações Financeiras, Consultoria)"},
    {9, 6, "Constituição de reservas"}};

std::shared_ptr<IDataSet> AnexoXLI(TPrint& P) {
    std::string posicao = "CASE T.CDTIPODESPESA", descricao = "CASE T.CDTIPODESPESA", nomeados;
    const TTipoXLI* outras = nullptr;
    for (const TTipoXLI& tipo : kTiposXLI) {
        // Adding the named codes to T makes their lines print even when the register is empty and
        // nothing was committed. UNION without ALL removes codes that come from more than one
        // source; a repeated code would count its commitments twice.
        nomeados += " UNION SELECT " + std::to_string(tipo.Codigo) + " FROM RDB$DATABASE";
        // The row of the other types gets no WHEN: it becomes the ELSE of both expressions, which
        // also catches register codes not in the table.
        if (tipo.Codigo == 0) {
            outras = &tipo;
            continue;
        }
        posicao += " WHEN " + std::to_string(tipo.Codigo) + " THEN " + std::to_string(tipo.Posicao);
        descricao += " WHEN " + std::to_string(tipo.Codigo) + " THEN '" + tipo.Descricao + "'";
    }
    posicao += " ELSE " + std::to_string(outras->Posicao) + " END";
    descricao += " ELSE '" + std::string(outras->Descricao) + "' END";
    // This text serves as a filter inside T and as part of the ON clause outside. In the join it
    // has to stay in ON: moved to WHERE, it would drop the types without commitments and their
    // zero lines.
    const std::string mes = "E.EXE_ANO = :EXE_ANO AND E.MES_MES = :MES AND " + NaLista("E");
    const std::string sql =
        "SELECT " + posicao + " AS POSICAO, CAST(" + descricao + " AS VARCHAR(120)) AS DESCRICAO,"
        " COALESCE(SUM(E.EMP_VALOR), 0) AS VALOR FROM ("
        " SELECT COALESCE(X.CDTIPODESPESA, 0) AS CDTIPODESPESA FROM TI_TIPO_DESP_PREV_REALIZADA X" +
        nomeados +
        " UNION SELECT E.TIPO_DESP_REAL_PREVIDENCIA FROM CON_EMPENHO E"
        " WHERE E.TIPO_DESP_REAL_PREVIDENCIA >= 1 AND " + mes + ") T"
        " LEFT JOIN CON_EMPENHO E ON E.TIPO_DESP_REAL_PREVIDENCIA = T.CDTIPODESPESA AND " + mes +
        " GROUP BY 1, 2 ORDER BY 1";
    return OpenStatement(P, sql, {{"EXE_ANO", P.Values.Exercicio}, {"MES", P.Filter().mes2}, {"LISTA", P.Lista()}});
}

// Annex XXI (tag 221): the agreement amendments of the month of the exercise.
std::shared_ptr<IDataSet> AnexoXXI(TPrint& P) {
    // Commitments are left-joined, so an amendment without one still prints, and an amendment with
    // two prints twice. The agreement number is compared as text on both sides. Both the entity
    // range and the entity list apply to the agreement.
    const std::string sql =
        "SELECT V.CONV_NUMERO, A.EXE_CONVENIO, A.NUM_ADITIVO, A.EXE_ADITIVO, A.DATA_ADITIVO, A.DATA_VENCIMENTO,"
        " A.VALOR, CAST(A.TEXTO_TERMO AS VARCHAR(4000)) AS TEXTO_TERMO,"
        " CAST(CASE TRIM(A.NATUREZA) WHEN 'V+' THEN 'Por Valor (Acréscimo)' WHEN 'P+' THEN 'Por Prazo (Acréscimo)'"
        " WHEN 'X+' THEN 'Por Valor e Prazo (Acréscimo)' WHEN 'OC' THEN 'Alterações de Outras Cláusulas'"
        " WHEN 'V-' THEN 'Por Valor (Decréscimo)' WHEN 'P-' THEN 'Por Prazo (Decréscimo)'"
        " WHEN 'X-' THEN 'Por Prazo e Valor (Decréscimo)' END AS VARCHAR(40)) AS NOME_NATUREZA,"
        " V.CONV_OBJETIVO, E.EMP_N_EMPENHO, E.EXE_ANO"
        " FROM CON_CONVENIO_ADITIVO A JOIN CON_CONVENIO V ON V.CONV_NUMERO = A.CONV_NUMERO AND V.CONV_ANO = A.EXE_CONVENIO"
        " LEFT JOIN CON_EMPENHO E ON CAST(E.EMP_PROC_NUM AS VARCHAR(30)) = CAST(V.CONV_NUMERO AS VARCHAR(30))"
        " AND E.EMP_PROC_ANO = V.CONV_ANO AND E.COD_CONV_ADITIVO = A.NUM_ADITIVO AND E.ANO_CONV_ADITIVO = A.EXE_ADITIVO"
        " WHERE V.ENT_CODIGO BETWEEN :ENT1 AND :ENT2 AND " + NaLista("V") +
        " AND EXTRACT(YEAR FROM A.DATA_ADITIVO) = :EXE_ANO AND EXTRACT(MONTH FROM A.DATA_ADITIVO) = :MES"
        " ORDER BY V.CONV_NUMERO, A.NUM_ADITIVO";
    // Consolidated, the upper entity limit here is 999 instead of the default 9999.
    return OpenStatement(P, sql, {{"ENT1", EntidadeDe(P)}, {"ENT2", EntidadeAte(P, 999)}, {"LISTA", P.Lista()},
                                  {"EXE_ANO", P.Values.Exercicio}, {"MES", P.Filter().mes2}});
}

// ---------------------------------------------------------------------------------------------

TArg FimDoAno() {
    // Month-first text, for example "12/31/2024". Like the other arguments built with Valor, it is
    // worked out at print time: the rows are built once and shared, so the exercise must not be
    // read while Build runs.
    return Valor([](TPrint& P) { return TFieldValue("12/31/" + std::to_string(P.Values.Exercicio)); });
}
TArg EntidadeInicial() {
    return Valor([](TPrint& P) { return TFieldValue(EntidadeDe(P)); });
}
TArg EntidadeFinal() {
    return Valor([](TPrint& P) { return TFieldValue(EntidadeAte(P)); });
}
// Holds a place in the argument list without giving a value, since the arguments after it would
// otherwise move up by one.
TArg Nulo() { return Valor([](TPrint&) { return TFieldValue(); }); }

// Annex VI's period: the competência's month, written into the filter before the captions.
void PeriodoDoMes(TPrint& P) {
    TFilterReport& f = P.Filter();
    const int mes = TLegalDataAccess::CompetenciaDoCabecalho(P.Params(), P.Member.Headers);
    const int ano = P.Values.Exercicio;
    if (mes < 1 || mes > 12)
        throw TReportError("Mês inválido: " + std::to_string(mes) + ".");
    // For March 2024 the filter gets 01/03/2024 and 31/03/2024. AnexoVI reads these two fields
    // back and turns them month-first, so the day-first form with two-digit parts has to stay.
    f.data_inicial = "01/" + Pad2(mes) + "/" + std::to_string(ano);
    f.data_final = mes == 12 ? "31/12/" + std::to_string(ano) : UltimoDia(ano, mes);
}

// Adjusts the filter before statements and captions read it. The closing flip of
// demonstrar_contrato happens for each tag of the member, though only tag 225 prints the flag, and
// a second run on the same filter would turn it back. Prepara must therefore run once per print.
void Prepara(TPrint& P) {
    TFilterReport& f = P.Filter();
    if (Tag(P) == 112)
        PeriodoDoMes(P);
    // The competência is read by every annex but IV and V.
    if (Tag(P) != 110 && Tag(P) != 111)
        TLegalDataAccess::CompetenciaDoCabecalho(P.Params(), kInformada);
    // For contract types other than "A" the bidding fields are cleared, so the type and code sent
    // to the extract procedure are 0 and leftovers from the screen do not narrow the result.
    if (Tag(P) == 336 && TAscii::Trim(f.tipo_contrato) != "A") {
        f.nlicitacao = 0;
        f.ano_licitacao = 0;
        f.tipolicitacao = 0;
        f.codlicitacao = 0;
    }
    // For type "A" the bidding number and year take the place of the contract range. Bidding 15 of
    // 2023 becomes contracts "15" to "15" and years "2023" to "2023"; the fields are text, and
    // NumeroDe reads them back as numbers in the rows.
    if ((Tag(P) == 336 || Tag(P) == 393) && TAscii::Trim(f.tipo_contrato) == "A") {
        f.contrato1 = f.contrato2 = std::to_string(f.nlicitacao);
        f.ano1 = f.ano2 = std::to_string(f.ano_licitacao);
    }
    // Annex XVI's synthetic flag is the flipped demonstrarContrato.
    f.demonstrar_contrato = f.demonstrar_contrato == 0 ? 1 : 0;
}

// A tag of the first member without an entry here stops the print with an error. The map is
// static, so it is built on the first call and only read afterwards.
std::string Template(TPrint& P) {
    static const std::map<int, std::string> templates = {
        {110, "Rel_BF_anexo_IV.fr3"}, {111, "Rel_BF_anexo_V.fr3"}, {112, "Rel_BF_anexo_VI.fr3"},
        {113, "Rel_BF_anexo_IX.fr3"}, {115, "Rel_BF_anexo_XXII.fr3"}, {117, "Rel_BF_anexo_XX.fr3"},
        {120, "Rel_BF_Anexo_VII.fr3"}, {121, "Rel_BF_Anexo_VIII.fr3"}, {122, "Rel_BF_Anexo_XVIII.fr3"},
        {123, "Rel_BF_Anexo_XIX.fr3"}, {150, "Rel_BF_Anexo_XXXII.fr3"}, {219, "Rel_TCE_Anexo_XXIII.fr3"},
        {220, "Rel_TCE_Anexo_XLI.fr3"}, {221, "Rel_TCE_Anexo_XXI.fr3"}, {222, "Rel_TCE_Anexo_XL.fr3"},
        {223, "Rel_TCE_Anexo_XXXIII.fr3"}, {224, "Rel_TCE_Anexo_XXXI.fr3"}, {225, "Rel_TCE_Anexo_XVI.fr3"},
        {336, "Rel_SUBANEXO_I.fr3"}, {392, "Rel_SUBANEXO_I_OBRAS.fr3"}, {393, "Rel_SUBANEXO_IX.fr3"}};
    const auto it = templates.find(Tag(P));
    if (it == templates.end())
        throw TReportError("Não foi encontrada consulta para a Tag " + std::to_string(Tag(P)));
    return it->second;
}

std::vector<TMember> Build() {
    // A new tag has to be added in three places: this list, a dataset row below and the map in
    // Template.
    TMember m{TPrintTags{TTagRange(110, 113), 115, 117, TTagRange(120, 123), 150,
                         TTagRange(219, 225), 336, 392, 393},
              kSemCompetencia};
    m.Consolidadas = true;
    m.Prepare = Prepara;
    m.Template = Template;
    // Sends mes2 as both the first and the last month, for annexes that cover a single month. Tags
    // 120 and 121 send mes1 and mes2 instead and so cover a span.
    const auto mesmoMes = [](std::vector<int> ATags, const char* ASource) {
        return Proc(std::move(ATags), ASource, {Entidade(), Exercicio(), Mes2(), Mes2(), Consolidado(), Lista()});
    };
    auto& rows = m.DataSets;
    rows.push_back(mesmoMes({110}, "CON_BF_ANEXO_IV"));
    rows.push_back(mesmoMes({111}, "CON_BF_ANEXO_V"));
    rows.push_back(Builder({112}, AnexoVI));
    {
        TDataSetRow ix = Proc({113}, "CON_BF_ANEXO_IX",
                              {Entidade(), Exercicio(), Data(&F::data_inicial), Data(&F::data_final), Consolidado(), Lista()});
        // The placeholders W0 to W5 are filled from WhereArgs in order, two for each range, so a
        // new limit must be added to both at the same place.
        ix.Where = "CREDOR BETWEEN :W0 AND :W1 AND ORGAO BETWEEN :W2 AND :W3 AND UNIDADE BETWEEN :W4 AND :W5";
        ix.WhereArgs = {Inteiro(&F::cred1), Inteiro(&F::cred2), Campo(&F::orgao1, 2), Campo(&F::orgao2, 2),
                        Campo(&F::unidade1, 3), Campo(&F::unidade2, 3)};
        // prestacao 1 keeps the rows already accounted for, 2 those still open, and another value
        // returns an empty text, which stands for no extra condition.
        ix.Condition = [](TPrint& P, TBinds&) {
            switch (P.Filter().prestacao) {
                case 1: return std::string("DATA_PRESTACAO_CONTAS IS NOT NULL");
                case 2: return std::string("DATA_PRESTACAO_CONTAS IS NULL");
                default: return std::string();
            }
        };
        rows.push_back(ix);
    }
    // Annex XXII takes the delimited list as its siblings do (the entities' title is no list).
    rows.push_back(mesmoMes({115}, "CON_BF_ANEXO_XXII"));
    rows.push_back(mesmoMes({117}, "CON_BF_ANEXO_XX"));
    rows.push_back(Proc({120}, "CON_BF_ANEXO_VII", {Entidade(), Exercicio(), Inteiro(&F::mes1), Mes2(), Consolidado(), Lista()}));
    rows.push_back(Proc({121}, "CON_BF_ANEXO_VIII", {Entidade(), Exercicio(), Inteiro(&F::mes1), Mes2(), Consolidado(), Lista()}));
    rows.push_back(mesmoMes({122}, "CON_BF_ANEXO_XVIII"));
    rows.push_back(Builder({123}, AnexoXIX));
    {
        TDataSetRow xxxii = Proc({150}, "SP_RELANEXOXXXII",
                                 {EntidadeInicial(), EntidadeFinal(), Exercicio(), Data(&F::data_inicial),
                                  Data(&F::data_final), Lista()},
                                 "*", "ORDEM");
        // The rows not marked IMPRIMIR are left out when sintetico is 0; otherwise the procedure's
        // rows pass unfiltered.
        xxxii.Condition = [](TPrint& P, TBinds&) {
            return P.Filter().sintetico == 0 ? std::string("IMPRIMIR = 1") : std::string();
        };
        rows.push_back(xxxii);
    }
    rows.push_back(Builder({219}, AnexoXXIII));
    rows.push_back(Builder({220}, AnexoXLI));
    rows.push_back(Builder({221}, AnexoXXI));
    // Tags 222 and 223 share one procedure and one pair of columns; the constant 40 or 33 tells it
    // which of the two annexes to work out.
    rows.push_back(Proc({222}, "SP_REL_TCE_ANEXO_XXXIII_XL", {Exercicio(), Mes2(), Numero(40), Lista()}, "DESCRICAO, VALOR"));
    rows.push_back(Proc({223}, "SP_REL_TCE_ANEXO_XXXIII_XL", {Exercicio(), Mes2(), Numero(33), Lista()}, "DESCRICAO, VALOR"));
    // The columns are renamed to DESCRICAO and VALOR, the same names tags 222 and 223 deliver.
    rows.push_back(Proc({224}, "SP_REL_TCE_ANEXO_XXXI", {Exercicio(), Mes2(), Numero(31), Lista()},
                        "ESPECIFICACAO AS DESCRICAO, VALOR_MES AS VALOR", "ORDEM"));
    {
        TDataSetRow xvi = Proc({225}, "SP_REL_TCE_ANEXO_XVI", {Exercicio(), Mes2(), Lista()});
        // The procedure takes no contract range, so the range is applied to its result.
        xvi.Where = "ID_CONTRATO BETWEEN :W0 AND :W1";
        xvi.WhereArgs = {NumeroDe(&F::contrato1, "contrato1"), NumeroDe(&F::contrato2, "contrato2")};
        rows.push_back(xvi);
    }
    // First five arguments of the three contract extracts. Each block copies the vector and
    // appends its own tail, so a change here moves the arguments of tags 336, 392 and 393
    // together.
    const std::vector<TArg> contratos = {NumeroDe(&F::ano1, "ano1"), NumeroDe(&F::ano2, "ano2"),
                                         NumeroDe(&F::contrato1, "contrato1"), NumeroDe(&F::contrato2, "contrato2"),
                                         Consolidado()};
    {
        // The tail holds ten arguments, three of them empty, which makes fifteen. tipolicitacao
        // and codlicitacao arrive as 0 unless the type is "A", because Prepara has cleared them.
        std::vector<TArg> args = contratos;
        for (const TArg& arg : {FimDoAno(), Lista(), Nulo(), TextoOu(&F::tipo_contrato, "C"), Inteiro(&F::cred1),
                                Inteiro(&F::cred2), Inteiro(&F::tipolicitacao), Nulo(), Nulo(),
                                Inteiro(&F::codlicitacao)})
            args.push_back(arg);
        rows.push_back(Proc({336}, "SP_REL_CONTRATOS_EXTRATO", args));
    }
    {
        std::vector<TArg> args = contratos;
        args.push_back(FimDoAno());
        args.push_back(Lista());
        rows.push_back(Proc({392}, "SP_REL_CONTRATOS_EXTRATO_OBRA", args));
    }
    {
        // Same procedure as tag 336, but the period comes from the filter: data_final takes the
        // place of the year's end, and data_inicial follows as a sixteenth argument.
        std::vector<TArg> args = contratos;
        for (const TArg& arg :
             {Data(&F::data_final), Lista(), Texto("S"), TextoOu(&F::tipo_contrato, "C"), Inteiro(&F::cred1),
              Inteiro(&F::cred2), Inteiro(&F::tipolicitacao), Numero(0), Numero(9999999),
              Valor([](TPrint& P) {
                  // Prepara clears the bidding code for tag 336 only, so here the code is held
                  // back at the argument itself unless the type is "A".
                  return TFieldValue(TAscii::Trim(P.Filter().tipo_contrato) == "A" ? P.Filter().codlicitacao : 0);
              }),
              Data(&F::data_inicial)})
            args.push_back(arg);
        rows.push_back(Proc({393}, "SP_REL_CONTRATOS_EXTRATO", args));
    }
    m.Variables = [](TPrint& P) {
        const TFilterReport& f = P.Filter();
        // The value printed is the flag after Prepara has flipped it: a demonstrar_contrato of 0
        // on the screen arrives as "1".
        if (Tag(P) == 225)
            P.Var("sintetico", std::to_string(f.demonstrar_contrato));
        if (Tag(P) == 336)
            P.Var("TP_CONTRATO", f.tipo_contrato);
        P.Var("Mes_1", Mes(f.mes1));
        if (Tag(P) == 113) {
            // The variable first gets an empty value, so it exists before the first row, and the
            // scroll hook then sets it to the creditor of the current row. The hook keeps a
            // reference to the report, which must outlive the dataset's events.
            P.Var("benefiario_nome", "");
            TLibFastReport& report = P.Context.Report;
            report.AfterScroll(kMain, [&report](const IDataSetCursor& ARow) {
                report.addVariable("benefiario_nome", ARow.ValueByName("CRE_NOME").AsString());
            });
        }
    };

    // The bank-accounts statement (tag 119).
    TMember bancos{TPrintTags{119}};
    bancos.Consolidadas = true;
    bancos.Prepare = [](TPrint& P) {
        // Sent to the procedure as tipo: 1 unless comvalor is "0", then 3. A blank field is not
        // "0" and so gives 1.
        P.Filter().tipo = TAscii::Trim(P.Filter().comvalor) != "0" ? 1 : 3;
    };
    {
        TDataSetRow banco{"frxDB_BANCO", "CON_BF_ANEXO_XXVIII",
                          {Entidade(), Exercicio(),
                           Valor([](TPrint& P) {
                               return TFieldValue(TLegalDataAccess::CompetenciaDoCabecalho(P.Params(), kInformada));
                           }),
                           NumeroDe(&F::ban1, "ban1"), NumeroDe(&F::ban2, "ban2"), NumeroDe(&F::coc1, "coc1"),
                           NumeroDe(&F::coc2, "coc2"), Data(&F::data_final), Consolidado(), Inteiro(&F::tipo), Lista()}};
        // When closed accounts are not wanted, an account stays if it has no closing date or
        // closed on or after data_final. With an end of 31/03, one closed on 31/03 prints and one
        // closed on 30/03 does not. The bind is added only together with the condition that names
        // it.
        banco.Condition = [](TPrint& P, TBinds& ABinds) {
            if (TAscii::Trim(P.Filter().contaencerradas) != "0")
                return std::string();
            ABinds.push_back({"ENCERRADA", P.Value(Data(&F::data_final), nullptr)});
            return std::string("(DATA_ENCERRAMENTO IS NULL OR DATA_ENCERRAMENTO >= :ENCERRADA)");
        };
        banco.OrderBy = "BAN_CODIGO, COC_CODIGO";
        bancos.DataSets = {banco};
    }
    bancos.Template = [](TPrint&) { return std::string("Rel_DemContasBancarias.fr3"); };
    bancos.Variables = [](TPrint& P) {
        // The variable receives the heading's end date written out in words. Text that does not
        // parse as a date leaves it empty instead of stopping the print.
        const std::string fim = HeadingEndDate(P.Filter(), P.Values.Exercicio);
        const auto date = TryStrToDate(TAscii::Trim(fim));
        P.Var("Data_inicial", date ? TLibFunctions::DataExtenso(*date) : std::string());
    };

    // The Mato Grosso annexes of additional credits (232) and of the FUNDEB application (234).
    TMember mt{TPrintTags{232, 234}};
    mt.Consolidadas = true;
    {
        TDataSetRow decretos{"frxDBDados", "CON_SEL_DECRETO",
                             {Entidade(), Exercicio(), Numero(1), Numero(999999), Data(&F::data_inicial),
                              Data(&F::data_final), Numero(10), Consolidado(), Numero(99), Lista()}};
        // Rows are folded by law, decree, type and date. VALOR is taken with MAX, so two rows of
        // 100 give 100, while the three totals are added up. A column added here without an
        // aggregate must also go into GroupBy.
        decretos.Columns = "LEI AS DEC_NLEI, EXERCICIO AS EXE_ANO, NDECRETO AS NDECRETO2, DEC_TIPO2 AS DEC_TIPO,"
                           " MAX(VALOR) AS DEC_VALOR, SUM(TOTAL_SUPL) AS TOTAL_SUPL, SUM(TOTAL_RED) AS TOTAL_RED,"
                           " SUM(TOTAL_CRED) AS TOTAL_CRED, DEC_DATA";
        decretos.GroupBy = "LEI, EXERCICIO, NDECRETO, DEC_TIPO2, DEC_DATA";
        decretos.OrderBy = "DEC_DATA, NDECRETO";
        // Both rows of this member fill frxDBDados, so the tag conditions have to stay exclusive.
        decretos.When = ForTags({232});
        TDataSetRow fundeb{"frxDBDados", "SP_REL_TCE_ANEXO_XLVI", {Exercicio(), Inteiro(&F::mes1), Mes2(), Lista()}};
        fundeb.Columns = "GRUPO, ORDEM, CODIGO, DESCRICAO, VALOR";
        fundeb.OrderBy = "GRUPO, ORDEM, CODIGO";
        fundeb.When = ForTags({234});
        mt.DataSets = {decretos, fundeb};
    }
    mt.Template = [](TPrint& P) {
        return std::string(Tag(P) == 232 ? "Rel_TCE_Anexo_LVI.fr3" : "Rel_TCE_Anexo_XLVI.fr3");
    };
    mt.Variables = [](TPrint& P) {
        // In the "MS" version the titles begin with SUBANEXO instead of ANEXO; the rest of the
        // text is the same.
        const std::string sub = TLibFunctions::getVersaoEstado() == "MS" ? "SUB" : "";
        P.Var("Str_Titulo_Relatorio",
              sub + (Tag(P) == 232 ? "ANEXO LVI - QUADRO DEMONSTRATIVOS DE ABERTURA DE CRÉDITOS ADICIONAIS"
                                   : "ANEXO XLVI - QUADRO DEMONSTRATIVO DA APLICAÇÃO DOS RECURSOS DO FUNDEB"));
    };
    return {m, bancos, mt};
}

}  // namespace NormativeAnnexReportsDetail

const std::vector<legal_family::TMember>& TNormativeAnnexReports::Members() {
    // Built on the first call and shared by later prints. The rows must therefore hold no value of
    // a single print; whatever depends on the filter is read inside the lambdas.
    static const std::vector<legal_family::TMember> members = NormativeAnnexReportsDetail::Build();
    return members;
}

void TNormativeAnnexReports::RegisterReportOperations() { legal_family::Register(Members()); }

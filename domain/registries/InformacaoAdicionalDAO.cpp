/*
 * Builds one statement of three UNION ALL branches and hands it to the lookup frame, which
 * filters, pages and runs it. The branches compare the bound NUMERO and TIPO with their own
 * constants, so the request's "numero" and "tipo" choose the annex inside the database, not in
 * C++. The exercise works twice: it picks the wording of the law text while the statement is
 * built, and it is bound as EXE_ANO to select rows. The spec's Build does the joining of
 * parameters, text and values; the public method only runs that spec.
 */
#include "domain/registries/InformacaoAdicionalDAO.hpp"

#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"

const TModelTable& TInformacaoAdicional::ModelTable() {
    using T = TInformacaoAdicional;
    // Built on the first call and shared by later ones. The second name in an entry is the result
    // column and the third the JSON name, so the column ID_CHAVE is filtered and answered as
    // "idChave".
    static const TModelTable table = MakeModelTable<T>(
        "TInformacaoAdicional", std::nullopt, std::nullopt,
        {JsonField(&T::Finformacaoadicional, "informacaoadicional", "informacaoadicional"),
         JsonField(&T::Fid_chave, "id_chave", "idChave"),
         JsonField(&T::Fnumero, "numero", "numero"), JsonField(&T::Ftipo, "tipo", "tipo"),
         JsonField(&T::Fdescricao, "descricao", "descricao")});
    return table;
}

namespace InformacaoAdicionalDAODetail {

// Supplies the message for a blank or absent parameter; text that is present but no integer is
// refused by the context's own reader.
int RequiredInteger(const TLookupContext& AContext, const std::string& AName) {
    return AContext.RequiredInteger(AName, "O Query Params " + AName + " é obrigatório");
}

// The law's text: before 2018 the older layout of the audit court.
std::string LawText(int AExercise) {
    // The year 2017 still takes this layout and 2018 takes the next one. Both texts use the alias
    // L and the later one also D, so they fit only the branch that joins laws and decrees. In SQL
    // a null operand makes the whole concatenation null.
    if (AExercise < 2018)
        return "'Tipo do Ato Legal:1@Número do Ato Legal:' || L.LEI_NLEI || '/' || L.LEI_ANO"
               " || '@Data Publicação do Ato Legal:'"
               " || (SELECT RETORNA FROM PREENCHE_DATA(L.LEI_DATA))";
    return "'Lei nº:' || L.LEI_NLEI"
           " || '@Data de Publicação da Lei:' || (SELECT RETORNA FROM PREENCHE_DATA(L.LEI_DATA))"
           " || '@Decreto nº:' || D.NDECRETO2"
           " || '@Data de Publicação do Decreto:'"
           " || (SELECT RETORNA FROM PREENCHE_DATA(COALESCE(D.DATA_PUBLICACAO, D.DEC_DATA)))";
}

// Agency and account without '.', '/', '-' and blanks.
std::string Digits(const std::string& AColumn) {
    // Nested REPLACE calls, one per character: '1234-5' becomes '12345', from which the agency
    // keeps the first four, '1234'. Letters stay. AColumn goes into the text as it is, so it has
    // to be a column name from the code, never a request value.
    return "REPLACE(REPLACE(REPLACE(REPLACE(" + AColumn +
           ", '.', ''), '/', ''), '-', ''), ' ', '')";
}

// Three branches, each for one annex: at most one of them yields rows.
std::string Source(int AExercise) {
    // A UNION takes its column names from the first branch, so the other two must keep the same
    // five columns in the same order. The casts give the bound parameters a type where the select
    // list offers none. The accounts are made distinct in the inner select, before their text is
    // built, and depend on the entity but not on the exercise.
    return "SELECT DISTINCT CAST(" + LawText(AExercise) +
           " AS VARCHAR(2000)) AS INFORMACAOADICIONAL,"
           " D.DEC_NDECRETO AS ID_CHAVE, CAST(:NUMERO AS INTEGER) AS NUMERO,"
           " CAST(:TIPO AS INTEGER) AS TIPO,"
           " CAST('Lei nº: ' || L.LEI_NLEI || ' Decreto nº: ' || D.NDECRETO2 AS VARCHAR(500))"
           " AS DESCRICAO"
           " FROM CON_LEIS_AUTORIZATIVAS L"
           " INNER JOIN CON_DECRETOS D ON D.DEC_NLEI = L.LEI_NLEI AND D.EXE_ANO = L.LEI_ANO"
           " AND D.DEC_TIPO = L.LEI_TIPO_DECRETO"
           " WHERE L.LEI_ANO = :EXE_ANO AND CAST(:NUMERO AS INTEGER) = 9"
           " AND CAST(:TIPO AS INTEGER) = 3"
           " UNION ALL"
           " SELECT CAST('Nome do Banco:' || C.BAN_NOME || '@Código do Banco:' || C.FEBRABAN"
           " || '@Código da Agência:' || (SELECT RETORNA FROM PREENCHE_ZERO(SUBSTRING(" +
           Digits("C.COC_AGENCIA") +
           " FROM 1 FOR 4), 4))"
           " || '@Número da Conta:' || (SELECT RETORNA FROM PREENCHE_ZERO(" +
           Digits("C.COC_CONTA") +
           ", 13))"
           " || '@Tipo da Conta:' || '01' AS VARCHAR(2000)),"
           " C.COC_CODIGO, CAST(:NUMERO AS INTEGER), CAST(:TIPO AS INTEGER),"
           " CAST(C.COC_DESCRICAO AS VARCHAR(500))"
           " FROM (SELECT DISTINCT CC.COC_CODIGO, CC.COC_DESCRICAO, CC.COC_AGENCIA, CC.COC_CONTA,"
           " B.BAN_NOME, B.FEBRABAN FROM CON_CONTA_CORRENTE CC"
           " INNER JOIN CON_BANCO B ON B.BAN_CODIGO = CC.BAN_CODIGO"
           " WHERE CC.ENT_CODIGO = :ENT_CODIGO AND CC.COC_CODIGO <> 0) C"
           " WHERE CAST(:NUMERO AS INTEGER) = 28 AND CAST(:TIPO AS INTEGER) = 3"
           " UNION ALL"
           " SELECT DISTINCT CAST('Título da Ação:' || S.SUB_DESCRICAO"
           " || '@Código e Nome do Programa:' || P.PRO_PROGRAMA || '-' || P.PRO_DESCRICAO"
           " || '@Objetivo:' || P.PRO_OBJETIVO"
           " || '@Público Alvo:' || COALESCE(PA.DESCRICAO, 'Sem Informações ')"
           " || '@Justificativa:' || COALESCE(P.PROG_JUSTIFICATIVA, 'Sem Informações')"
           " AS VARCHAR(2000)),"
           " P.PRO_CODIGO, CAST(:NUMERO AS INTEGER), CAST(:TIPO AS INTEGER),"
           " CAST(P.PRO_DESCRICAO AS VARCHAR(500))"
           " FROM TBO_PROGRAMA P"
           " INNER JOIN PPA_ACOES A ON A.PRO_CODIGO = P.PRO_CODIGO AND A.EXE_ANO = :EXE_ANO"
           " AND A.ENT_CODIGO = :ENT_CODIGO"
           " INNER JOIN TBO_ORGAO O ON O.ORG_ORGAO = A.ORG_ORGAO AND O.ORG_UNIDADE = A.ORG_UNIDADE"
           " AND O.EXE_ANO = A.EXE_ANO AND O.ENT_CODIGO = A.ENT_CODIGO"
           " INNER JOIN TBO_FUNCAO F ON F.FUN_CODIGO = A.FUN_CODIGO"
           " INNER JOIN TBO_SUBFUNCAO S ON S.SUB_CODIGO = A.SUB_CODIGO"
           " INNER JOIN TBO_PROJAT PJ ON PJ.PRJ_CODIGO = A.PRJ_CODIGO AND PJ.EXE_ANO = A.EXE_ANO"
           " AND (PJ.PRJ_PROJAT STARTING WITH '1' OR PJ.PRJ_PROJAT STARTING WITH '2')"
           " LEFT JOIN PPA_PUBLICO_ALVO PA ON PA.PRO_CODIGO = P.PRO_CODIGO"
           " AND PA.EXE_ANO = A.EXE_ANO AND PA.ENT_CODIGO = A.ENT_CODIGO"
           " WHERE P.EXE_ANO = :EXE_ANO AND CAST(:NUMERO AS INTEGER) = 100001"
           " AND CAST(:TIPO AS INTEGER) = 4";
}

// Both parameters are checked before any statement runs, "numero" first.
const TLookupSpec kLookup{.Member = "informacaoAdicionals",
                          .DetailGuard = false,
                          .CountKey = "ID_CHAVE",
                          .Build = [](const TLookupContext& C) {
                              const int numero = RequiredInteger(C, "numero");
                              const int tipo = RequiredInteger(C, "tipo");
                              // OwnKeys stays empty, so "numero" and "tipo" also remain among the
                              // keys the frame filters by; the NUMERO and TIPO columns of each
                              // branch are there to meet that filter.
                              return TLookupSql{.Source = Source(C.Dados.exercicio),
                                                .Values = {{"NUMERO", numero},
                                                           {"TIPO", tipo},
                                                           {"EXE_ANO", C.Dados.exercicio},
                                                           {"ENT_CODIGO", C.Dados.entidade}}};
                          }};

}  // namespace InformacaoAdicionalDAODetail

// A pair that fits no branch gives nullptr, not an error: numero=9 with tipo=4 fails the first
// branch on the type and the third on the number.
TLookupResult<TInformacaoAdicional> TInformacaoAdicionalDAO::getInformacaoAdicional(
    TRequestRef Req) {
    return ReadLookup<TInformacaoAdicional>(InformacaoAdicionalDAODetail::kLookup, Connection(),
                                            Req);
}

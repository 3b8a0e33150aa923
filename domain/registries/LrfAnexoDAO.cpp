#include "domain/registries/LrfAnexoDAO.hpp"

#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"

const TModelTable& TLrfAnexo::ModelTable() {
    using T = TLrfAnexo;
    static const TModelTable table = MakeModelTable<T>(
        "TLrfAnexo", std::nullopt, std::nullopt,
        {JsonField(&T::Fconsolidado, "consolidado", "consolidado"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fenvio, "envio", "envio"), JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Finformacaoadicional, "informacaoadicional", "informacaoadicional"),
         JsonField(&T::Fnome_arquivo, "nome_arquivo", "nomeArquivo"),
         JsonField(&T::Fnota_detalhada, "nota_detalhada", "notaDetalhada"),
         JsonField(&T::Fnumero, "numero", "numero"), JsonField(&T::Fordem, "ordem", "ordem"),
         JsonField(&T::Fpor_ug, "por_ug", "porUg"), JsonField(&T::Ftipo, "tipo", "tipo"),
         JsonField(&T::Ftipo_ug, "tipo_ug", "tipoUg"),
         JsonField(&T::Ftipo_periodo, "tipo_periodo", "tipoPeriodo"),
         JsonField(&T::Funidadegestora, "unidadegestora", "unidadegestora"),
         JsonField(&T::Fsem_movimento, "sem_movimento", "semMovimento"),
         JsonField(&T::Fperiodo, "periodo", "periodo")});
    return table;
}

namespace LrfAnexoDAODetail {

// An integer query parameter; absent or blank counts as 0.
int IntegerOrZero(const TLookupContext& AContext, const char* AName) {
    return AContext.OptionalInteger(AName).value_or(0);
}

// G is the entity's budget-unit type; "G in TIPO_UG" tests the annex's comma-separated list.
// :T, :C and :U are the parameters "tipo", "consolidado" and "porUg".
constexpr const char* kSource =
    "SELECT DISTINCT A.EXE_ANO, A.NUMERO, A.TIPO, A.ENVIO, A.DESCRICAO, ENT.TIPO_UNIDADEG,"
    " A.ORDEM,"
    " CASE WHEN CAST(:T AS INTEGER) = 3 THEN"
    "   CASE WHEN A.NUMERO IN (3, 8) AND A.TIPO = 3 THEN 1 ELSE COALESCE(A.POR_UG, 0) END"
    " ELSE CAST(:U AS INTEGER) END AS POR_UG,"
    " A.TIPO_UG,"
    " CASE WHEN CAST(:T AS INTEGER) <> 3 THEN CAST(:C AS INTEGER)"
    " WHEN CAST(:C AS INTEGER) = 1 THEN"
    "   CASE WHEN A.NUMERO IN (3, 8) AND A.TIPO = 3 THEN 1"
    "   WHEN A.CONSOLIDADO = 1 AND ENT.TIPO_UNIDADEG IS DISTINCT FROM 1 THEN 0"
    "   ELSE COALESCE(A.CONSOLIDADO, 0) END"
    " ELSE"
    "   CASE WHEN A.CONSOLIDADO = 1 AND A.TIPO = 3 AND COALESCE(A.TIPO_UG, '') <> ''"
    "   AND POSITION(',' || ENT.TIPO_UNIDADEG || ',' IN ',' || A.TIPO_UG || ',') > 0 THEN 0"
    "   ELSE COALESCE(A.CONSOLIDADO, 0) END"
    " END AS CONSOLIDADO,"
    " A.NOME_ARQUIVO,"
    " COALESCE(A.NOTA_DETALHADA, 'N') AS NOTA_DETALHADA,"
    " CASE WHEN (A.NUMERO IN (28, 9) AND A.TIPO = 3) OR A.NUMERO = 100001 THEN 'S'"
    " ELSE COALESCE(A.INFORMACAOADICIONAL, 'N') END AS INFORMACAOADICIONAL,"
    " P.NUM_PERIODO + CASE P.TIPO_PERIODO WHEN 'Q' THEN 6 WHEN 'S' THEN 9 ELSE 0 END"
    " AS PERIODO,"
    " P.NUM_PERIODO,"
    " CAST(CASE P.TIPO_PERIODO WHEN 'A' THEN 'Anual'"
    " WHEN 'Q' THEN P.NUM_PERIODO || 'º Quadrimestre'"
    " WHEN 'S' THEN P.NUM_PERIODO || 'º Semestre'"
    " ELSE P.NUM_PERIODO || 'º Bimestre' END AS VARCHAR(30)) AS TIPO_PERIODO,"
    " CASE WHEN (A.TIPO = 3 AND COALESCE(A.TIPO_UG, '') <> ''"
    "   AND POSITION(',' || ENT.TIPO_UNIDADEG || ',' IN ',' || A.TIPO_UG || ',') > 0)"
    "   OR A.NUMERO IN (3, 8) THEN ENT.TIPO_UNIDADEG END AS UNIDADEGESTORA,"
    " CAST(CASE WHEN A.NUMERO IN (1, 11, 12, 13) AND A.TIPO = 3"
    "   AND ENT.TIPO_UNIDADEG IS DISTINCT FROM 1 THEN '1' ELSE '0' END AS VARCHAR(1))"
    " AS SEM_MOVIMENTO"
    " FROM LRF_ANEXO A"
    " INNER JOIN LRF_ANEXO_PERIODO P ON A.NUMERO = P.NUMERO_ANEXO AND A.TIPO = P.TIPO_ANEXO"
    "   AND A.EXE_ANO = P.EXE_ANO AND A.ENVIO = P.ENVIO"
    " LEFT JOIN CON_ENTIDADE ENT ON ENT.ENT_CODIGO = :ENT_CODIGO"
    " LEFT JOIN CON_CONFIGURACOES CFG ON CFG.ENT_CODIGO = :ENT_CODIGO"
    " WHERE A.EXE_ANO = :EXE_ANO"
    " AND (P.NUM_HABITANTES = 'A'"
    "   OR (CFG.MUNIC_HABITANTES = 'S' AND P.NUM_HABITANTES = '+')"
    "   OR (CFG.MUNIC_HABITANTES = 'N' AND P.NUM_HABITANTES = '-'))"
    " AND P.TIPO_GOVERNO IS NOT NULL"
    " AND (A.TIPO NOT IN (1, 2) OR P.TIPO_GOVERNO ="
    "   CASE WHEN ENT.TIPO_UNIDADEG IS NOT NULL AND ENT.TIPO_UNIDADEG <> 2 THEN 'E' ELSE 'L' END)"
    " AND P.TIPO_PERIODO IN ('A', 'B', 'S', 'Q')"
    " AND (CAST(:T AS INTEGER) <> 3 OR CAST(:C AS INTEGER) = 1"
    "   OR POSITION(',' || ENT.TIPO_UNIDADEG || ',' IN ',' || A.TIPO_UG || ',') > 0)";

const TLookupSpec kLookup{.Member = "lrfAnexos",
                          .DetailGuard = false,
                          .CountKey = "NUMERO",
                          .Build = [](const TLookupContext& C) {
                              return TLookupSql{.Source = kSource,
                                                .Values = {{"T", IntegerOrZero(C, "tipo")},
                                                           {"C", IntegerOrZero(C, "consolidado")},
                                                           {"U", IntegerOrZero(C, "porUg")},
                                                           {"ENT_CODIGO", C.Dados.entidade},
                                                           {"EXE_ANO", C.Dados.exercicio}}};
                          }};

}  // namespace LrfAnexoDAODetail

TLookupResult<TLrfAnexo> TLrfAnexoDAO::getLrfAnexo(TRequestRef Req) {
    return ReadLookup<TLrfAnexo>(LrfAnexoDAODetail::kLookup, Connection(), Req);
}

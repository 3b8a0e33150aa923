#include "reports/legal/ConBgCobrancaDividaAtivaDAO.hpp"

#include <string>

#include "reports/legal/AnnexInputs.hpp"

namespace ConBgCobrancaDividaAtivaDAODetail {

// The layout text with its year placeholders replaced.
constexpr const char* kDescricao =
    "REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(B.DESCRICAO,"
    " '[EXE_ANO]', CAST(B.EXE_ANO AS VARCHAR(11))),"
    " '[EXE_ANO-1]', CAST(B.EXE_ANO - 1 AS VARCHAR(11))),"
    " '[EXE_ANO-2]', CAST(B.EXE_ANO - 2 AS VARCHAR(11))),"
    " '[EXE_ANO-3]', CAST(B.EXE_ANO - 3 AS VARCHAR(11))),"
    " '[EXE_ANO-4]', CAST(B.EXE_ANO - 4 AS VARCHAR(11))),"
    " '[EXE_ANO-5]', CAST(B.EXE_ANO - 5 AS VARCHAR(11)))";

std::string getSQLBase() {
    return std::string("SELECT B.LINHA, B.GRUPO, B.LINHA_PAI, ") + kDescricao +
           " AS DESCRICAO,"
           " IIF(COALESCE(B.DETALHADO, 'N') = 'N', 'S', 'N') AS NEGRITO, B.DETALHADO,"
           " B.EXE_ANO, COALESCE(F.ENT_CODIGO, CAST(:ENTIDADE AS INTEGER)) AS ENT_CODIGO,"
           " F.DATA, F.LEI_DECRETO, F.VALOR_ACOES, F.VALORES_OBTIDOS, F.VALOR_MOVIMENTACAO,"
           " F.PRINCIPAL, F.CORRECAO, F.MULTA, F.JUROS, F.TOTAL, F.PERCENTUAL"
           " FROM LRF_BG_ANEXO_ITENS B"
           " LEFT JOIN CON_BG_COBRANCA_DIVIDA_ATIVA F ON (B.LINHA = F.LINHA"
           " AND B.EXE_ANO = F.EXE_ANO AND B.GRUPO = F.GRUPO AND F.ENT_CODIGO = :ENTIDADE2)"
           " WHERE B.ANEXO = 26 AND B.TIPO_ANEXO = 3 AND B.EXE_ANO = :EXERCICIO";
}

}  // namespace ConBgCobrancaDividaAtivaDAODetail

std::shared_ptr<TConBgCobrancaDividaAtivaArrayList>
TConBgCobrancaDividaAtivaDAO::getConBgCobrancaDividaAtiva(THorseRequest& Req) {
    using namespace ConBgCobrancaDividaAtivaDAODetail;
    return TAnnexInputs::OpenRows<TConBgCobrancaDividaAtiva>(
        Req, FConnection, getSQLBase(), kConBgCobrancaDividaAtivaMember,
        TAnnexInputs::ScopeOf(Req), " ORDER BY LINHA, GRUPO");
}

TConBgCobrancaDividaAtiva& TConBgCobrancaDividaAtivaDAO::AppendEditRecord(
    TConBgCobrancaDividaAtiva& AConBgCobrancaDividaAtiva, TTipoAcaoGravar, THorseRequest& Req) {
    const TAnnexInputs::TScope scope = TAnnexInputs::ScopeOf(Req);
    TConBgCobrancaDividaAtiva& d = AConBgCobrancaDividaAtiva;
    d.Fexe_ano = scope.Exercicio;
    d.Fent_codigo = scope.Entidade;
    FConnection.ExecuteSql(
        "UPDATE OR INSERT INTO CON_BG_COBRANCA_DIVIDA_ATIVA (LINHA, EXE_ANO, GRUPO, ENT_CODIGO,"
        " DATA, LEI_DECRETO, VALOR_ACOES, VALORES_OBTIDOS, VALOR_MOVIMENTACAO, PRINCIPAL,"
        " CORRECAO, MULTA, JUROS, TOTAL, PERCENTUAL)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
        " MATCHING (LINHA, EXE_ANO, GRUPO, ENT_CODIGO)",
        {TAnnexInputs::IntegerOrNull(d.Flinha), TFieldValue(d.Fexe_ano),
         TAnnexInputs::IntegerOrNull(d.Fgrupo), TFieldValue(d.Fent_codigo),
         TAnnexInputs::DateOrNull(d.Fdata), TAnnexInputs::TextOrNull(d.Flei_decreto),
         TFieldValue(d.Fvalor_acoes), TFieldValue(d.Fvalores_obtidos),
         TFieldValue(d.Fvalor_movimentacao), TFieldValue(d.Fprincipal), TFieldValue(d.Fcorrecao),
         TFieldValue(d.Fmulta), TFieldValue(d.Fjuros), TFieldValue(d.Ftotal),
         TFieldValue(d.Fpercentual)});
    return d;
}

bool TConBgCobrancaDividaAtivaDAO::DeleteRecordById(THorseRequest& Req, int Aid) {
    const TAnnexInputs::TScope scope = TAnnexInputs::ScopeOf(Req);
    return FConnection.ExecuteSql(
               "DELETE FROM CON_BG_COBRANCA_DIVIDA_ATIVA WHERE LINHA = ? AND ENT_CODIGO = ?"
               " AND EXE_ANO = ?",
               {Aid, scope.Entidade, scope.Exercicio}) > 0;
}

#include "domain/revenue/ConLancReceitaController.hpp"

#include <string>

#include "domain/accounting/TreasuryCalls.hpp"
#include "domain/revenue/ConLancReceitaDAO.hpp"
#include "framework/Ascii.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"

namespace ConLancReceitaControllerDetail {

// The document kind of the bank rows of withheld revenue.
constexpr int kDocumentoRetencao = 3;

bool BlankNumber(int AValue) {
    return AValue == kNullInt || AValue == 0;
}

}  // namespace ConLancReceitaControllerDetail

void TConlancReceitaController::Registry() {}

TReturnError TConlancReceitaController::doSave(TRequestContent& Req, TJson& AModel,
                                               IConnection& AConnection) {
    using namespace ConLancReceitaControllerDetail;
    TReturnError result = TReturnError::New();
    auto entry = TConLancReceitasDetalhe::FromJson(AModel);
    TConLancReceitasDetalhe& e = *entry;
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    e.Fent_codigo = dados.entidade;
    e.Fexe_ano = dados.exercicio;
    if (BlankNumber(e.Freo_codigo))
        result.add(&e, "reo_codigo", "O campo Receita da retenção está em branco.");
    if (e.Frec_valor <= 0)
        result.add(&e, "rec_valor", "O campo Valor da retenção está em branco.");
    if (TAscii::Trim(e.Frec_data).empty())
        result.add(&e, "rec_data", "O campo Data da retenção está em branco.");
    result.status = result.errorCount() == 0;
    if (!result.status)
        return result;
    const bool insert = e.Frec_nlanc <= 0;
    TConLancReceitaDAO(AConnection)
        .AppendEditRecord(e, insert ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut, Req);
    if (insert) {
        for (const auto& row : e.FreceitaFinanceiro) {
            if (!row)
                continue;
            TConCcLancamentos& b = *row;
            b.Flvr_lanc_razao = e.Flvr_razao_financeiro;
            b.Fid_lvrdiario = e.Fid_lvrdiario;
            b.Fccl_nlanc = kNullInt;
            b.Fexe_ano = e.Fexe_ano;
            b.Fent_codigo = e.Fent_codigo;
            if (TAscii::Trim(b.Fccl_operacao).empty())
                b.Fccl_operacao = "CD";
            b.Fccl_cheque_ticado = 1;
            b.Fccl_lanc_manual = 0;
            if (b.Fdoc_codigo <= 0)
                b.Fdoc_codigo = kDocumentoRetencao;
            b.Fccl_data = e.Frec_data;
            b.Fccl_ticagem_data = e.Frec_data;
            b.Fccl_dia = e.Frec_dia;
            b.Fmes_mes = e.Fmes_mes;
            if (b.Fccl_valor <= 0)
                b.Fccl_valor = e.Frec_valor;
            b.Fccl_historico = "Receita Orçamentária - " + e.Frubrica + " - Lanc. nº " +
                               std::to_string(e.Frec_nlanc);
            TTreasuryCalls::GravaLancamento(b, TTipoAcaoGravar::tpPost, Req, AConnection);
        }
    }
    AModel = e.Marshal();
    return result;
}

#include "domain/revenue/ConLancMovExtraReceitaController.hpp"

#include <string>

#include "domain/accounting/TreasuryCalls.hpp"
#include "domain/revenue/ConLancMovExtraReceitaDAO.hpp"
#include "framework/Ascii.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"

namespace ConLancMovExtraReceitaControllerDetail {

// The document kind of the bank rows of withheld extra-budget receipts.
constexpr int kDocumentoRetencao = 3;

bool BlankNumber(int AValue) {
    return AValue == kNullInt || AValue == 0;
}

}  // namespace ConLancMovExtraReceitaControllerDetail

void TConLancMovExtraReceitaController::Registry() {}

TReturnError TConLancMovExtraReceitaController::doSave(TRequestContent& Req, TJson& AModel,
                                                       IConnection& AConnection) {
    using namespace ConLancMovExtraReceitaControllerDetail;
    TReturnError result = TReturnError::New();
    auto receipt = TConLancMovExtraReceitasDetalhe::FromJson(AModel);
    TConLancMovExtraReceitasDetalhe& r = *receipt;
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    r.Fent_codigo = dados.entidade;
    r.Fexe_ano = dados.exercicio;
    if (BlankNumber(r.Ftce_codigo))
        result.add(&r, "tce_codigo", "O campo Conta Extra da retenção está em branco.");
    if (r.Fmov_valor <= 0)
        result.add(&r, "mov_valor", "O campo Valor da retenção está em branco.");
    if (TAscii::Trim(r.Fmov_data).empty())
        result.add(&r, "mov_data", "O campo Data da retenção está em branco.");
    result.status = result.errorCount() == 0;
    if (!result.status)
        return result;
    TConLancMovExtraReceitaDAO(AConnection)
        .AppendEditRecord(r, r.Fmov_nlanc <= 0 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut,
                          Req);
    for (const auto& row : r.FreceitaFinanceiro) {
        if (!row)
            continue;
        TConCcLancamentos& b = *row;
        const TTipoAcaoGravar action =
            b.Fid == kNullInt || b.Fid < 1 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
        b.Flvr_lanc_razao = r.Flvr_razao_financeiro;
        b.Fid_lvrdiario = r.Fid_lvrdiario;
        if (action == TTipoAcaoGravar::tpPost)
            b.Fccl_nlanc = kNullInt;
        b.Fexe_ano = r.Fexe_ano;
        b.Fent_codigo = r.Fent_codigo;
        if (TAscii::Trim(b.Fccl_operacao).empty())
            b.Fccl_operacao = "CD";
        b.Fccl_cheque_ticado = 1;
        b.Fccl_lanc_manual = 0;
        if (b.Fdoc_codigo <= 0)
            b.Fdoc_codigo = kDocumentoRetencao;
        b.Fccl_data = r.Fmov_data;
        b.Fccl_ticagem_data = r.Fmov_data;
        b.Fccl_dia = r.Fmov_dia;
        b.Fmes_mes = r.Fmov_mes;
        if (b.Fccl_valor <= 0)
            b.Fccl_valor = r.Fmov_valor;
        b.Fccl_historico = "Rec. Extra - " + r.Ftce_descricao + " - Lanc. nº " +
                           std::to_string(r.Fmov_nlanc);
        TTreasuryCalls::GravaLancamento(b, action, Req, AConnection);
    }
    AModel = r.Marshal();
    return result;
}

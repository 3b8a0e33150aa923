#include "reports/ReportTags.hpp"

#include "framework/StrictNumber.hpp"

namespace TReportTags {

namespace {

TTagRange Range(int AFirst, int ALast) {
    return TTagRange(AFirst, ALast);
}

}  // namespace

const std::vector<TTagRow>& Table() {
    static const std::vector<TTagRow> table = {
        {{2, 130, 418}, "TReportAnexo10Controller.doPrint"},
        {{3, 131}, "TReportAnexo11_DespesaController.doPrint"},
        {{4, 44}, "TRelatorioPadraoController.doPrintExtratoBancario"},
        {{5, 9, 91, 380}, "TReportEmpenhosMesController.doPrint"},
        {{6, 133}, "TReportConferenciaCaixaController.doPrint"},
        {{7, 92}, "TReportEmpenhoNaoPagoAnoController.doPrint"},
        {{8, 184, 189}, "TReportAnulacao_EmpController.doPrint"},
        {{10, 135, 136}, "TReportRelBFController.doPrint"},
        {{11}, "TReportreceita_mesController.doPrint"},
        {{12}, "TReportRelReceitaExtraMesController.doPrint"},
        {{13}, "TconTicagemController.doPrint"},
        {{14}, "TRelBdtController.doPrint"},
        {{15, 195, 376}, "TConEmpenhoController.doPrint"},
        {{16}, "TReportConEmpenhoCredorController.doPrint"},
        {{17, 243}, "TConPagamentoController.doPrint"},
        {{18, 139}, "TReportRelRestosaPagarController.doPrint"},
        {{19}, "TConEmpenhoRestosController.doPrint"},
        {{20}, "TConEmpenhoAnulacaoController.doPrint"},
        {{21}, "TConEmpenhoRestosAnulacaoController.doPrint"},
        {{22}, "TReportPadraoPCASPController.doPrint", 2014, "TReportRelRazaoController.doPrint"},
        {{23}, "TReportRelQuadroRLocaisController.doPrint"},
        {{24}, "TReportPadraoLRFController.doPrint_Rel_Bal_Orc_L101"},
        {{25, 97, 175}, "TReportRelL01ExecDespController.doPrint"},
        {{26, 27, 31, 32, 53, 55, 56, 148, 241, 242, Range(285, 329), 351, 352, Range(362, 364),
          368, 388, 391, 398},
         "TReportPadraoLRFController.doPrint"},
        {{28}, "TReportPadraoLRFController.doPrint_Rel_L101_Dem_Restos"},
        {{29}, "TReportPadraoLRFController.doPrint_Rel_L101_Dem_Alien_Bens"},
        {{30}, "TReportPadraoLRFController.doPrint_Rel_Lei101_III"},
        {{34}, "TReportPadraoLRFController.doPrint_Rel_L101_Proj_Atuarial"},
        {{36}, "TRelatorioPadraoController.doPrintExtratoCaixa"},
        {{37}, "TConTransferenciaController.doPrint"},
        {{38}, "TRelSaldosBancariosController.doPrint"},
        {{39}, "TRelExtratoCaixaController.doPrint"},
        {{40}, "TReportReDespPagaController.doPrint"},
        {{41, 142}, "TReportRelReceitaArrecController.doPrint"},
        {{42}, "TConlancReceitaController.doPrint"},
        {{43, 143, 406}, "TReportRelEmpenhosController.doPrint"},
        {{45}, "TConDecretosController.doPrint"},
        {{46}, "TReportRelExtratoDotacaoController.doPrint"},
        {{47}, "TConLiquidacaoController.doPrint"},
        {{48, 95}, "TRelBoletimDiarioPagtoController.doPrint"},
        {{49, 141}, "TReportRelExtratoMovExtraController.doPrint"},
        {{50, 127, 235}, "TReportRelExtratoDotProjatController.doPrint"},
        {{51}, "TRelTipoDespesaController.doPrint"},
        {{52, 339}, "TReportPadraoLRFController.doPrint_Rel_RGF_Anexo_I"},
        {{54}, "TReportPadraoLRFController.doPrint_Rel_RGF_Anexo_III"},
        {{57}, "TReportPadraoLRFController.doPrint_Rel_RGF_Anexo_VI"},
        {{58}, "TReportPadraoLRFController.doPrint_Rel_RGF_Anexo_VIII"},
        {{59}, "TReportPadraoLRFController.doPrint_Rel_Lei101_XVIII"},
        {{62}, "TReportRelAnexoIController.doPrint"},
        {{63, 116, 159},
         "TReportPadraoPCASPController.doPrint",
         2014,
         "TReportRelBalOrcController.doPrint"},
        {{64}, "TReportRelAnexo6Controller.doPrint"},
        {{65}, "TReportRelAnexo7Controller.doPrint"},
        {{66}, "TReportPadraoPCASPController.doPrint", 2014, "TReportRelBalFinController.doPrint"},
        {{67}, "TReportPadraoPCASPController.doPrint", 2014, "TReportRelBalPatrController.doPrint"},
        {{68}, "TReportRelAnexo8Controller.doPrint"},
        {{69}, "TReportRelAnexo9Controller.doPrint"},
        {{70}, "TReportPadraoPCASPController.doPrint", 2014, "TReportRelVarPatrController.doPrint"},
        {{71}, "TReportRelAnexo16Controller.doPrint"},
        {{72}, "TReportRelBalAnexo17Controller.doPrint"},
        {{Range(73, 75), 89, 252}, "TReportRelDemGastosController.doPrint"},
        {{76}, "TReportRelRAnexo2Controller.doPrint"},
        {{77, 245}, "TReportRelAnexoIIController.doPrint"},
        {{78}, "TReportRelDAController.doPrint"},
        {{79, 194}, "TReportRelAtivoPermanenteController.doPrint"},
        {{80}, "TReportRelAnexo2ConsolController.doPrint"},
        {{81}, "TReportRelEquilibrioController.doPrint"},
        {{82}, "TReportRelDespesasAnterioresController.doPrint"},
        {{83, 244, 415}, "TReportRelCredorController.doPrint"},
        {{84, 140, Range(165, 174), 240}, "TReportRelSaldosRestosFinalExercicioController.doPrint"},
        {{87}, "TReportRelBOTCEMTController.doPrint"},
        {{88}, "TRelPasepController.doPrint"},
        {{90}, "TRelTransferenciaFinanceiroController.doPrint"},
        {{93}, "TReportRelDecretoController.doPrint"},
        {{94}, "TReportEmpenhoNaoPagoAnoController.doPrintEmpNaoPagosPagos"},
        {{96}, "TReportRelEstruturaController.doPrint"},
        {{98}, "TReportRelBloqueioController.doPrint"},
        {{99}, "TReportRelBalAberturaController.doPrint"},
        {{Range(101, 103), 188}, "TReportRelAplicController.doPrint"},
        {{Range(104, 106)}, "TRelEstimativaMensalController.doPrint"},
        {{108, 129}, "TReportRelExtratoRetencoesController.doPrint"},
        {{109}, "TReportRelBFVerificacaoController.doPrint"},
        {{Range(110, 113), 115, 117, Range(120, 123), 150, Range(219, 225), 336, 392, 393},
         "TReportRelGerenciaisInstrucaoNormativaController.doPrint"},
        {{114, Range(246, 248), 275, 277, 282, 284, 331, 342, 344, 356, 397, 399, 419, 423, 427,
          430},
         "TReportRelGerenciaisEmpenhoController.doPrint"},
        {{118}, "TReportRelBalRealizavelController.doPrint"},
        {{119}, "TReportRelGerenciaisInstrucaoNormativaController.doPrintDemosntrativoBancario"},
        {{124}, "TEncerramentoContaCorrenteController.doPrint"},
        {{125}, "TConSaldoBloqueadoController.doPrint"},
        {{126}, "TRelRestoPagoCanceladosController.doPrint"},
        {{128}, "TReportRelRestosNaoProcessadosLiquidadoController.doPrint"},
        {{134}, "TRelBdtController.doPrint"},
        {{149}, "TReportRelExtratoRetencoesDetController.doPrint"},
        {{151}, "TConLiquidacaoAnulacaoController.doPrint"},
        {{152}, "TConPagamentoAnulController.doPrint"},
        {{154}, "TCredorController.doPrint"},
        {{156}, "TConlancReceitaAnulacaoController.doPrint"},
        {{157}, "TReportRelEmpenhosContratoController.doPrint"},
        {{158}, "TReportRelLiquidacaoAPagarController.doPrint"},
        {{178}, "TReportRelAnulacaoEmpPeriodoController.doPrint"},
        {{179, 180, 254}, "TRelDemReceitasController.doPrint"},
        {{181}, "TReportRelBloqueioDotacoesController.doPrint"},
        {{182}, "TReportRelRPagarProcessadosController.doPrint"},
        {{183}, "TRelFluxoPrevisaoCaixaController.doPrint"},
        {{198}, "TReportRelLiqDespLiquidadasController.doPrint"},
        {{200}, "TReportRelLiquidacoesnoPeriodoController.doPrint"},
        {{201}, "TRelContacorrenteController.doPrint"},
        {{202, 205, 236}, "TReportRelEmpenhosDetalhadosController.doPrint"},
        {{203}, "TReportRelRelacaoContaExtraController.doPrint"},
        {{204}, "TReportRelLeisDecretosController.doPrint"},
        {{206}, "TRelPrestacaoContasDocController.doPrint"},
        {{207, 208}, "TReportRelDespFonteRecursosController.doPrint"},
        {{Range(209, 212)}, "TConLancMovExtraReceitaController.doPrint"},
        {{213}, "TReportRelBalanceteVerificacaoController.doPrint"},
        {{215, 216}, "TCapaProcessoDespesaExtraController.doPrint"},
        {{217}, "TReportRelDemonstrativoMensalController.doPrint"},
        {{218}, "TConSaldoBloqueadoController.doPrintExtrato"},
        {{226}, "TspRelChequesOpController.doPrint"},
        {{Range(227, 231)}, "TReportTesouroNacionalController.doPrint"},
        {{232, 234}, "TReportRelGerenciaisInstrucaoNormativaController.doPrintRel_Anexo_TCE_MS_MT"},
        {{233, 358}, "TReportReGerenciaisExtraOrcamentarioController.doPrint"},
        {{237, 238, 250, 251, 341, 387}, "TReportPadraoSIOPSController.doPrint"},
        {{239}, "TRelListaChequeController.doPrint"},
        {{249}, "TTboRecursosFederaisController.doPrint"},
        {{253, 273, 274, 340, 345, 346, 377, 385, 409, 420},
         "TReportRelGerenciaisContratoController.doPrint"},
        {{Range(255, 261), Range(265, 270), 279, 280, 337, 338, 349, Range(369, 373), 375, 378, 379,
          422},
         "TReportPadraoPCASPController.doPrint"},
        {{262}, "TReportPadraoLRFController.doPrint", 2015, "TReportPadraoPCASPController.doPrint"},
        {{263, 271, 272}, "TReportRelFNTRController.doPrint"},
        {{264, 276, 400, 407}, "TIpcLoteController.doPrint"},
        {{278}, "TConNotasLancamentosPcaspController.doPrint"},
        {{283}, "TRelatorioPadraoController.doPrintInconsistenciaPCASP"},
        {{330, 354, 390}, "TReportRelGerenciaisReceitasController.doPrint"},
        {{332, Range(382, 384), 395, 416}, "TReportRelGerenciaisDotacaoController.doPrint"},
        {{333, 334}, "TReportPadraoSiopeController.doPrint"},
        {{335, 348, 386, 403, 408, 413, 414}, "TReportExtratoContratoAtaController.doPrint"},
        {{347}, "TReportPadraoSiopeController.doPrintRel_SIOPE_EXECUCAO_DESPESA"},
        {{350}, "TselChequesCredorController.doPrint"},
        {{353}, "TAvisoDebitoController.doPrint"},
        {{355}, "TConPrestContasPublicidadeController.doPrint"},
        {{360}, "TTboRecursosFederaisController.doPrintRelacao"},
        {{361}, "TRelPrevisaoFinanceiroController.doPrint"},
        {{365}, "TLrfAnexoNotaExplicativaController.doPrint"},
        {{366}, "TConRppsInvestMovimentacaoController.doPrint"},
        {{367}, "TTransportaSaldoInicialController.doPrint"},
        {{374}, "TRelDispBancariaFonteController.doPrint"},
        {{381}, "TRelExtratoPagtoDevidoController.doPrint"},
        {{389}, "TRelDispCaixaFonteController.doPrint"},
        {{394}, "TConRppsParcelamentoController.doPrint"},
        {{401}, "TRelInvestimentoDetalhadoController.doPrint"},
        {{402}, "TtransportaRestosSelController.doPrint"},
        {{404, 405, 411, 412}, "TReportEventosReinfController.doPrint"},
        {{410}, "TConEmendaParlamentarController.doPrint"},
        {{417}, "TConRemessaBancoController.doPrint"},
        {{421}, "TRelControleEmpenhoBancoController.doPrint"},
        {{424}, "TReportEmpenhosContaCorrenteController.doPrint"},
        {{425}, "TReportOrdemCronologicaController.doPrint"},
        {{426}, "TReportRequisicaoALiquidarController.doPrint"},
        {{428}, "TRelatorioPadraoController.doPrintDocumentoVIdozi"},
        {{429}, "TReportDemonstrativoQuebraDiariaController.doPrint"},
    };
    return table;
}

bool SignsOnFinalDate(int ATag) {
    // clang-format off
    static const std::vector<TTagRange> tags = {
        4, 6, 9, Range(11, 13), Range(15, 17), 19, Range(36, 51), 63, 66, 67, 85, 90, 93, 95, 99,
        108, 113, 114, 116, 119, 125, 127, 128, 139, 142, 143, 149, 150, 158, 159, 162,
        Range(165, 167), 171, 172, 178, 184, 189, 195, 198, 200, 202, Range(204, 208), 215, 216,
        232, 235, 236, 239, 243, 244, 246, 247, 249, 256, 257, 263, 264, Range(271, 273), 277,
        278, 282, 330, 331, 335, 340, 342, 344, 346, 348, 358, 360, 366, 376, 377,
        Range(380, 385), 399, 404, Range(406, 410), 413, 414, Range(418, 421), Range(423, 425)};
    // clang-format on
    for (const auto& range : tags)
        if (range.Contains(ATag))
            return true;
    return false;
}

}  // namespace TReportTags

std::optional<std::string> FindReportOperationKey(int ATag, const std::string& AExerciseText) {
    for (const auto& row : TReportTags::Table())
        for (const auto& range : row.Tags)
            if (range.Contains(ATag)) {
                if (row.AboveExercise == 0)
                    return row.Key;
                const int exercise = TStrictNumber::ToIntOrRaise(AExerciseText);
                return exercise > row.AboveExercise ? row.Key : row.KeyUpTo;
            }
    return std::nullopt;
}

/*
 * Wires the program together at start-up: it fills the system settings, registers the HTTP routes
 * from a table, and binds functions of one area into slots that other areas call. The bindings let
 * a caller use another area's data access through a slot, with both sides included here. It also
 * loads the client information, once at the start, from requests while it is still missing, and
 * from a background task while the state code is 0; one lock keeps those loads apart.
 * BindEntryPoints ends by registering the report print operations, so extra ones must be added
 * before it runs. At shutdown the background task is stopped before the client information is
 * destroyed.
 */
#include "server/RegisterRouters.hpp"

#include <mutex>
#include <string>
#include <vector>

#include "domain/accounting/BookQueueDAO.hpp"
#include "domain/accounting/CommitmentCalls.hpp"
#include "domain/accounting/CompetenciaController.hpp"
#include "domain/accounting/ConNcLivrosDiarioController.hpp"
#include "domain/accounting/ConNotasLancamentosPcaspController.hpp"
#include "domain/accounting/ConNotasLancamentosPcaspPrint.hpp"
#include "domain/accounting/ContractCalls.hpp"
#include "domain/accounting/EncerramentoBalancoController.hpp"
#include "domain/accounting/ExercicioController.hpp"
#include "domain/accounting/LibValida.hpp"
#include "domain/accounting/NcspDemonstraLivrosController.hpp"
#include "domain/accounting/PlanoContasAssociativaController.hpp"
#include "domain/accounting/PlanoContasPcaspController.hpp"
#include "domain/accounting/RegistroGeracaoDAO.hpp"
#include "domain/accounting/TransportaRestosSelController.hpp"
#include "domain/accounting/TransportaSaldoInicialController.hpp"
#include "domain/accounting/TreasuryCalls.hpp"
#include "domain/budget/BookCalls.hpp"
#include "domain/budget/ConDecretosController.hpp"
#include "domain/budget/ConDecretosDocumentos.hpp"
#include "domain/budget/ConSaldoBloqueadoController.hpp"
#include "domain/budget/ConSaldoBloqueadoPrint.hpp"
#include "domain/budget/IntegrationCalls.hpp"
#include "domain/budget/LeisAutorizativasController.hpp"
#include "domain/budget/PpaAcoesController.hpp"
#include "domain/budget/TboDesdobramentoFonteController.hpp"
#include "domain/budget/TboDespesaController.hpp"
#include "domain/budget/TboOrgaoController.hpp"
#include "domain/budget/TboProjatController.hpp"
#include "domain/budget/TboReceitaController.hpp"
#include "domain/commitments/CommitmentLaterCalls.hpp"
#include "domain/commitments/EsfingeEstornoCalls.hpp"
#include "domain/commitments/ConEmpenhoAnulacaoController.hpp"
#include "domain/commitments/ConEmpenhoController.hpp"
#include "domain/commitments/ConEmpenhoDAO.hpp"
#include "domain/commitments/ConEmpenhoPrint.hpp"
#include "domain/contracts/ConContratoAditivoController.hpp"
#include "domain/contracts/ConContratoController.hpp"
#include "domain/contracts/ConContratoDAO.hpp"
#include "domain/contracts/ConConvenioAditivoController.hpp"
#include "domain/contracts/ConConvenioPrestContasController.hpp"
#include "domain/contracts/ConConvenioPublicacaoController.hpp"
#include "domain/contracts/ConEmendaParlamentarController.hpp"
#include "domain/contracts/ConEngenheiroController.hpp"
#include "domain/contracts/ConObraController.hpp"
#include "domain/contracts/ConObraItemController.hpp"
#include "domain/contracts/ConRescisaoConvenioController.hpp"
#include "domain/contracts/TiUnidadeMedidaController.hpp"
#include "domain/creditors/ConAgenciaController.hpp"
#include "domain/creditors/ConBancoController.hpp"
#include "domain/creditors/ConContadorController.hpp"
#include "domain/creditors/ConRespJuridicoController.hpp"
#include "domain/creditors/ConselhoMunicipalController.hpp"
#include "domain/creditors/CreditorsRegistrations.hpp"
#include "domain/creditors/CredorController.hpp"
#include "domain/entities/ConConfiguracoesController.hpp"
#include "domain/entities/EntidadeController.hpp"
#include "domain/entities/EntitiesRegistrations.hpp"
#include "domain/entities/InfoCliente.hpp"
#include "domain/entities/InfoClienteController.hpp"
#include "domain/entities/UserController.hpp"
#include "domain/liquidation/ConFolhaDAO.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacaoController.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacaoPrint.hpp"
#include "domain/liquidation/ConLiquidacaoController.hpp"
#include "domain/liquidation/ConLiquidacaoPrint.hpp"
#include "domain/liquidation/ConRescisaoDAO.hpp"
#include "domain/liquidation/LiquidationDiscountAnnulment.hpp"
#include "domain/liquidation/LiquidationLaterCalls.hpp"
#include "domain/liquidation/LiquidationValidation.hpp"
#include "domain/lots/IpcLoteController.hpp"
#include "domain/lots/IpcLotePrint.hpp"
#include "domain/payments/ConAdiantamentoController.hpp"
#include "domain/payments/ConBeneficiosController.hpp"
#include "domain/payments/ConDevolucaoAdiantamentoController.hpp"
#include "domain/payments/ConPagamentoAnulController.hpp"
#include "domain/payments/ConPagamentoAnulPrint.hpp"
#include "domain/payments/ConPagamentoController.hpp"
#include "domain/payments/ConPagamentoPrint.hpp"
#include "domain/payments/ConPrestContasPublicidadeController.hpp"
#include "domain/payments/PaymentLaterCalls.hpp"
#include "domain/payments/ValidaContrapartidaDespesaController.hpp"
#include "domain/pension/ConRppsDespesasAdmController.hpp"
#include "domain/pension/ConRppsInvestAjustesDAO.hpp"
#include "domain/pension/ConRppsInvestimentoDAO.hpp"
#include "domain/pension/ConRppsInvestMovimentacaoController.hpp"
#include "domain/pension/ConRppsInvestMovimentacaoPrint.hpp"
#include "domain/pension/ConRppsInvestimentoController.hpp"
#include "domain/pension/ConRppsInvestimentoDocController.hpp"
#include "domain/pension/ConRppsParcelamentoController.hpp"
#include "domain/pension/ConRppsParcelamentoPrint.hpp"
#include "domain/pension/ConRppsRemservValorController.hpp"
#include "domain/pension/ConRppsValorDevidoController.hpp"
#include "domain/pension/TiTipoContribuicaoController.hpp"
#include "domain/registers/ConConvenioController.hpp"
#include "domain/registers/ConHistoricoPadraoController.hpp"
#include "domain/registers/ConMovDividaController.hpp"
#include "domain/registers/ConNotasExplicativasController.hpp"
#include "domain/registers/ConTipoContaExtraController.hpp"
#include "domain/registers/ConTipoDespesaController.hpp"
#include "domain/registers/ConTituloController.hpp"
#include "domain/registers/DecretosController.hpp"
#include "domain/registers/LeiController.hpp"
#include "domain/registers/TboRecursosFederaisDestController.hpp"
#include "domain/registries/LaterSearches.hpp"
#include "domain/registries/RegistriesRegistrations.hpp"
#include "domain/reinf/ReinfR1070Controller.hpp"
#include "domain/reinf/ReinfR2010Controller.hpp"
#include "domain/reinf/ReinfR4000Controller.hpp"
#include "domain/reinf/ReinfR4010Controller.hpp"
#include "domain/reinf/ReinfR4020Controller.hpp"
#include "domain/reinf/ReportEventosReinfController.hpp"
#include "domain/restos/ConEmpenhoRestosAnulacaoController.hpp"
#include "domain/restos/ConEmpenhoRestosController.hpp"
#include "domain/restos/ConEmpenhoRestosDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosAnulController.hpp"
#include "domain/restos/ConLiquidacaoRestosController.hpp"
#include "domain/restos/RestosLiquidationLaterCalls.hpp"
#include "domain/restos_payments/ConNotaFiscalPagRestosDAO.hpp"
#include "domain/restos_payments/ConOPController.hpp"
#include "domain/restos_payments/ConPagamentoRestosController.hpp"
#include "domain/restos_payments/ConPagamentoRestosLiquidacaoDAO.hpp"
#include "domain/restos_payments/InvoiceControllers.hpp"
#include "domain/restos_payments/RestosLiquidationWithholdings.hpp"
#include "domain/restos_payments/SpConPagamentoResLiquidacaoController.hpp"
#include "domain/revenue/AnulReceitasFonteController.hpp"
#include "domain/revenue/ConDativaInscricaoController.hpp"
#include "domain/revenue/ConLancMovExtraReceitaController.hpp"
#include "domain/revenue/ConLancMovExtraReceitaDAO.hpp"
#include "domain/revenue/ConLancMovimentoExtraController.hpp"
#include "domain/revenue/ConLancReceitaAnulacaoController.hpp"
#include "domain/revenue/ConLancReceitaAnulacaoDAO.hpp"
#include "domain/revenue/ConLancReceitaAnulacaoPrint.hpp"
#include "domain/revenue/ConLancReceitaController.hpp"
#include "domain/revenue/ConLancReceitaDAO.hpp"
#include "domain/revenue/ConLancReceitaPrint.hpp"
#include "domain/revenue/ItemLoteReceitaController.hpp"
#include "domain/revenue/LiquidationWithholdings.hpp"
#include "domain/revenue/NotaAnulExtraPrint.hpp"
#include "domain/revenue/PaymentNoteReferences.hpp"
#include "domain/revenue/TboRecursosFederaisController.hpp"
#include "domain/revenue/ValidaContrapartidaReceitaController.hpp"
#include "domain/revenue/conSelContasExtrasController.hpp"
#include "domain/treasury/ConCcLancamentosController.hpp"
#include "domain/treasury/ConCcLancamentosDAO.hpp"
#include "domain/treasury/ConChequeAvulsoController.hpp"
#include "domain/treasury/ConContaCorrenteFonteDAO.hpp"
#include "domain/treasury/ConDocumentoController.hpp"
#include "domain/treasury/ConPreChequeController.hpp"
#include "domain/treasury/ConRemessaBancoController.hpp"
#include "domain/treasury/ConTransferenciaController.hpp"
#include "domain/treasury/PensionCalls.hpp"
#include "domain/treasury/ContaCorrenteController.hpp"
#include "domain/treasury/conContasDadosFinanceirosController.hpp"
#include "domain/treasury/conCotasFinanceirasController.hpp"
#include "domain/treasury/conPrevReceitaController.hpp"
#include "domain/treasury/conRemanCotaFinController.hpp"
#include "domain/treasury/conTicagemController.hpp"
#include "domain/treasury/selChequesCredorController.hpp"
#include "domain/treasury/spRelChequesOpController.hpp"
#include "esfinge/EsfingeExport.hpp"
#include "esfinge/EsfingeCancelarPorCodigoRegistroInformacaoControllerClass.hpp"
#include "esfinge/EsfingeCorrecaoEmpenhoDTOController.hpp"
#include "esfinge/EsfingeEmpenhoCorrecaoController.hpp"
#include "esfinge/EsfingeExecucaoEmpenhoDTOController.hpp"
#include "esfinge/EsfingeExecucaoEstornoEmpenhoDTOController.hpp"
#include "esfinge/EsfingeExecucaoEstornoLiquidacaoDTOController.hpp"
#include "esfinge/EsfingeExecucaoEstornoPagamentoDTOController.hpp"
#include "esfinge/EsfingeExecucaoLiquidacaoDTOController.hpp"
#include "esfinge/EsfingeExecucaoPagamentoEmpenhoDTOController.hpp"
#include "esfinge/EsfingeGestaoFiscalDTOController.hpp"
#include "esfinge/EsfingeLOAAlteracaoController.hpp"
#include "esfinge/EsfingeListEventosController.hpp"
#include "esfinge/EsfingeRegistrosContabeisMunicipaisController.hpp"
#include "esfinge/EsfingeRemessaCancelItensController.hpp"
#include "esfinge/EsfingeRemessaCancelamentoController.hpp"
#include "esfinge/EsfingeRemessaLogController.hpp"
#include "framework/IniFile.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/LocalStorage.hpp"
#include "framework/Logs.hpp"
#include "framework/ProgramFolder.hpp"
#include "framework/SystemConfig.hpp"
#include "generic_api/GenericApiRegistrations.hpp"
#include "planning_tables/EsfingeGestaoFiscalAssembler.hpp"
#include "planning_tables/EsfingeLOAAlteracaoAssembler.hpp"
#include "planning_tables/PlanningTablesRegistrations.hpp"
#include "reports/ConRelatoriosController.hpp"
#include "reports/ControladorConsultasController.hpp"
#include "reports/PrintReportController.hpp"
#include "reports/RelatorioPadraoController.hpp"
#include "reports/RelatoriosPublicacaoController.hpp"
#include "reports/ReportsRegistrations.hpp"
#include "reports/SpRelatoriosFiltrosController.hpp"
#include "reports/budget/BudgetReports.hpp"
#include "reports/budget_treasury/BudgetTreasuryReports.hpp"
#include "reports/engine/LibFastAssigned.hpp"
#include "reports/execution/ExecutionReports.hpp"
#include "reports/legal/BudgetLawReports.hpp"
#include "reports/legal/ConBgAlunosFundebController.hpp"
#include "reports/legal/ConBgAplicacaoFundebController.hpp"
#include "reports/legal/ConBgCobrancaDividaAtivaController.hpp"
#include "reports/legal/ConBgMutacoesPatrimonioController.hpp"
#include "reports/legal/ConBgSubanexoCovid19Controller.hpp"
#include "reports/legal/ConInformacoesSiopsController.hpp"
#include "reports/legal/FederalStatementReports.hpp"
#include "reports/legal/LrfAnexoNotaExplicativaController.hpp"
#include "reports/legal/LrfAnnexPrints.hpp"
#include "reports/legal/NormativeAnnexReports.hpp"
#include "reports/legal/PcaspReports.hpp"
#include "server/LibCallHorse.hpp"
#include "server/PeriodicTask.hpp"
#include "server/core/JobLauncher.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/KvServer.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/http/Horse.hpp"
#include "signatures/ConAssinaturasController.hpp"
#include "signatures/ViDoziController.hpp"

// Settings() hands out a reference, so these values are changed in place for whoever reads the
// settings later. SystemName has to be assigned before UpdateServiceName, which is built from it
// by adding "_UPDATE".
void TRegisterRouters::setConfigSystem() {
    auto& settings = Settings();
    settings.SystemName = "TORVANE_CONTABIL";
    settings.SystemCode = 1;
    settings.Port = 20010;
    settings.UpdaterExecutable = "TorvaneContabilUpdate.exe";
    settings.UpdateServiceName = settings.SystemName + "_UPDATE";
    settings.PerUserLoginFb2 = true;
}

namespace RegisterRoutersDetail {

// One line of the route table: a printable name and a static function without arguments that
// registers that resource's routes. Both members are constants known when compiling, which lets
// the table be constexpr and ready before start-up code runs.
struct TRouteRegistration {
    const char* Name;  // "Class.Procedure"
    void (*Register)();
};

// The name is made of the same tokens as the pointer, so the two cannot disagree.
#define TORVANE_ROUTE(Class, Procedure) \
    { #Class "." #Procedure, &Class::Procedure }

// Every resource's route registration, each once, in the fixed order start-up makes them.
constexpr TRouteRegistration kRouteRegistrations[] = {
    TORVANE_ROUTE(TAnulReceitasFonteController, Registry),
    TORVANE_ROUTE(TCompetenciaController, Registry),
    TORVANE_ROUTE(TConAdiantamentoController, Registry),
    TORVANE_ROUTE(TConAgenciaController, Registry),
    TORVANE_ROUTE(TConAssinaturasController, Registry),
    TORVANE_ROUTE(TConBancoController, Registry),
    TORVANE_ROUTE(TConCcLancamentosController, Registry),
    TORVANE_ROUTE(TConConfiguracoesController, Registry),
    TORVANE_ROUTE(TconContasDadosFinanceirosController, Registry),
    TORVANE_ROUTE(TConContratoController, Registry),
    TORVANE_ROUTE(TConContratoAditivoController, Registry),
    TORVANE_ROUTE(TConConvenioAditivoController, Registry),
    TORVANE_ROUTE(TConConvenioController, Registry),
    TORVANE_ROUTE(TConConvenioPrestContasController, Registry),
    TORVANE_ROUTE(TConConvenioPublicacaoController, Registry),
    TORVANE_ROUTE(TConCredorPeridoInativoController, Registry),
    TORVANE_ROUTE(TConDativaInscricaoController, Registry),
    TORVANE_ROUTE(TConDocumentoController, Registry),
    TORVANE_ROUTE(TConEmpenhoAnulacaoController, Registry),
    TORVANE_ROUTE(TConEmpenhoRestosAnulacaoController, Registry),
    TORVANE_ROUTE(TConEmpenhoController, Registry),
    TORVANE_ROUTE(TConEngenheiroController, Registry),
    TORVANE_ROUTE(TConHistoricoPadraoController, Registry),
    TORVANE_ROUTE(TConInformacoesSiopsController, Registry),
    TORVANE_ROUTE(TConlancReceitaAnulacaoController, Registry),
    TORVANE_ROUTE(TConlancReceitaController, Registry),
    TORVANE_ROUTE(TConLiquidacaoAnulacaoController, Registry),
    TORVANE_ROUTE(TConLiquidacaoController, Registry),
    TORVANE_ROUTE(TConLiquidacaoRestosController, Registry),
    TORVANE_ROUTE(TConMovDividaController, Registry),
    TORVANE_ROUTE(TConNotasExplicativasController, Registry),
    TORVANE_ROUTE(TConObraController, Registry),
    TORVANE_ROUTE(TConObraItemController, Registry),
    TORVANE_ROUTE(TConRelatoriosController, Registry),
    TORVANE_ROUTE(TConRescisaoConvenioController, Registry),
    TORVANE_ROUTE(TConSaldoBloqueadoController, Registry),
    TORVANE_ROUTE(TConselhoMunicipalController, Registry),
    TORVANE_ROUTE(TContaCorrenteController, Registry),
    TORVANE_ROUTE(TContadorController, Registry),
    TORVANE_ROUTE(TConTipoContaExtraController, Registry),
    TORVANE_ROUTE(TConTipoDespesaController, Registry),
    TORVANE_ROUTE(TConTituloController, Registry),
    TORVANE_ROUTE(TCredorController, Registry),
    TORVANE_ROUTE(TDecretosController, Registry),
    TORVANE_ROUTE(TDownloadFilesController, Registry),
    TORVANE_ROUTE(TEntidadeController, Registry),
    TORVANE_ROUTE(TExercicioController, Registry),
    TORVANE_ROUTE(TInfoController, Registry),
    TORVANE_ROUTE(TItemLoteReceitaController, Registry),
    TORVANE_ROUTE(TLeiController, Registry),
    TORVANE_ROUTE(TLeisAutorizativasController, Registry),
    TORVANE_ROUTE(TNcspDemonstraLivrosController, Registry),
    TORVANE_ROUTE(TPesquisas, Registry),
    TORVANE_ROUTE(TPlanoContasPcaspController, Registry),
    TORVANE_ROUTE(TPrintReportController, Registry),
    TORVANE_ROUTE(TProtocolRequestController, Regitry),
    TORVANE_ROUTE(TRespJuridicoController, Registry),
    TORVANE_ROUTE(TSicomSubtipoController, Registry),
    TORVANE_ROUTE(TTboDespesaController, Registry),
    TORVANE_ROUTE(TTboOrgaoController, Registry),
    TORVANE_ROUTE(TTboProjatController, Registry),
    TORVANE_ROUTE(TTboReceitaController, Registry),
    TORVANE_ROUTE(TTboRecursosFederaisDestController, Registry),
    TORVANE_ROUTE(TTiNaturezaLeiController, Registry),
    TORVANE_ROUTE(TTiUnidadeMedidaController, Registry),
    TORVANE_ROUTE(TUserController, Registry),
    TORVANE_ROUTE(TValidaContrapartidaDespesaController, Registry),
    TORVANE_ROUTE(TValidaContrapartidaReceitaController, Registry),
    TORVANE_ROUTE(TConPagamentoController, Registry),
    TORVANE_ROUTE(TConLancMovExtraReceitaController, Registry),
    TORVANE_ROUTE(TConPagamentoAnulController, Registry),
    TORVANE_ROUTE(TconSelContasExtrasController, Registry),
    TORVANE_ROUTE(TconNotaFiscalServProcAdController, Registry),
    TORVANE_ROUTE(TconNotaFiscalServProcPrController, Registry),
    TORVANE_ROUTE(TconNotaRestosServProcAdController, Registry),
    TORVANE_ROUTE(TconNotarestosServProcPrController, Registry),
    TORVANE_ROUTE(Treinf_r2010Controller, Registry),
    TORVANE_ROUTE(TreinfR1070Controller, Registry),
    TORVANE_ROUTE(TconNotaFiscalServicoController, Registry),
    TORVANE_ROUTE(TconNotaFiscalRestosServicoController, Registry),
    TORVANE_ROUTE(TConLancMovimentoExtraController, Registry),
    TORVANE_ROUTE(TConLiquidacaoRestosAnulController, Registry),
    TORVANE_ROUTE(TConOPController, Registry),
    TORVANE_ROUTE(TconNotaFiscalController, Registry),
    TORVANE_ROUTE(TconNotaFiscalRestosController, Registry),
    TORVANE_ROUTE(TConEmpenhoRestosController, Registry),
    TORVANE_ROUTE(TSpConPagamentoResLiquidacaoController, Registry),
    TORVANE_ROUTE(TConPagamentoRestosController, Registry),
    TORVANE_ROUTE(TConGrupoUsuarioController, Registry),
    TORVANE_ROUTE(TConNcLivrosDiarioController, Registry),
    TORVANE_ROUTE(TEncerramentoBalancoController, Registry),
    TORVANE_ROUTE(TReinfR4020Controller, Registry),
    TORVANE_ROUTE(TReinfR4010Controller, Registry),
    TORVANE_ROUTE(TConEmendaParlamentarController, Registry),
    TORVANE_ROUTE(TConBeneficiosController, Registry),
    TORVANE_ROUTE(TConPrestContasPublicidadeController, Registry),
    TORVANE_ROUTE(TConDevolucaoAdiantamentoController, Registry),
    TORVANE_ROUTE(TTboRecursosFederaisController, Registry),
    TORVANE_ROUTE(TPlanoContasAssociativaController, Registry),
    TORVANE_ROUTE(TConNotasLancamentosPcaspController, Registry),
    TORVANE_ROUTE(TConRppsParcelamentoController, Registry),
    TORVANE_ROUTE(TConDecretosController, Registry),
    TORVANE_ROUTE(TLrfAnexoNotaExplicativaController, Registry),
    TORVANE_ROUTE(TConRppsInvestMovimentacaoController, Registry),
    TORVANE_ROUTE(TConRppsInvestimentoController, Registry),
    TORVANE_ROUTE(TConTransferenciaController, Registry),
    TORVANE_ROUTE(TconTicagemController, Registry),
    TORVANE_ROUTE(TselChequesCredorController, Registry),
    TORVANE_ROUTE(TspRelChequesOpController, Registry),
    TORVANE_ROUTE(TConBgMutacoesPatrimonioController, Registry),
    TORVANE_ROUTE(TConChequeAvulsoController, Registry),
    TORVANE_ROUTE(TIpcLoteController, Registry),
    TORVANE_ROUTE(TconPrevReceitaController, Registry),
    TORVANE_ROUTE(TConPreChequeController, Registry),
    TORVANE_ROUTE(TconCotasFinanceirasController, Registry),
    TORVANE_ROUTE(TconRemanCotaFinController, Registry),
    TORVANE_ROUTE(TSpRelatoriosFiltrosController, Registry),
    TORVANE_ROUTE(TConRemessaBancoController, Registry),
    TORVANE_ROUTE(TConRppsInvestimentoDocController, Registry),
    TORVANE_ROUTE(TViDoziController, Registry),
    TORVANE_ROUTE(TConRppsRemservValorController, Registry),
    TORVANE_ROUTE(TConRppsDespesasAdmController, Registry),
    TORVANE_ROUTE(TConBgSubanexoCovid19Controller, Registry),
    TORVANE_ROUTE(TPpaAcoesController, Registry),
    TORVANE_ROUTE(TTboDesdobramentoFonteController, Registry),
    TORVANE_ROUTE(TConBgCobrancaDividaAtivaController, Registry),
    TORVANE_ROUTE(TConBgAlunosFundebController, Registry),
    TORVANE_ROUTE(TConBgAplicacaoFundebController, Registry),
    TORVANE_ROUTE(TConSysUsersControllerClass, Registry),
    TORVANE_ROUTE(TTboSubfuncaoControllerClass, Registry),
    TORVANE_ROUTE(TTboProgramaControllerClass, Registry),
    TORVANE_ROUTE(TPpaAberturaControllerClass, Registry),
    TORVANE_ROUTE(TPpaAudienciasControllerClass, Registry),
    TORVANE_ROUTE(TTiTipoComunicacaoControllerClass, Registry),
    TORVANE_ROUTE(TLeiControllerClass, Registry),
    TORVANE_ROUTE(TLeiPublicacaoControllerClass, Registry),
    TORVANE_ROUTE(TPpaAcoesControllerClass, Registry),
    TORVANE_ROUTE(TEsfingePPAController, Registry),
    TORVANE_ROUTE(TTiTipoSegmentoControllerClass, Registry),
    TORVANE_ROUTE(TEsfingePPAAlteracaoController, Registry),
    TORVANE_ROUTE(TConLeisAutorizativasPublicaControllerClass, Registry),
    TORVANE_ROUTE(TConLeisAutorizativasControllerClass, Registry),
    TORVANE_ROUTE(TEsfingeLOAController, Registry),
    TORVANE_ROUTE(TLdoAmfMemCalculoControllerClass, Registry),
    TORVANE_ROUTE(TEsfingeLDOController, Registry),
    TORVANE_ROUTE(TEsfingeExecucaoEmpenhoDTOController, Registry),
    TORVANE_ROUTE(TReinfR4000Controller, Registry),
    TORVANE_ROUTE(TEsfingeExecucaoEstornoEmpenhoDTOController, Registry),
    TORVANE_ROUTE(TEsfingeExecucaoLiquidacaoDTOController, Registry),
    TORVANE_ROUTE(TEsfingeExecucaoEstornoLiquidacaoDTOController, Registry),
    TORVANE_ROUTE(TEsfingeExecucaoPagamentoEmpenhoDTOController, Registry),
    TORVANE_ROUTE(TEsfingeExecucaoEstornoPagamentoDTOController, Registry),
    TORVANE_ROUTE(TConGestaoFiscalControllerClass, Registry),
    TORVANE_ROUTE(TTiComponentesLrfControllerClass, Registry),
    TORVANE_ROUTE(TtransportaRestosSelController, Registry),
    TORVANE_ROUTE(TTransportaSaldoInicialController, Registry),
    TORVANE_ROUTE(TConEventosCalendarioControllerClass, Registry),
    TORVANE_ROUTE(TEsfingeLOAAlteracaoController, Registry),
    TORVANE_ROUTE(TEsfingeRemessaLogControllerClass, Registry),
    TORVANE_ROUTE(TConRppsValorDevidoControllerClass, Registry),
    TORVANE_ROUTE(TEsfingeRegistrosContabeisMunicipaisController, Registry),
    TORVANE_ROUTE(TEsfingeListEventosControllerClass, Registry),
    TORVANE_ROUTE(TEsfingeGestaoFiscalDTOController, Registry),
    TORVANE_ROUTE(TTiDocumentoComprobatorioControllerClass, Registry),
    TORVANE_ROUTE(TPpaAcoesMetasRealizadasControllerClass, Registry),
    TORVANE_ROUTE(TEsfingeMetasFisicasRealizadasController, Registry),
    TORVANE_ROUTE(TTiModalidadeLicitacaoControllerClass, Registry),
    TORVANE_ROUTE(TEsfingeRemessaCancelamentoControllerClass, Registry),
    TORVANE_ROUTE(TEsfingeRemessaCancelItensControllerClass, Registry),
    TORVANE_ROUTE(TEsfingeCancelarPorCodigoRegistroInformacaoControllerClass, Registry),
    TORVANE_ROUTE(TEsfingeEmpenhoCorrecaoControllerClass, Registry),
    TORVANE_ROUTE(TControladorConsultasController, Registry),
    TORVANE_ROUTE(TEsfingeCorrecaoEmpenhoDTOController, Registry),
    TORVANE_ROUTE(TrelatoriosPublicacaoController, Registry),
    TORVANE_ROUTE(TConRequisicaoControllerClass, Registry),
    TORVANE_ROUTE(TConConvenioControllerClass, Registry),
    TORVANE_ROUTE(TConConvenioDocumentosControllerClass, Registry),
    TORVANE_ROUTE(TConConvenioParticipanteControllerClass, Registry),
    TORVANE_ROUTE(TConConvenioPublicacoesControllerClass, Registry),
    TORVANE_ROUTE(TConConvenioUnidadeGestoraControllerClass, Registry),
    TORVANE_ROUTE(TConConvenioPartPublicacaoControllerClass, Registry),
    TORVANE_ROUTE(TTiTipoInstituicaoControllerClass, Registry),
    TORVANE_ROUTE(TTiTipoContribuicaoControllerClass, Registry),
};

#undef TORVANE_ROUTE

}  // namespace RegisterRoutersDetail

// Lists the table's names in registration order without registering anything, for example
// "TPesquisas.Registry". Since Registry walks the same table, the list cannot drift from what
// start-up does.
std::vector<std::string> TRegisterRouters::RouteRegistrations() {
    std::vector<std::string> names;
    for (const auto& registration : RegisterRoutersDetail::kRouteRegistrations)
        names.emplace_back(registration.Name);
    return names;
}

void TRegisterRouters::Registry() {
    // The middleware goes in before the first route, so no route is registered ahead of this
    // check.
    THorse::Use(TViDoziController::checkEnvio);
    // A registration that throws (a route registered twice among them) ends start-up with its
    // exception; the routes registered before it stay.
    for (const auto& registration : RegisterRoutersDetail::kRouteRegistrations)
        registration.Register();
}

namespace RegisterRoutersDetail {

// Lets the daily e-signature run start again after the desktop server restarts on the day it
// already ran.
void ResetViDoziDay() {
    // Works on the two values the run keeps in its own ini file: the day it last ran and whether
    // it is in progress.
    TIniFile ini(TProgramFolder::File("ViDozi.ini"));
    const std::string yesterday = ViDoziDate(-1);
    // Yesterday is also the default for a missing key, so a file without LAST_UPDATE does not
    // match today and nothing is written for it. If the stored day is today it is set back by one,
    // and the run sees a day that has not been done. An older day is left as it is.
    if (ini.ReadString("VIDOZI", "LAST_UPDATE", yesterday) == ViDoziDate())
        ini.WriteString("VIDOZI", "LAST_UPDATE", yesterday);
    // Cleared whatever the day is, since a mark left by a process that ended in the middle of a
    // run would otherwise stay set. For the same reason this must not be called while a run is
    // going on.
    ini.WriteBool("VIDOZI", "IN_PROCESS", false);
}

// A commitment's process number as a note line keeps it: text (a restos commitment keeps an
// integer, written as its text; none as empty).
inline std::string ProcessNumberText(const std::string& ANumber) { return ANumber; }
// The overload for integer numbers: 125 becomes "125" and kNullInt becomes an empty string, so the
// null marker never shows up as a number. With the string overload above, FirstResumo compiles for
// both kinds of commitment.
inline std::string ProcessNumberText(int ANumber) {
    return ANumber == kNullInt ? std::string() : std::to_string(ANumber);
}

// What a journal-note line takes of the first commitment of a list, of the exercise or of
// restos; nullopt when the list has none.
template <typename TList>
std::optional<TCommitmentCalls::TEmpenhoResumo> FirstResumo(const std::shared_ptr<TList>& AList) {
    // Three cases count as no commitment: no list at all, an empty list, and a first entry that is
    // null.
    if (!AList || AList->Items.empty() || !AList->Items.front())
        return std::nullopt;
    // Works for both commitment models because they share these field names. The values fill
    // TEmpenhoResumo by position, so their order here must follow the order of its members;
    // swapping two of the same type would still compile.
    const auto& e = *AList->Items.front();
    return TCommitmentCalls::TEmpenhoResumo{e.Femp_historico,  e.Fcre_codigo,
                                            e.Fdes_codreduzido, e.Fid_contrato,
                                            e.Fobra_ano,       e.Fobra_numero,
                                            e.Fcod_contrato,   e.Fano_contrato,
                                            ProcessNumberText(e.Femp_proc_num),
                                            e.Femp_proc_ano};
}

// Payroll or termination document lines of a commitment body (already carrying the
// commitment's keys), each written as a new row when its id is below 1, then rewritten with
// what was stored. A document another commitment holds is refused.
template <typename TModel, typename TDAO>
void SaveDocumentLines(std::vector<TJson>& ALines, TRequestContent& Req, IConnection& AConnection) {
    // One data access object serves all the lines, on the caller's connection. Nothing is
    // committed here, so when a later line throws, undoing the lines already written is up to the
    // caller's transaction.
    TDAO dao(AConnection);
    for (TJson& line : ALines) {
        auto document = JsonToModel<TModel>(line);
        // An id of 0 or below means the row does not exist yet: id 0 is a post, id 5 a put. The
        // same action is passed to the check and to the write, so both judge the line alike.
        const TTipoAcaoGravar action =
            document->Fid <= 0 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
        // Has to come before the write. Its result is not looked at, so a refusal stops the line
        // by throwing.
        dao.RefuseOtherCommitment(*document, action);
        dao.AppendEditRecord(*document, action, Req);
        // Replaces the caller's line in place, so a new document comes back carrying what the
        // model holds after the write, including the id.
        line = document->Marshal();
    }
}

}  // namespace RegisterRoutersDetail

namespace RegisterRoutersDetail {

// The one refresher of the process, created at the first call. A function-local static is built
// thread-safely, and Start and Stop reach the same object through here. Its destructor stops the
// thread if nothing did so earlier.
TPeriodicTask& ClientInformationRefresh() {
    static TPeriodicTask task;
    return task;
}

// The load of the client information, under one lock: a thread that finds it done meanwhile
// does nothing. With AOnlyWhenMissing (a request) any loaded information is done; without it a
// loaded state code of 0 is loaded again (the start, the refresher).
void LoadClientInformation(bool AOnlyWhenMissing) {
    // The lock is held for the whole load, not just for the check. Requests that arrive during a
    // load wait for it and then find the information there, instead of each starting a load of its
    // own.
    static std::mutex lock;
    std::lock_guard guard(lock);
    auto& settings = Settings();
    // Must be read under the lock, as another thread may have finished a load while this one
    // waited.
    const bool loaded = TRegisterRouters::ClientInformationLoaded();
    // Nothing loaded: go on in both modes. Loaded with code 0: a request returns, while the start
    // and the refresher load again. Loaded with code 12: both return.
    if (loaded && (AOnlyWhenMissing || settings.ClientStateCode != 0))
        return;
    // The daily e-signature run's day is reset by a start's first load only: a later one would
    // clear the "in process" mark of a run that is going on.
    const bool firstLoad = !loaded;
    // Failures stop here and are logged, so neither start-up nor a request nor the refresher's
    // thread gets an exception from a failed load. The next caller may try again, because a
    // missing instance still counts as not loaded.
    try {
        TInfoClienteController::Load();
        // Settings are copied from the instance when there is one; otherwise they keep their
        // former values. ClientStateCode is the value the refresher watches, so it has to be set
        // here for the refresher to end.
        if (const TInfoCliente* info = TInfoCliente::Instance()) {
            settings.ScriptVersion = info->script;
            settings.DatabaseRelease = info->versao_banco_release;
            settings.SetDec10540(info->dec_10540);
            settings.ClientStateCode = info->ibge_estado;
        }
        // Happens just when the program was started without a first argument. A load that throws
        // skips this line, and while there is still no instance the next attempt counts as the
        // first load again, so the reset is postponed rather than lost.
        if (settings.FirstArgument.empty() && firstLoad)
            ResetViDoziDay();
    } catch (const std::exception& e) {
        // Whether this goes out follows the ShowLogs setting.
        TLibFunctions::PrintLogs(Tlogs{"[TRegisterRouters.AfterStart]", e.what()},
                                 settings.ShowLogs);
    }
}

}  // namespace RegisterRoutersDetail

// Passes false so that information already loaded with a state code of 0 is fetched again. The
// refresher calls this too, so it must stay harmless to repeat: once the code is not 0, a further
// call returns without loading.
void TRegisterRouters::AfterStart() {
    RegisterRoutersDetail::LoadClientInformation(false);
}

// Loaded means that the instance exists; its state code may still be 0. Callers that need the code
// must check it separately.
bool TRegisterRouters::ClientInformationLoaded() {
    return TInfoCliente::Instance() != nullptr;
}

void TRegisterRouters::StartClientInformationRefresh(std::chrono::milliseconds AEvery) {
    // The task's result says whether to run again. While the code is 0, whether from a failed load
    // or from a loaded 0, it returns true and another run follows after AEvery. Once a load sets,
    // say, 12, it returns false and the thread's work ends.
    RegisterRoutersDetail::ClientInformationRefresh().Start(AEvery, [] {
        AfterStart();
        return Settings().ClientStateCode == 0;
    });
}

void TRegisterRouters::OnDestroy() {
    // The order matters: Stop waits for a load in progress. Destroying the instance first would
    // let a running refresh read it after it is gone, or create it anew during shutdown.
    RegisterRoutersDetail::ClientInformationRefresh().Stop();
    TInfoCliente::Destroy();
}

void TRegisterRouters::BindEntryPoints() {
    // A request loads the client information only while no load has succeeded yet, and then
    // waits for that load alone: a loaded state code of 0 is a loaded state, loaded again off
    // the request path (StartClientInformationRefresh).
    BindClientInformationLoader([] {
        // Spares requests the lock once the information is there. Two requests that both see it
        // missing are sorted out inside LoadClientInformation, which checks again under its lock.
        if (ClientInformationLoaded())
            return;
        // The load logs its own failures; reading the context must not fail because of it.
        RegisterRoutersDetail::LoadClientInformation(true);
    });
    // Handed over as a function, so the folder is asked of TKvServer when that function is called
    // and need not be known on this line.
    TLocalStorage::SetRepositoryFolder([] { return TKvServer::pathRepositorio(); });
    // The slot passes a protocol id and no connection, so the deletion opens one of its own. It is
    // held by the local variable and released when the lambda returns.
    TJobLauncher::ReleaseLocksOf.Bind([](const std::string& AProtocolId) {
        auto connection = TLibFunctionsDatabase::newConnection();
        TRegistroGeracaoDAO(*connection).DeleteLockOfProtocol(AProtocolId);
    });
    TlibFastAssigned::Install();
    // The pattern of the bindings that follow: the caller supplies the request and its connection,
    // and the lambda builds a short-lived data access object on that connection. Work done through
    // the slot therefore stays in the caller's transaction. The declared return type turns the
    // DAO's specific list into the general read-only interface for JSON output.
    TLaterSearches::TiGeracaoLivros.Bind(
        [](THorseRequest& Req, IConnection& AConnection) -> std::shared_ptr<const IJsonMarshal> {
            return TTiGeracaoLivrosDAO(AConnection).getTiGeracaoLivros(Req);
        });
    // These functions already have the shape their slots ask for, so they are bound directly
    // without a lambda.
    TLaterSearches::StatusReinf.Bind(TLibValida::VerificaStatusReinf);
    TLaterSearches::ReinfFiltroByStatus.Bind(TLibValida::ReinfFiltroByStatus);
    TLaterSearches::NotaFiscalPagRestos.Bind(
        [](THorseRequest& Req, IConnection& AConnection) -> std::shared_ptr<const IJsonMarshal> {
            // Several results with different models reach the search routes through the same
            // IJsonMarshal type, which is why this lambda states its return type instead of
            // leaving it to be deduced.
            return TConNotaFiscalPagRestosDAO(AConnection).getConNotaFiscalPagRestosLiquidacao(Req);
        });
    TLaterSearches::PagamentoRestosLiquidacao.Bind(
        [](THorseRequest& Req, IConnection& AConnection) -> std::shared_ptr<const IJsonMarshal> {
            return TConPagamentoRestosLiquidacaoDAO(AConnection).getConpagamentoPagamento(Req);
        });
    // A bank account's source for a breakdown and its final balance (the search routes).
    TLaterSearches::ContaDesdobramento.Bind([](THorseRequest& Req, IConnection& AConnection) {
        // No return type is declared on this binding or the next: the DAO's result is passed on
        // with the type it has.
        return TConContaCorrenteFonteDAO(AConnection).getContaDesdobramento(Req);
    });
    TLaterSearches::SaldoFinal.Bind([](THorseRequest& Req, IConnection& AConnection) {
        return TConContaCorrenteFonteDAO(AConnection).getSaldoFinal(Req);
    });
    TLaterSearches::RppsInvestAjustes.Bind(
        [](THorseRequest& Req, IConnection& AConnection) -> std::shared_ptr<const IJsonMarshal> {
            return TConRppsInvestAjustesDAO(AConnection).getConRppsInvestAjustes(Req);
        });
    // The assemblers' functions are bound as they are, since no data access object has to be built
    // around them. Each slot of these two controllers gets the function of the same name, which
    // makes a crossed pair easy to spot.
    TEsfingeGestaoFiscalDTOController::Assemble.Bind(TEsfingeGestaoFiscalAssembler::Assemble);
    TEsfingeGestaoFiscalDTOController::Stamp.Bind(TEsfingeGestaoFiscalAssembler::Stamp);
    TEsfingeLOAAlteracaoController::Headers.Bind(TEsfingeLOAAlteracaoAssembler::Headers);
    TEsfingeLOAAlteracaoController::Fill.Bind(TEsfingeLOAAlteracaoAssembler::Fill);
    TEsfingeLOAAlteracaoController::Stamp.Bind(TEsfingeLOAAlteracaoAssembler::Stamp);
    TBookCalls::GerarLivrosBalanco.Bind(TLibValida::Gerar_livros_balanco);
    TBookCalls::VerificaProtocolo.Bind(TLibValida::verifica_protocolo);
    // The posting is passed by reference down to the DAO, so changes made to it while saving are
    // visible to the caller. The lambda returns nothing; a failure shows itself as an exception.
    TTreasuryCalls::GravaLancamento.Bind([](TConCcLancamentos& APosting, TTipoAcaoGravar AAction,
                                            TRequestContent& Req, IConnection& AConnection) {
        TConCcLancamentosDAO(AConnection).AppendEditRecord(APosting, AAction, Req);
    });
    TTreasuryCalls::ExcluiLancamentosPorLvr.Bind(
        [](int ALvr, TRequestContent& Req, IConnection& AConnection) {
            // Unlike the posting save above, the delete hands its result back to the caller.
            return TConCcLancamentosDAO(AConnection).DeleteRecordBylvr(ALvr, Req);
        });
    // The slot and what it is bound to share a name; the unqualified one in the brackets is the
    // function, not the slot.
    TTreasuryCalls::DescricaoContaBancaria.Bind(DescricaoContaBancaria);
    TContractCalls::ObraDescricao.Bind(
        [](THorseRequest& Req, const TQueryDict& AKeys, IConnection& AConnection) {
            // The keys come from the caller apart from the request, so a screen about something
            // else can ask for a work's description without changing its own request.
            return TConObraDAO(AConnection).DescricaoDaObra(Req, AKeys);
        });
    TContractCalls::Contrato.Bind(
        [](THorseRequest& Req, const TQueryDict& AKeys,
           IConnection& AConnection) -> std::optional<TContractCalls::TContratoResumo> {
            // Searches with the caller's keys and uses the first contract found. Keys that match
            // several contracts give the one the query puts first, so callers should pass keys
            // that identify a single contract.
            auto list = TConContratoDAO(AConnection).getConContrato(Req, AKeys);
            // A missing list and an empty one are both answered with nullopt, which tells the
            // caller that there is no contract and not that its fields are blank.
            if (!list || list->Items.empty())
                return std::nullopt;
            const TConContrato& c = *list->Items.front();
            // Filled by position: number, exercise year, description and creditor name must stay
            // in the order TContratoResumo declares. The values are copied into the summary, so it
            // does not depend on the list, which is released on return.
            return TContractCalls::TContratoResumo{c.Fcont_numero, c.Fexe_ano,
                                                   c.Fdescricao_contrato, c.Fcre_nome};
        });
    // makeParams is overloaded on the kind of request. This slot serves callers that hold the live
    // request; the next one serves those that have a stored snapshot. The parameter type of each
    // lambda selects the overload, so the other arguments are passed on unchanged and in the same
    // order.
    TIntegrationCalls::MakeParams.Bind([](TTipoRequisicao AKind, const std::string& AEndPoint,
                                          const std::string& ABody, IConnection& AConnection,
                                          int AEntidade, int AidSistema, const THorseRequest& Req) {
        return TLibCallHorse::makeParams(AKind, AEndPoint, ABody, AConnection, AEntidade,
                                         AidSistema, Req);
    });
    // The same call for code that works from a TRequestContent, which can be kept after the live
    // request has ended.
    TIntegrationCalls::MakeParamsStored.Bind(
        [](TTipoRequisicao AKind, const std::string& AEndPoint, const std::string& ABody,
           IConnection& AConnection, int AEntidade, int AidSistema, const TRequestContent& Req) {
            return TLibCallHorse::makeParams(AKind, AEndPoint, ABody, AConnection, AEntidade,
                                             AidSistema, Req);
        });
    // The journal note lines read the commitment they refer to.
    TCommitmentCalls::Empenho.Bind(
        [](THorseRequest& Req, const TQueryDict& AKeys, IConnection& AConnection) {
            // The search may return several commitments or none; FirstResumo reduces it to the
            // first one's summary or to nullopt.
            return RegisterRoutersDetail::FirstResumo(
                TConEmpenhoDAO(AConnection).getConEmpenho(Req, AKeys));
        });
    // ... and the restos commitment they refer to.
    TCommitmentCalls::EmpenhoRestos.Bind(
        [](THorseRequest& Req, const TQueryDict& AKeys, IConnection& AConnection) {
            // The restos list has another model, but the same template reads it, so both slots
            // return the same summary type and the note lines can treat them alike.
            return RegisterRoutersDetail::FirstResumo(
                TConEmpenhoRestosDAO(AConnection).getConEmpenhoRestos(Req, AKeys));
        });
    // A saved commitment and a saved commitment annulment are handed to their e-Sfinge exports.
    // A save starts its send's child only when the entity sends to e-Sfinge.
    TCommitmentLaterCalls::EnviaEmpenhoEsfinge.Bind(
        [](THorseRequest& Req, const TQueryDict& ADocument) {
            // Checked at the time of each save and not when binding, because the answer depends on
            // the entity of the request. When it is false the save ends normally and nothing is
            // sent.
            if (TEsfingeExport::SendsOn(Req))
                TEsfingeExecucaoEmpenhoDTOController::doSendCallBack(Req, ADocument);
        });
    // The annulment has a slot class of its own, but follows the same rule as the commitment
    // above.
    TEsfingeEstornoCalls::SendCallBack.Bind([](THorseRequest& Req, const TQueryDict& ADocument) {
        if (TEsfingeExport::SendsOn(Req))
            TEsfingeExecucaoEstornoEmpenhoDTOController::doSendCallBack(Req, ADocument);
    });
    // The commitment save writes its payroll and termination documents through the
    // liquidations' data access; each line comes back with its stored id.
    TCommitmentLaterCalls::SalvarFolhas.Bind(
        [](std::vector<TJson>& ALines, TRequestContent& Req, IConnection& AConnection) {
            // The model and its data access are named explicitly because neither can be deduced
            // from the arguments. They must belong together: the template parses each line as the
            // first and saves it through the second.
            RegisterRoutersDetail::SaveDocumentLines<TConFolha, TConFolhaDAO>(ALines, Req, AConnection);
        });
    // Termination documents go through the same steps as payroll ones, including the refusal of a
    // document held by another commitment. The two slots differ just in the pair of types.
    TCommitmentLaterCalls::SalvarRescisoes.Bind(
        [](std::vector<TJson>& ALines, TRequestContent& Req, IConnection& AConnection) {
            RegisterRoutersDetail::SaveDocumentLines<TConRescisao, TConRescisaoDAO>(ALines, Req, AConnection);
        });
    // A saved liquidation is handed to its e-Sfinge export.
    TLiquidationLaterCalls::EnviaLiquidacaoEsfinge.Bind(
        [](THorseRequest& Req, const TQueryDict& ADocument) {
            // ADocument carries the keys of the liquidation that was saved, and they are passed on
            // as they came.
            if (TEsfingeExport::SendsOn(Req))
                TEsfingeExecucaoLiquidacaoDTOController::doSendCallBack(Req, ADocument);
        });
    // The withholdings a new liquidation books, and their removal with the liquidation.
    TLiquidationLaterCalls::GeraRetencoes.Bind(TLiquidationWithholdings::GeraRetencoes);
    // Creation and removal come from the same class, so the delete looks for withholdings as the
    // creation wrote them. Replace one and the other has to be checked with it.
    TLiquidationLaterCalls::ExcluiRetencoes.Bind(TLiquidationWithholdings::ExcluiRetencoes);
    // This slot sits on the controller itself and not on the later calls, but is served by the
    // same withholdings class.
    TConLiquidacaoController::ListaRetencoes.Bind(TLiquidationWithholdings::ListaRetencoes);
    // ... and those of a new restos liquidation, with their removal by its delete.
    TRestosLiquidationLaterCalls::GeraRetencoes.Bind(TRestosLiquidationWithholdings::GeraRetencoes);
    // Restos liquidations have their own withholdings class. Binding the one of the ordinary
    // liquidations here might compile, yet it would aim the removal at the wrong kind of
    // liquidation.
    TRestosLiquidationLaterCalls::ExcluiRetencoes.Bind(
        TRestosLiquidationWithholdings::ExcluiRetencoes);
    // The rules a liquidation must keep before its save.
    TLiquidationLaterCalls::ValidaLiquidacao.Bind(TLiquidationValidation::validaLiquidacao);
    // A new liquidation annuls the discount its invoices grant; a saved liquidation annulment
    // is handed to its e-Sfinge export.
    TLiquidationLaterCalls::GeraAnulacaoDesconto.Bind(
        TLiquidationDiscountAnnulment::geraAnulacaoDesconto);
    // Uses the annulment's own slot class and export controller. The liquidation's own export is
    // bound separately above, so the two events are never sent through the same slot.
    TLiquidationAnnulmentLaterCalls::EnviaAnulacaoEsfinge.Bind(
        [](THorseRequest& Req, const TQueryDict& ADocument) {
            if (TEsfingeExport::SendsOn(Req))
                TEsfingeExecucaoEstornoLiquidacaoDTOController::doSendCallBack(Req, ADocument);
        });
    // The payments' withholdings, bank balances and rows and e-Sfinge export.
    // The withholding-mode savers of revenue entries and extra-budget receipts (each screen's
    // own save is the other doSave).
    TPaymentLaterCalls::SalvaReceita.Bind(
        static_cast<TReturnError (*)(TRequestContent&, TJson&, IConnection&)>(
            TConlancReceitaController::doSave));
    // doSave has more than one overload, and a bare name would leave the compiler unable to
    // choose. The cast picks the one with the signature (TRequestContent&, TJson&, IConnection&).
    // If that signature changes, this line stops compiling, which is better than silently binding
    // the other one.
    TPaymentLaterCalls::SalvaReceitaExtra.Bind(
        static_cast<TReturnError (*)(TRequestContent&, TJson&, IConnection&)>(
            TConLancMovExtraReceitaController::doSave));
    // Calls the overload of getSaldoFinal that takes explicit keys, whereas the search route's
    // SaldoFinal slot passes the request alone. A payment can thus ask for the balance of an
    // account that its own request does not name.
    TPaymentLaterCalls::SaldoContaFonte.Bind(
        [](TRequestRef Req, const TQueryDict& AKeys, IConnection& AConnection) {
            return TConContaCorrenteFonteDAO(AConnection).getSaldoFinal(Req, AKeys);
        });
    TPaymentLaterCalls::ListaFinanceiro.Bind(
        [](TRequestRef Req, const TQueryDict& AKeys, IConnection& AConnection) {
            // The keys select the postings; the list is held in a local variable so that its items
            // can be copied out below.
            const auto list = TConCcLancamentosDAO(AConnection).getConCcLancamentos(Req, AKeys, -1);
            // A missing list becomes an empty vector, so callers can loop without a null check.
            // The vector is copied, but its entries are shared pointers: the rows outlive the list
            // and are the same objects, not duplicates.
            return list ? list->Items : std::vector<std::shared_ptr<TConCcLancamentos>>{};
        });
    // Gives its result through the last two parameters. Found rows are appended and the vectors
    // are not cleared, so a caller that wants just this result must pass them in empty. Budget
    // entries go to the first vector and extra-budget receipts to the second, although the
    // receipts are read first.
    TPaymentLaterCalls::ListaRetencoes.Bind(
        [](THorseRequest& Req, const TQueryDict& AKeys, IConnection& AConnection,
           std::vector<TJson>& AOrcamentarias, std::vector<TJson>& AExtras) {
            // Each search is independent: without receipts the budget entries below are still
            // read. Null rows are skipped, so the output holds just rows that could be marshalled.
            if (const auto receipts = TConLancMovExtraReceitaDAO(AConnection)
                                          .getConLancMovExtraReceita(Req, AKeys, false, false))
                for (const auto& receipt : receipts->Items)
                    if (receipt)
                        AExtras.push_back(receipt->Marshal());
            // The same keys are used for both searches, so they must name columns that both kinds
            // of row know.
            if (const auto entries = TConLancReceitaDAO(AConnection).getConLancReceita(Req, AKeys))
                for (const auto& entry : entries->Items)
                    if (entry)
                        AOrcamentarias.push_back(entry->Marshal());
        });
    // Here the request arrives as a const snapshot and not as a live request, unlike the other
    // export slots, so the call can also be made from work that runs without one.
    TPaymentLaterCalls::EnviaPagamentoEsfinge.Bind(
        [](const TRequestContent& Req, const TQueryDict& ADocument) {
            // SendsOn gets a copy because Req is const and is left untouched. The send below still
            // receives the original, so whatever the check does to its copy has no effect on what
            // is sent.
            TRequestContent snapshot = Req;
            // This doSendCallBack takes the document's address, and the other exports a reference.
            // ADocument belongs to the caller, so the pointer is good for the duration of this
            // call.
            if (TEsfingeExport::SendsOn(snapshot))
                TEsfingeExecucaoPagamentoEmpenhoDTOController::doSendCallBack(Req, &ADocument);
        });
    // A saved payment annulment is handed to its e-Sfinge export; its detail shows the
    // extra-budget receipts of a withholding payment's liquidation.
    TPaymentAnnulmentLaterCalls::EnviaAnulacaoEsfinge.Bind(
        [](THorseRequest& Req, const TQueryDict& ADocument) {
            // Same check as for the payment itself, but on the live request, so no copy is needed.
            if (TEsfingeExport::SendsOn(Req))
                TEsfingeExecucaoEstornoPagamentoDTOController::doSendCallBack(Req, ADocument);
        });
    // Returns the receipts as a vector, whereas ListaRetencoes above appends to vectors of its
    // caller. Both read them through the same search with the same two flags, so a change to one
    // should be weighed for the other.
    TPaymentAnnulmentLaterCalls::RetencoesExtraOrcamentarias.Bind(
        [](THorseRequest& Req, const TQueryDict& AKeys, IConnection& AConnection) {
            std::vector<TJson> receipts;
            // Neither a missing list nor a null row is an error: the first leaves the vector empty
            // and the second is passed over.
            if (const auto found = TConLancMovExtraReceitaDAO(AConnection)
                                       .getConLancMovExtraReceita(Req, AKeys, false, false))
                for (const auto& receipt : found->Items)
                    if (receipt)
                        receipts.push_back(receipt->Marshal());
            return receipts;
        });
    // ... and the revenue annulments of those withholdings.
    TPaymentAnnulmentLaterCalls::RetencoesOrcamentarias.Bind(
        [](THorseRequest& Req, const TQueryDict& AKeys, IConnection& AConnection) {
            std::vector<TJson> annulments;
            // Reads annulments and not the revenue entries themselves, so the detail of an
            // annulled payment shows what was reversed. Rows are marshalled one by one, in the
            // order the search gives them.
            if (const auto found =
                    TConLancReceitaAnulacaoDAO(AConnection).getConLancReceitaAnulacao(Req, AKeys))
                for (const auto& annulment : found->Items)
                    if (annulment)
                        annulments.push_back(annulment->Marshal());
            // With nothing found the caller receives an empty vector, never a null.
            return annulments;
        });
    // The own pension regime's investments of a bank account (its detail).
    TPensionCalls::InvestimentosConta.Bind(
        [](THorseRequest& Req, const TQueryDict& AKeys, IConnection& AConnection) {
            std::vector<TJson> investments;
            // The account's keys go straight to the search; the account's detail gets JSON and
            // does not need to know the investment model.
            if (const auto found =
                    TConRppsInvestimentoDAO(AConnection).getConRppsInvestimento(Req, AKeys))
                for (const auto& investment : found->Items)
                    if (investment)
                        investments.push_back(investment->Marshal());
            // The rows are already JSON, so the result is independent of the list, which ends with
            // the if above.
            return investments;
        });
    // The extra-budget receipts a payment-order note references.
    TConPagamentoPrint::ReferenciaPagamento.Bind(
        TPaymentNoteReferences::getReferenciaPagamentoReport);
    // Comes last, after the slots are bound, so the operations are registered when the calls they
    // may depend on are in place. Additions made through AddReportOperations have to be there by
    // now, as nothing registers later ones by itself.
    RegisterReportOperations();
}

namespace RegisterRoutersDetail {

// The areas' registrations of report print operations, in subsystem order.
const std::vector<void (*)()> kReportOperationRegistrations = {
    TCredorController::RegisterReportOperations,
    TConDecretosDocumentos::RegisterReportOperations,
    TConSaldoBloqueadoPrint::RegisterReportOperations,
    TtransportaRestosSelController::RegisterReportOperations,
    TTransportaSaldoInicialController::RegisterReportOperations,
    TConNotasLancamentosPcaspPrint::RegisterReportOperations,
    TConEmpenhoAnulacaoController::RegisterReportOperations,
    TConEmpenhoPrint::RegisterReportOperations,
    TConLiquidacaoPrint::RegisterReportOperations,
    TConLiquidacaoAnulacaoPrint::RegisterReportOperations,
    TConPagamentoPrint::RegisterReportOperations,
    TConPagamentoAnulPrint::RegisterReportOperations,
    TConEmpenhoRestosController::RegisterReportOperations,
    TConEmpenhoRestosAnulacaoController::RegisterReportOperations,
    TconTicagemController::RegisterReportOperations,
    TselChequesCredorController::RegisterReportOperations,
    TspRelChequesOpController::RegisterReportOperations,
    TConTransferenciaController::RegisterReportOperations,
    TConRemessaBancoController::RegisterReportOperations,
    TConEmendaParlamentarController::RegisterReportOperations,
    TConPrestContasPublicidadeController::RegisterReportOperations,
    TTboRecursosFederaisController::RegisterReportOperations,
    TConLancReceitaPrint::RegisterReportOperations,
    TConLancReceitaAnulacaoPrint::RegisterReportOperations,
    TNotaAnulExtraPrint::RegisterReportOperations,
    TIpcLotePrint::RegisterReportOperations,
    TConRppsInvestMovimentacaoPrint::RegisterReportOperations,
    TConRppsParcelamentoPrint::RegisterReportOperations,
    TReportEventosReinfController::RegisterReportOperations,
    TRelatorioPadraoController::RegisterReportOperations,
    TLrfAnexoNotaExplicativaController::RegisterReportOperations,
    TBudgetReports::RegisterReportOperations,
    TExecutionReports::RegisterReportOperations,
    TBudgetLawReports::RegisterReportOperations,
    TBudgetTreasuryReports::RegisterReportOperations,
    lrf_annex::TReportPadraoLRFController::RegisterReportOperations,
    lrf_annex::TReportPadraoSiopeController::RegisterReportOperations,
    TPcaspReports::RegisterReportOperations,
    TNormativeAnnexReports::RegisterReportOperations,
    TFederalStatementReports::RegisterReportOperations};

// The vector is a function-local static, so it exists as soon as it is asked for.
// AddReportOperations can therefore be called even while other globals are still being set up.
// There is no lock around it: additions belong to the single-threaded part of start-up.
std::vector<std::function<void()>>& AddedReportOperations() {
    static std::vector<std::function<void()>> added;
    return added;
}

}  // namespace RegisterRoutersDetail

// Runs the fixed table first and the added ones after it, in the order they were added. An
// exception from one registration ends the walk and leaves the remaining ones undone.
void TRegisterRouters::RegisterReportOperations() {
    for (const auto registration : RegisterRoutersDetail::kReportOperationRegistrations)
        registration();
    // The list is walked in place, so a registration must not call AddReportOperations itself:
    // growing the vector could move its elements while this loop still refers to them. The list is
    // not emptied afterwards, so a second call would run the same registrations again.
    for (const auto& registration : RegisterRoutersDetail::AddedReportOperations())
        registration();
}

// Just stores the function; it is run by the next RegisterReportOperations. What it captures by
// reference must still be alive then, and the copy kept here stays until the program ends. Adding
// the same function twice registers it twice.
void TRegisterRouters::AddReportOperations(std::function<void()> ARegistration) {
    RegisterRoutersDetail::AddedReportOperations().push_back(std::move(ARegistration));
}

#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DataSet.hpp"
#include "framework/Json.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelBase.hpp"

// The filter of a report: every filter value that any report of the system reads, each with
// its JSON key in the print request body and its default. A report reads the members it needs
// and ignores the rest. The class has no table; it is only bound from the body.
//
// The one field table below declares each member once, in its order:
//     X(type, member, JSON key, default)
// Text is std::string, Integer int, Boolean bool. The members are public fields named as the
// member column (`agencia1`, `bloqueio_com_saldo`, `StrIntervaloFiltro`, ...); the constructor
// sets the defaults from the table and the binder fills the members whose keys the body holds.
// Pairs ending in 1 and 2 are the bounds of a range, and their defaults take in every value;
// flags are the texts "S" and "N". Two members, `n_lanc` and `nlanc`, share the key "nLanc"
// and both take its value.
#define TORVANE_FILTER_REPORT_FIELDS(X) \
    X(Text, agencia1, "agencia1", "0") \
    X(Text, agencia2, "agencia2", "999999999") \
    X(Text, ano1, "ano1", "1900") \
    X(Text, ano2, "ano2", "2500") \
    X(Integer, anu1, "anu1", 0) \
    X(Integer, anu2, "anu2", 999999999) \
    X(Text, ban1, "ban1", "0") \
    X(Text, ban2, "ban2", "999999999") \
    X(Text, bloqueio_com_saldo, "bloqueioComSaldo", "N") \
    X(Text, cat1, "cat1", "0") \
    X(Text, cat2, "cat2", "9") \
    X(Text, coc1, "coc1", "0") \
    X(Text, coc2, "coc2", "999999999") \
    X(Text, contabilizacao, "contabilizacao", "N") \
    X(Text, contrato1, "contrato1", "000000000") \
    X(Text, contrato2, "contrato2", "999999999") \
    X(Integer, cred1, "cred1", 0) \
    X(Integer, cred2, "cred2", 999999999) \
    X(Text, desdobramento1, "desdobramento1", "0") \
    X(Text, desdobramento2, "desdobramento2", "999999999") \
    X(Integer, desp1, "desp1", 0) \
    X(Integer, desp2, "desp2", 999999999) \
    X(Text, elem1, "elem1", "00") \
    X(Text, elem2, "elem2", "99") \
    X(Integer, emp1, "emp1", 0) \
    X(Integer, emp2, "emp2", 999999999) \
    X(Text, fonte1, "fonte1", "0000") \
    X(Text, fonte2, "fonte2", "9999") \
    X(Text, funcao1, "funcao1", "00") \
    X(Text, funcao2, "funcao2", "99") \
    X(Text, grupo1, "grupo1", "0") \
    X(Text, grupo2, "grupo2", "9") \
    X(Integer, liq1, "liq1", 0) \
    X(Integer, liq2, "liq2", 999999999) \
    X(Text, modal1, "modal1", "00") \
    X(Text, modal2, "modal2", "99") \
    X(Integer, natdesp1, "natdesp1", 0) \
    X(Integer, natdesp2, "natdesp2", 999999999) \
    X(Text, notaexp1, "notaexp1", "0") \
    X(Text, notaexp2, "notaexp2", "999999999") \
    X(Integer, op1, "op1", 0) \
    X(Integer, op2, "op2", 999999999) \
    X(Text, orgao1, "orgao1", "00") \
    X(Text, orgao2, "orgao2", "99") \
    X(Integer, pag1, "pag1", 0) \
    X(Integer, pag2, "pag2", 999999999) \
    X(Text, prog1, "prog1", "0000") \
    X(Text, prog2, "prog2", "9999") \
    X(Text, projat1, "projat1", "0000") \
    X(Text, projat2, "projat2", "9999") \
    X(Text, subelem1, "subelem1", "00") \
    X(Text, subelem2, "subelem2", "99") \
    X(Text, subfuncao1, "subfuncao1", "000") \
    X(Text, subfuncao2, "subfuncao2", "999") \
    X(Integer, tdesp1, "tdesp1", 0) \
    X(Integer, tdesp2, "tdesp2", 999999999) \
    X(Text, unidade1, "unidade1", "000") \
    X(Text, unidade2, "unidade2", "999") \
    X(Text, data_assinatura, "dataAssinatura", "") \
    X(Text, title_relatorio, "titleRelatorio", "") \
    X(Integer, tag_relatorio, "tagRelatorio", 0) \
    X(Integer, entidade_selecionada, "entidadeSelecionada", -1) \
    X(Text, strentidadesselecionadas, "strentidadesselecionadas", "") \
    X(Integer, quebra, "quebra", 0) \
    X(Integer, t_emp_relatorio, "tEmpRelatorio", 0) \
    X(Integer, consolidado, "consolidado", 0) \
    X(Text, data_inicial, "dataInicial", "01/01/1900") \
    X(Text, data_final, "dataFinal", "31/12/2500") \
    X(Text, path, "path", "") \
    X(Integer, mes2, "mes2", 12) \
    X(Integer, mes1, "mes1", 1) \
    X(Text, _strarquivos, "_strarquivos", "") \
    X(Integer, tipolicitacao, "tipolicitacao", 0) \
    X(Integer, tipo_anexo, "tipoAnexo", 0) \
    X(Integer, grupo_menu, "grupoMenu", 0) \
    X(Integer, periodo_anexo, "periodoAnexo", 0) \
    X(Text, separarfonterecursos, "separarfonterecursos", "0") \
    X(Text, mesmafolha, "mesmafolha", "") \
    X(Integer, capa_emp_cabecalho, "capaEmpCabecalho", 0) \
    X(Text, rodape_usuario, "rodapeUsuario", "") \
    X(Integer, ano_selecionado, "anoSelecionado", 0) \
    X(Integer, dia2, "dia2", 28) \
    X(Integer, dia1, "dia1", 1) \
    X(Integer, demonstrar_liquidacao, "demonstrarLiquidacao", 0) \
    X(Integer, nanulacao2, "nanulacao2", 999999999) \
    X(Integer, nanulacao1, "nanulacao1", 0) \
    X(Integer, emp_ano, "empAno", 1950) \
    X(Boolean, exibe_dadosfinanceiro, "exibeDadosfinanceiro", true) \
    X(Integer, emp_ano2, "empAno2", 2500) \
    X(Text, StrIntervaloFiltro, "strIntervaloFiltro", "") \
    X(Boolean, exibe_NotaRodapeCredor, "exibeNotaRodapeCredor", false) \
    X(Text, elemento, "elemento", "") \
    X(Text, des_subelemento, "desSubelemento", "") \
    X(Integer, op_numero, "opNumero", 1) \
    X(Integer, tipo_dam, "tipoDam", 0) \
    X(Text, tipo_Rec, "tipoRec", "") \
    X(Integer, nlanc2, "nlanc2", 999999999) \
    X(Integer, nlanc1, "nlanc1", 0) \
    X(Integer, rec2, "rec2", 999999999) \
    X(Integer, rec1, "rec1", 0) \
    X(Boolean, telaempenholiquidacao, "telaempenholiquidacao", false) \
    X(Integer, tipo_op, "tipoOp", 0) \
    X(Boolean, ordemempenhopagamento, "ordemempenhopagamento", true) \
    X(Boolean, apresenta_historico, "apresentaHistorico", false) \
    X(Text, aba_referencia, "abaReferencia", "N") \
    X(Integer, pag_ordem, "pagOrdem", 0) \
    X(Integer, pag_numero, "pagNumero", 0) \
    X(Integer, panu_numero, "panuNumero", 0) \
    X(Integer, parc_codigo, "parcCodigo", 0) \
    X(Integer, parc_ano, "parcAno", 0) \
    X(Integer, cod_notificacao1, "codNotificacao1", 0) \
    X(Integer, cod_notificacao2, "codNotificacao2", 999999999) \
    X(Integer, destinatario2, "destinatario2", 999999999) \
    X(Integer, destinatario1, "destinatario1", 0) \
    X(Integer, mes_selecionado, "mesSelecionado", 0) \
    X(Integer, ranu_Codigo2, "ranuCodigo2", 999999999) \
    X(Integer, ranu_Codigo1, "ranuCodigo1", 0) \
    X(Integer, investimento, "investimento", 0) \
    X(Integer, tinvcodigo, "tinvcodigo", 0) \
    X(Integer, invsano, "invsano", 0) \
    X(Integer, tipolancamento, "tipoLancamento", -1) \
    X(Text, contaencerradas, "contaencerradas", "0") \
    X(Text, ListaCheques, "listaCheques", "0") \
    X(Text, valor, "valor", "0.00") \
    X(Text, numero_Cheque, "numerocheque", "0") \
    X(Text, tipo_cheque, "tipoCheque", "") \
    X(Text, referencia, "referencia", "") \
    X(Integer, LoteEmpenho1, "loteEmpenho1", 0) \
    X(Integer, LoteEmpenho2, "loteEmpenho2", 999999999) \
    X(Text, TipoFolhaTyn, "tipofolhatyn", "") \
    X(Text, listLoteEmpenhos, "listLoteEmpenhos", "-1") \
    X(Text, strTituloEntidadesSelecionadas, "strTituloEntidadesSelecionadas", "") \
    X(Text, comvalor, "comvalor", "0") \
    X(Text, demonstra_investimento_vinc, "demonstraInvestimentoVinc", "N") \
    X(Text, tipofonte, "tipofonte", "P") \
    X(Text, agrupacheque, "agrupacheque", "N") \
    X(Text, RelPaisagem, "relpaisagem", "") \
    X(Text, tipomovfinanc, "tipomovfinanc", "F") \
    X(Integer, dec_ndecreto, "decNdecreto", 0) \
    X(Text, TipoDecretoTela, "TipoDecretoTela", "") \
    X(Integer, decTipo, "decTipo", 0) \
    X(Text, DecretoMovSomenteEntidade, "decretoMovSomenteEntidade", "") \
    X(Integer, entcodigo2, "entCodigo2", 0) \
    X(Text, imprimirVeiculo, "imprimirVeiculo", "") \
    X(Text, SomenteSuplRedTela, "SomenteSuplRedTela", "") \
    X(Integer, ndecreto, "ndecreto", 0) \
    X(Text, tipoBloqueio, "tipoBloqueio", "0") \
    X(Text, tipo_Extra, "tipoExtra", "E") \
    X(Integer, TipoAdministracao, "tipoAdministracao", 0) \
    X(Text, retencao_anexo10, "retencaoAnexo10", "S") \
    X(Text, Tipo_rel, "tipoRel", "M") \
    X(Text, anu_tipo, "anuTipo", "") \
    X(Text, periodo_mes, "periodoMes", "") \
    X(Text, funcional, "funcional", "") \
    X(Text, quebra_relatorio, "quebraRelatorio", "") \
    X(Integer, tipo_pag, "tipoPag", 0) \
    X(Text, nao_demonstrar_interferecia, "naoDemonstratInterferencia", "N") \
    X(Integer, sem_nop, "semNop", 0) \
    X(Text, nat1, "nat1", "0") \
    X(Text, nat2, "nat2", "z") \
    X(Boolean, validar_relatorio, "validarRelatorio", false) \
    X(Integer, tipo_cons, "tipoCons", 0) \
    X(Text, tipo_des, "tipoDes", "S") \
    X(Integer, Restos_Empenhos, "restosEmpenhos", 0) \
    X(Integer, tipo_resto, "tipoResto", 0) \
    X(Boolean, bolFiltrochkDinamico, "bolfiltrochkdinamico", false) \
    X(Text, tipolanc, "tipolanc", "") \
    X(Integer, tipo_credor2, "tipoCredor2", 0) \
    X(Integer, tipo_credor1, "tipoCredor1", 0) \
    X(Text, conta2, "conta2", "999999999") \
    X(Text, conta1, "conta1", "0") \
    X(Integer, grupo_anexo, "grupoAnexo", 0) \
    X(Integer, numero_anexo, "numeroAnexo", 0) \
    X(Integer, envio_anexo, "envioAnexo", 0) \
    X(Integer, tem_filtroent, "temFiltroent", 0) \
    X(Integer, qtd_grupos_anexo, "qtdGruposAnexo", 0) \
    X(Boolean, quadrimestral, "quadrimestral", false) \
    X(Integer, tipo_entidade, "tipoEntidade", 0) \
    X(Integer, entidade_reinf, "entidadeReinf", 0) \
    X(Text, credor_reinf, "credorReinf", "") \
    X(Integer, id_evt_reinf, "idEvtReinf", 0) \
    X(Integer, tipo_evt_reinf, "tipoEvtReinf", 0) \
    X(Integer, id_remessa, "idRemessa", 0) \
    X(Integer, tipoRelPcasp, "tipoRelPcasp", 0) \
    X(Integer, nlicitacao, "nlicitacao", 0) \
    X(Integer, ano_licitacao, "anoLicitacao", 0) \
    X(Integer, codlicitacao, "cdlicitacao", 0) \
    X(Text, data_homologacao, "dataHomologacao", "") \
    X(Integer, convergencia_pcasp, "convergenciaPcasp", 0) \
    X(Integer, tipo, "tipo", 0) \
    X(Text, id_nlivropacasp, "idNlivropacasp", "") \
    X(Text, contatce1, "contatce1", "") \
    X(Text, contatce2, "contatce2", "") \
    X(Text, tiposistematce, "tiposistematce", "T") \
    X(Integer, rel_encerramento, "relEncerramento", 0) \
    X(Integer, separabanco, "separabanco", 0) \
    X(Integer, invs_ano, "invsAno", 0) \
    X(Integer, invs_investimento, "invsInvestimento", 0) \
    X(Integer, invs_tinvcodigo, "invsTinvcodigo", 0) \
    X(Text, superavit_f, "superavitF", "T") \
    X(Text, periodo_aplic, "periodoAplic", "") \
    X(Boolean, descricaobalanco, "descricaobalanco", false) \
    X(Integer, tipo_balancete, "tipoBalancete", 0) \
    X(Integer, sintetico, "sintetico", 0) \
    X(Integer, modelo_pcasp, "modeloPcasp", 0) \
    X(Text, tipo_exercicio, "tipoExercicio", "") \
    X(Text, tipo_sistema, "tipoSistema", "") \
    X(Text, periodo_sistema, "periodoSistema", "") \
    X(Text, desprezar_valores_obrigacoes_patronais, "desprezarValoresObrigacoesPatronais", "S") \
    X(Integer, rel_anual, "relAnual", 0) \
    X(Integer, n_lanc, "nLanc", 0) \
    X(Text, ImprimeImportacaoLoteVexor, "imprimeimportacaolotevexor", "N") \
    X(Text, febraban1, "febraban1", "000") \
    X(Text, febraban2, "febraban2", "999") \
    X(Integer, TipoLancamentoImpostoVexor, "tipoLancamentoimpostovexor", 0) \
    X(Integer, cdLote2, "cdlote2", 999999999) \
    X(Integer, cdLote1, "cdlote1", 0) \
    X(Text, quebra_por_dia, "quebraPorDia", "N") \
    X(Integer, idEmendaParlamentar, "idemendaparlamentar", 0) \
    X(Text, consolidadorestos, "consolidadorestos", "N") \
    X(Text, concontrato, "concontrato", "N") \
    X(Text, quebrar_TipoContaCorrente, "quebrarTipoContaCorrente", "N") \
    X(Integer, ordem, "ordem", 0) \
    X(Integer, tipotransferencia, "tipotransferencia", 0) \
    X(Integer, unificado, "unificado", 0) \
    X(Integer, contazerada, "contazerada", 0) \
    X(Text, Classificacao2, "Classificacao2", "99999999999") \
    X(Text, Classificacao1, "Classificacao1", "00000000000") \
    X(Text, AdiantDoc1, "adiantdoc1", "0") \
    X(Text, AdiantDoc2, "adiantdoc2", "999999999") \
    X(Text, cheque_anulado, "chequeanulado", "") \
    X(Integer, cpdcodigo, "cpdcodigo", 0) \
    X(Integer, cpdano, "cpdano", 0) \
    X(Text, tipo_fontestn, "tipofontestn", "P") \
    X(Integer, tpcons2, "tpcons2", 99) \
    X(Integer, tpcons1, "tpcons1", 1) \
    X(Text, Processo2, "processo2", "999999999") \
    X(Text, Processo1, "processo1", "000000000") \
    X(Text, produtorrural, "produtorrural", "N") \
    X(Text, historico, "historico", "N") \
    X(Boolean, comCredor, "comCredor", false) \
    X(Boolean, comHistorico, "comHistorico", false) \
    X(Boolean, semHistoricoCredor, "semHistoricoCredor", false) \
    X(Integer, FiltroCompraDireta, "filtroCompraDireta", 0) \
    X(Boolean, OrdemCredor, "ordemCredor", false) \
    X(Integer, tipoliquidacao, "tipoLiquidacao", 0) \
    X(Text, Exibe_NFLiquidacao, "exibeNFLiquidacao", "N") \
    X(Text, SepararPessoalRelDecreto, "separarPessoalRelDecreto", "N") \
    X(Text, subtotalizarNatDespesa, "subtotalizarNatDespesa", "N") \
    X(Text, bolSomenteEmpContrato, "bolSomenteEmpContrato", "N") \
    X(Text, tipodata_relatorio, "tipodataRelatorio", "L") \
    X(Text, LiqApagar, "liqApagar", "N") \
    X(Text, LiqParcelaApagar, "liqParcelaApagar", "N") \
    X(Text, empenhoreferente, "empenhoReferente", "N") \
    X(Text, ordena_relatorio, "ordenaRelatorio", "") \
    X(Integer, tipo_pag_empenho, "tipoPagEmpenho", 0) \
    X(Integer, prestacao, "prestacao", 0) \
    X(Text, demonstrar_datapag, "demonstrarDatapag", "N") \
    X(Integer, tipo_relatorio_anul, "tipoRelatorioAnul", 0) \
    X(Text, somentenoexercicio, "somentenoexercicio", "S") \
    X(Text, FiltroBF_ModeloReduzido, "filtroBfModeloReduzidoo", "N") \
    X(Integer, modelo_rel, "modeloRel", 0) \
    X(Integer, movGeralPeriodo, "movGeralPeriodo", 0) \
    X(Integer, decreto1, "decreto1", 1) \
    X(Integer, decreto2, "decreto2", 999999999) \
    X(Integer, inciso, "inciso", 0) \
    X(Integer, cod_bloqueio1, "codBloqueio1", 0) \
    X(Integer, cod_bloqueio2, "codBloqueio2", 999999999) \
    X(Integer, cotacao1, "cotacao1", 0) \
    X(Integer, cotacao2, "cotacao2", 999999999) \
    X(Text, Lei2, "Lei2", "999999999") \
    X(Text, Lei1, "Lei1", "0") \
    X(Integer, imprimir_valor_atual, "imprimirValorAtual", 0) \
    X(Text, statusdespesa, "statusdespesa", "*") \
    X(Text, CONSOME_MARGEM, "consomeMargem", "T") \
    X(Integer, nlanc, "nLanc", 0) \
    X(Integer, tipoextra1, "tipoextra1", 0) \
    X(Integer, tipoextra2, "tipoextra2", 999999999) \
    X(Text, TipoPessoa, "tipoPessoa", "T") \
    X(Integer, TipoImpostoDirf, "tipoImpostoDirf", 0) \
    X(Text, contratos_vigente, "contratosVigente", "N") \
    X(Text, tipo_aditivo, "tipoAditivo", "") \
    X(Text, valor_Acumulado_Somente_Exercicio, "valorAcumuladoSomenteExercicio", "N") \
    X(Integer, tipo_valor, "tipoValor", 0) \
    X(Text, desprezar_Valores_Camara_Rel, "desprezarValoresCamaraRel", "N") \
    X(Integer, demonstrar_fonte_exercicio, "demonstrarFonteExercicio", 0) \
    X(Integer, opcao, "opcao", 0) \
    X(Integer, rec_nlanc2, "recnlanc2", 9999999) \
    X(Integer, rec_nlanc1, "recnlanc1", 0) \
    X(Integer, demonstrar_contrato, "demonstrarContrato", 0) \
    X(Text, tipo_contrato, "tipoContrato", "C") \
    X(Text, statusReceita, "statusReceita", "S") \
    X(Text, bolImprimirContrato, "bolImprimirContrato", "") \
    X(Text, anoexercicio, "anoExercicio", "") \
    X(Integer, intPorteCredor, "intPorteCredor", 0) \
    X(Text, strSimplesOptante, "strSimplesOptante", "T") \
    X(Integer, idRelPubicacao, "idRelPubicacao", 0)

namespace filter_report {
using Text = std::string;
using Integer = int;
using Boolean = bool;
}  // namespace filter_report

class TFilterReport : public TModel<TFilterReport> {
public:
#define TORVANE_FILTER_REPORT_MEMBER(AType, AMember, AKey, ADefault) filter_report::AType AMember{};
    TORVANE_FILTER_REPORT_FIELDS(TORVANE_FILTER_REPORT_MEMBER)
#undef TORVANE_FILTER_REPORT_MEMBER

    // Every member at its default.
    TFilterReport();

    // The field table (class "TFilterReport", no table): column = member name, JSON name = key.
    static const TModelTable& ModelTable();
    // The default of each field of ModelTable(), in the same order.
    static const std::vector<TFieldValue>& Defaults();
};

// The dates a heading names for the filter's date range: a bound left open (its default,
// "01/01/1900" or "31/12/2500") is the first or last day of the exercise AExercicio, which is all
// a print of that exercise can hold; a bound the request gave is kept as it came.
std::string HeadingStartDate(const TFilterReport& AFilter, int AExercicio);
std::string HeadingEndDate(const TFilterReport& AFilter, int AExercicio);
// The range as a heading names it: "01/01/2024 a 31/01/2024", through the two dates above.
std::string HeadingPeriod(const TFilterReport& AFilter, int AExercicio);

// A text bound of a range (fonte1, funcao2, ...) as the request gave it, trimmed; a blank one is
// the bound's default, which takes in every value, as a bound left out does.
std::string RangeBound(const TFilterReport& AFilter, std::string TFilterReport::*ABound);

// The binder of the print request body, in place of the generic one for this class: the
// defaults first, then each member whose key the body holds takes its value (the key's letter
// case is ignored when the body lacks the exact key, except for a key that another key of the
// table equals but for letter case, "invsano" and "invsAno": such a key binds only when spelled
// exactly). Then the binder's null rules: an integer member whose key holds null takes
// -987654321; a text member whose key holds "  /  /    ", "__/__/____" or "-987654321" becomes
// empty. A body that is not a JSON object gives nullptr; a value that does not convert to its
// member's type fails with std::invalid_argument (pt-BR message naming the key).
template <>
std::shared_ptr<TFilterReport> JsonToModel<TFilterReport>(const TJson& AJson);
template <>
std::shared_ptr<TFilterReport> JsonStringToModel<TFilterReport>(std::string_view AText);

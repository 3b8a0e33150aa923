#pragma once
// TEMPORARY stand-in until the filter class lands; only the members the print setup reads.
#include <string>

#include "framework/ModelBase.hpp"

struct TFilterReport : TModel<TFilterReport> {
    std::string ano1 = "1900";
    std::string ano2 = "2500";
    std::string bloqueio_com_saldo = "N";
    std::string contabilizacao = "N";
    std::string data_assinatura;
    std::string title_relatorio;
    int tag_relatorio = 0;
    int entidade_selecionada = -1;
    std::string strentidadesselecionadas;
    int consolidado = 0;
    std::string data_inicial = "01/01/1900";
    std::string data_final = "31/12/2500";
    std::string path;
    int mes2 = 12;
    int mes1 = 1;
    std::string separarfonterecursos = "0";
    std::string mesmafolha;
    int capa_emp_cabecalho = 0;
    int ano_selecionado = 0;
    int dia2 = 28;
    int dia1 = 1;
    int demonstrar_liquidacao = 0;
    bool exibe_dadosfinanceiro = true;
    bool apresenta_historico = false;
    std::string aba_referencia = "N";
    int mes_selecionado = 0;
    std::string strTituloEntidadesSelecionadas;
    int TipoAdministracao = 0;
    bool validar_relatorio = false;
    bool bolFiltrochkDinamico = false;
    int tipo_entidade = 0;

    static const TModelTable& ModelTable() {
        using T = TFilterReport;
        static const TModelTable table = MakeModelTable<T>(
            "TFilterReport", std::nullopt, std::nullopt,
            {JsonField(&T::ano1, "ano1", "ano1"), JsonField(&T::ano2, "ano2", "ano2"),
             JsonField(&T::bloqueio_com_saldo, "bloqueio_com_saldo", "bloqueioComSaldo"),
             JsonField(&T::contabilizacao, "contabilizacao", "contabilizacao"),
             JsonField(&T::data_assinatura, "data_assinatura", "dataAssinatura"),
             JsonField(&T::title_relatorio, "title_relatorio", "titleRelatorio"),
             JsonField(&T::tag_relatorio, "tag_relatorio", "tagRelatorio"),
             JsonField(&T::entidade_selecionada, "entidade_selecionada", "entidadeSelecionada"),
             JsonField(&T::strentidadesselecionadas, "strentidadesselecionadas",
                       "strentidadesselecionadas"),
             JsonField(&T::consolidado, "consolidado", "consolidado"),
             JsonField(&T::data_inicial, "data_inicial", "dataInicial"),
             JsonField(&T::data_final, "data_final", "dataFinal"),
             JsonField(&T::path, "path", "path"), JsonField(&T::mes2, "mes2", "mes2"),
             JsonField(&T::mes1, "mes1", "mes1"),
             JsonField(&T::separarfonterecursos, "separarfonterecursos", "separarfonterecursos"),
             JsonField(&T::mesmafolha, "mesmafolha", "mesmafolha"),
             JsonField(&T::capa_emp_cabecalho, "capa_emp_cabecalho", "capaEmpCabecalho"),
             JsonField(&T::ano_selecionado, "ano_selecionado", "anoSelecionado"),
             JsonField(&T::dia2, "dia2", "dia2"), JsonField(&T::dia1, "dia1", "dia1"),
             JsonField(&T::demonstrar_liquidacao, "demonstrar_liquidacao", "demonstrarLiquidacao"),
             JsonField(&T::exibe_dadosfinanceiro, "exibe_dadosfinanceiro", "exibeDadosfinanceiro"),
             JsonField(&T::apresenta_historico, "apresenta_historico", "apresentaHistorico"),
             JsonField(&T::aba_referencia, "aba_referencia", "abaReferencia"),
             JsonField(&T::mes_selecionado, "mes_selecionado", "mesSelecionado"),
             JsonField(&T::strTituloEntidadesSelecionadas, "strTituloEntidadesSelecionadas",
                       "strTituloEntidadesSelecionadas"),
             JsonField(&T::TipoAdministracao, "TipoAdministracao", "tipoAdministracao"),
             JsonField(&T::validar_relatorio, "validar_relatorio", "validarRelatorio"),
             JsonField(&T::bolFiltrochkDinamico, "bolFiltrochkDinamico", "bolfiltrochkdinamico"),
             JsonField(&T::tipo_entidade, "tipo_entidade", "tipoEntidade")});
        return table;
    }
};

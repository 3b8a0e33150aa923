#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/restos/ConNotaRestosServProcAd.hpp"
#include "domain/restos/ConNotaRestosServProcPr.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// The service group of a restos liquidation's document with an INSS withholding
// (CON_NOTA_FISCAL_RESTOS_SERVICO), under the document's ID (ID_NOTAFISCAL): the withholding
// base, what was withheld and what was not.
struct TConNotaFiscalRestosServico : TModel<TConNotaFiscalRestosServico> {
    int Femp_ano = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_notafiscal = kNullInt;
    int Fliq_numero = kNullInt;
    std::string Fnot_numero;
    std::string Fnot_serie;
    int Ftps_tpservico = kNullInt;
    double Ftps_vlradicional = 0;
    double Ftps_vlrbaseret = 0;
    double Ftps_vlrnretadic = 0;
    double Ftps_vlrnretprinc = 0;
    double Ftps_vlrretencao = 0;
    double Ftps_vlrretsub = 0;
    double Ftps_vlrservicos15 = 0;
    double Ftps_vlrservicos20 = 0;
    double Ftps_vlrservicos25 = 0;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConNotaFiscalRestosServicosList = TModelListOf<TConNotaFiscalRestosServico>;
inline constexpr const char* kConNotaFiscalRestosServicosMember = "conNotaFiscalRestosServicos";

// A service row with the processes of the principal (PR) and of the additional (AD)
// contribution not withheld. It owns its rows; its paging block is never filled.
struct TConNotaFiscalRestosServicosDetalhe : TConNotaFiscalRestosServico {
    std::shared_ptr<TPaginacao> Fpaginacao;
    std::vector<std::shared_ptr<TConNotaRestosServProcPr>> FdadosSevicosPr;
    std::vector<std::shared_ptr<TConNotaRestosServProcAd>> FdadosSevicosAd;

    // The service row and its process rows of a JSON object. Raises std::invalid_argument for
    // values that do not convert.
    static std::shared_ptr<TConNotaFiscalRestosServicosDetalhe> FromJson(const TJson& AJson);

    int addDadosSevicosPr();
    int addDadosSevicosAd();
    void clearDadosSevicos() {
        FdadosSevicosPr.clear();
        FdadosSevicosAd.clear();
    }
    TJson Marshal() const override;
};

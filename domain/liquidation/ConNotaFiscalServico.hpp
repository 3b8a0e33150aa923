#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/liquidation/ConNotaFiscalServProcAd.hpp"
#include "domain/liquidation/ConNotaFiscalServProcPr.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// A service invoice (CON_NOTA_FISCAL_SERVICO): one service type of an invoice with its EFD-Reinf
// R-2010 retention amounts. ID alone identifies it across entities and exercises; ID_NOTAFISCAL
// names the invoice (CON_NOTA_FISCAL), whose key the row repeats.
struct TConNotaFiscalServico : TModel<TConNotaFiscalServico> {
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
    std::string Fdesc_servico;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConNotaFiscalServicosList = TModelListOf<TConNotaFiscalServico>;
inline constexpr const char* kConNotaFiscalServicosMember = "conNotaFiscalServicos";

// A service invoice with its processes ("dadosSevicosPr", "dadosSevicosAd"), as the liquidation
// body carries it below an invoice.
struct TConNotaFiscalServicosDetalhe : TConNotaFiscalServico {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TConNotaFiscalServProcPr>> FdadosSevicosPr;
    std::vector<std::shared_ptr<TConNotaFiscalServProcAd>> FdadosSevicosAd;

    // The service invoice's members and processes of a JSON object. Raises
    // std::invalid_argument for values that do not convert.
    static std::shared_ptr<TConNotaFiscalServicosDetalhe> FromJson(const TJson& AJson);

    int addDadosSevicosPr();
    int addDadosSevicosAd();
    void clearDadosSevicos();
    TPaginacao& GetPaginacao() { return Fpaginacao; }
    TJson Marshal() const override;
};

inline constexpr const char* kDadosSevicosPrMember = "dadosSevicosPr";
inline constexpr const char* kDadosSevicosAdMember = "dadosSevicosAd";

// What the data access of the invoices and their service invoices share.
namespace TNotaFiscalValues {

// True when the request's path holds "/detalhe": the detail reads list without paging.
bool Unpaged(TRequestRef Req);
// The ID of the first row a write returned; the no-value integer when none.
int ReturnedId(IDataSet& AReturned);

}  // namespace TNotaFiscalValues

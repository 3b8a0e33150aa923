#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/restos/ConNotaFiscalRestosServico.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// A fiscal document of a restos liquidation (CON_NOTA_FISCAL_RESTOS): one row per liquidation,
// series and number. RETENCAO_INSS_REINF 1 marks a document with an INSS withholding reported
// to EFD-Reinf, which then has service rows. ID_DOCUMENTO names its kind of supporting
// document (TI_DOCUMENTO_COMPROBATORIO); the list describes it.
struct TConNotaFiscalRestos : TModel<TConNotaFiscalRestos> {
    int Faquisicao_rural = kNullInt;
    std::string Farq_repositorio;
    std::string Fcg_identificacao;
    int Fcre_codigo = kNullInt;
    std::string Fdatamod;
    int Femp_ano = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    std::string Feve_nrrecibo;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_liquidacao = kNullInt;
    int Fliq_numero = kNullInt;
    std::string Fnf_codverificacaonfiss;
    std::string Fnf_e;
    std::string Fnf_e_comprov_sefaz;
    int Fnf_tipo = kNullInt;
    std::string Fnome_pdf;
    std::string Fnot_data;
    std::string Fnot_numero;
    std::string Fnot_objeto;
    std::string Fnot_serie;
    double Fnot_valor_desconto = 0;
    double Fnot_valor_liquido = 0;
    double Fnot_valor_nota = 0;
    std::string Forg_codigo;
    int Freinf_r2010_id = kNullInt;
    int Fretencao_inss_reinf = kNullInt;
    int Fsequencial_nota = kNullInt;
    int Fstatus = kNullInt;
    std::string Funi_codigo;
    int Fusuario = kNullInt;
    double Fvalor_contri_gilrat = 0;
    double Fvalor_contri_rural = 0;
    double Fvalor_contri_senar = 0;
    double Fnota_valor_anul = 0;
    int Fid_documento = kNullInt;
    // Read with the list only.
    std::string Fdescricao_documento;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConNotaFiscalRestossList = TModelListOf<TConNotaFiscalRestos>;
inline constexpr const char* kConNotaFiscalRestossMember = "conNotaFiscalRestoss";

// The document with its service rows (and their process rows), as a restos liquidation carries
// it. It owns its elements; its paging block is never filled.
struct TConNotaFiscalRestosDetalhe : TConNotaFiscalRestos {
    std::shared_ptr<TPaginacao> Fpaginacao;
    std::vector<std::shared_ptr<TConNotaFiscalRestosServicosDetalhe>> FNotaServico;

    // The document's members and service rows of a JSON object. Raises std::invalid_argument
    // for values that do not convert.
    static std::shared_ptr<TConNotaFiscalRestosDetalhe> FromJson(const TJson& AJson);

    int addNotaServico();
    void clearNotaSevicos() { FNotaServico.clear(); }
    TJson Marshal() const override;
};

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/liquidation/ConNotaFiscalServico.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// An invoice of a liquidation (CON_NOTA_FISCAL), tied to it by ID_LIQUIDACAO and by its natural
// key (entity, exercise, commitment, liquidation number). ID is the database's; the service
// invoices and the invoice annulments name it. RETENCAO_INSS_REINF is -1 for a purchase of rural
// production; ID_DOCUMENTO (the kind of supporting document) is null when not positive.
struct TConNotaFiscal : TModel<TConNotaFiscal> {
    int Faquisicao_rural = kNullInt;
    std::string Farq_repositorio;
    std::string Fcg_identificacao;
    int Fcre_codigo = kNullInt;
    std::string Fdatamod;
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
    double Fnota_valor_anul = 0;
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
    int Fid_documento = kNullInt;
    std::string Fdescricao_documento;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConNotaFiscalsList = TModelListOf<TConNotaFiscal>;
inline constexpr const char* kConNotaFiscalsMember = "conNotaFiscals";

// An invoice with its service invoices ("notaServico"), as the liquidation body sends it and
// its detail answers it.
struct TConNotaFiscalDetalhe : TConNotaFiscal {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TConNotaFiscalServicosDetalhe>> FNotaServico;

    // The invoice's members and service invoices (with their processes) of a JSON object.
    // Raises std::invalid_argument for values that do not convert.
    static std::shared_ptr<TConNotaFiscalDetalhe> FromJson(const TJson& AJson);

    int addNotaServico();
    void clearNotaSevicos();
    TPaginacao& GetPaginacao() { return Fpaginacao; }
    TJson Marshal() const override;
};

inline constexpr const char* kNotaServicoMember = "notaServico";

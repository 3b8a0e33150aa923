#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/CommitmentJson.hpp"
#include "domain/liquidation/LiquidationPartRow.hpp"
#include "framework/Json.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// The invoices of the liquidations and what hangs from them, of the current year and of restos:
// an invoice (CON_NOTA_FISCAL, CON_NOTA_FISCAL_RESTOS) has its service rows with the EFD-Reinf
// R-2010 retention amounts (CON_NOTA_FISCAL_SERVICO, CON_NOTA_FISCAL_RESTOS_SERVICO), and a
// service row the processes behind its principal (_PR) and additional (_AD) contribution not
// withheld. Each shape is declared once here; the current-year and the restos model of it are
// two kinds of the one declaration (ConNotaFiscal.hpp, ConNotaFiscalServico.hpp and their restos
// pairs name them).
namespace TInvoices {

// What tells the current-year and the restos model of one shape apart.
struct TKind {
    const char* ClassName;  // "TConNotaFiscal": the name of the model's field table
    // The restos tables: the commitment's year (EMP_ANO) is a column, the lists answer no
    // labels of their own and the details never fill their paging block ("paginacao": null).
    bool Restos;
};

// A process behind a contribution not withheld on a service row: matched on (ID_SERVICO_NF,
// PRC_TPPROC, PRC_NRPROC); ID is given by the database. PRC_TPPROC: 1 administrative, 2
// judicial; the current-year rows answer its label (PRC_TPPROC_DESC) too.
template <const TKind& AKind>
struct TServiceProcess : TChildRows::TRow<TServiceProcess<AKind>> {
    static constexpr const char* kClassName = AKind.ClassName;
    int Fid = kNullInt;
    int Fid_servico_nf = kNullInt;
    std::string Finf_codsusp;
    std::string Finf_dtdecisao;
    std::string Fprc_nrproc;
    int Fprc_tpproc = kNullInt;
    double Fvalor_nretido = 0;
    std::string Fprc_tpproc_desc;

    static std::vector<TEmpColumn> MakeColumns() {
        using T = TServiceProcess;
        using W = TEmpWrite;
        std::vector<TEmpColumn> c = {EmpField(&T::Fid, "id", W::ReadOnly),
                                     EmpField(&T::Fid_servico_nf, "id_servico_nf", W::AsIs),
                                     EmpField(&T::Finf_codsusp, "inf_codsusp", W::Text),
                                     EmpField(&T::Finf_dtdecisao, "inf_dtdecisao", W::Date),
                                     EmpField(&T::Fprc_nrproc, "prc_nrproc", W::Text),
                                     EmpField(&T::Fprc_tpproc, "prc_tpproc", W::AsIs),
                                     EmpField(&T::Fvalor_nretido, "valor_nretido", W::Amount)};
        if (!AKind.Restos)
            c.push_back(EmpField(&T::Fprc_tpproc_desc, "prc_tpproc_desc", W::ReadOnly));
        return c;
    }
};

// A service row of an invoice: one service type with its retention amounts, under the invoice's
// ID (ID_NOTAFISCAL), whose key it repeats. The current-year list answers the type's label
// (DESC_SERVICO); a restos row names the commitment's year (EMP_ANO).
template <const TKind& AKind>
struct TServiceInvoice : TChildRows::TRow<TServiceInvoice<AKind>> {
    static constexpr const char* kClassName = AKind.ClassName;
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
    std::string Fdesc_servico;

    static std::vector<TEmpColumn> MakeColumns() {
        using T = TServiceInvoice;
        using W = TEmpWrite;
        std::vector<TEmpColumn> c;
        if (AKind.Restos)
            c.push_back(EmpField(&T::Femp_ano, "emp_ano", W::AsIs));
        c.insert(c.end(),
                 {EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
                  EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
                  EmpField(&T::Fexe_ano, "exe_ano", W::AsIs), EmpField(&T::Fid, "id", W::ReadOnly),
                  EmpField(&T::Fid_notafiscal, "id_notafiscal", W::AsIs),
                  EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
                  EmpField(&T::Fnot_numero, "not_numero", W::Text),
                  EmpField(&T::Fnot_serie, "not_serie", W::Text),
                  EmpField(&T::Ftps_tpservico, "tps_tpservico", W::AsIs),
                  EmpField(&T::Ftps_vlradicional, "tps_vlradicional", W::Amount),
                  EmpField(&T::Ftps_vlrbaseret, "tps_vlrbaseret", W::Amount),
                  EmpField(&T::Ftps_vlrnretadic, "tps_vlrnretadic", W::Amount),
                  EmpField(&T::Ftps_vlrnretprinc, "tps_vlrnretprinc", W::Amount),
                  EmpField(&T::Ftps_vlrretencao, "tps_vlrretencao", W::Amount),
                  EmpField(&T::Ftps_vlrretsub, "tps_vlrretsub", W::Amount),
                  EmpField(&T::Ftps_vlrservicos15, "tps_vlrservicos15", W::Amount),
                  EmpField(&T::Ftps_vlrservicos20, "tps_vlrservicos20", W::Amount),
                  EmpField(&T::Ftps_vlrservicos25, "tps_vlrservicos25", W::Amount)});
        if (!AKind.Restos)
            c.push_back(EmpField(&T::Fdesc_servico, "desc_servico", W::ReadOnly));
        return c;
    }
};

// A service row with its processes ("dadosSevicosPr", "dadosSevicosAd"), as the liquidation
// body carries it below an invoice.
template <const TKind& AKind, typename TPr, typename TAd>
struct TServiceInvoiceDetail : TServiceInvoice<AKind> {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TPr>> FdadosSevicosPr;
    std::vector<std::shared_ptr<TAd>> FdadosSevicosAd;

    // The service row's members and processes of a JSON object. Raises std::invalid_argument
    // for values that do not convert.
    static std::shared_ptr<TServiceInvoiceDetail> FromJson(const TJson& AJson) {
        auto service = JsonToModel<TServiceInvoiceDetail>(AJson);
        TLiquidationParts::Read(service->FdadosSevicosPr, AJson, "dadosSevicosPr");
        TLiquidationParts::Read(service->FdadosSevicosAd, AJson, "dadosSevicosAd");
        return service;
    }
    TJson Marshal() const override {
        TJson json = TServiceInvoice<AKind>::Marshal();
        json["paginacao"] = AKind.Restos ? TJson() : Fpaginacao.Marshal();
        json["dadosSevicosPr"] = TEmpJson::Array(FdadosSevicosPr);
        json["dadosSevicosAd"] = TEmpJson::Array(FdadosSevicosAd);
        return json;
    }
};

// An invoice of a liquidation, tied to it by ID_LIQUIDACAO and by its natural key (entity,
// exercise, [commitment year,] commitment, liquidation number, series, number). ID is the
// database's; the service rows and the invoice annulments name it. ID_DOCUMENTO (the kind of
// supporting document, TI_DOCUMENTO_COMPROBATORIO) is null when not positive; the lists describe
// it (DESCRICAO_DOCUMENTO).
template <const TKind& AKind>
struct TInvoice : TChildRows::TRow<TInvoice<AKind>> {
    static constexpr const char* kClassName = AKind.ClassName;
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

    // The columns in the order the JSON answers them: a restos invoice names its commitment's
    // year after DATAMOD and its annulled value after the contributions.
    static std::vector<TEmpColumn> MakeColumns() {
        using T = TInvoice;
        using W = TEmpWrite;
        const TEmpColumn annulled = EmpField(&T::Fnota_valor_anul, "nota_valor_anul", W::Amount);
        std::vector<TEmpColumn> c = {EmpField(&T::Faquisicao_rural, "aquisicao_rural", W::AsIs),
                                     EmpField(&T::Farq_repositorio, "arq_repositorio", W::Text),
                                     EmpField(&T::Fcg_identificacao, "cg_identificacao", W::Text),
                                     EmpField(&T::Fcre_codigo, "cre_codigo", W::AsIs),
                                     EmpField(&T::Fdatamod, "datamod", W::Today)};
        if (AKind.Restos)
            c.push_back(EmpField(&T::Femp_ano, "emp_ano", W::AsIs));
        c.insert(c.end(),
                 {EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
                  EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
                  EmpField(&T::Feve_nrrecibo, "eve_nrrecibo", W::Text),
                  EmpField(&T::Fexe_ano, "exe_ano", W::AsIs), EmpField(&T::Fid, "id", W::ReadOnly),
                  EmpField(&T::Fid_liquidacao, "id_liquidacao", W::AsIs),
                  EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
                  EmpField(&T::Fnf_codverificacaonfiss, "nf_codverificacaonfiss", W::Text),
                  EmpField(&T::Fnf_e, "nf_e", W::Text),
                  EmpField(&T::Fnf_e_comprov_sefaz, "nf_e_comprov_sefaz", W::Text),
                  EmpField(&T::Fnf_tipo, "nf_tipo", W::AsIs),
                  EmpField(&T::Fnome_pdf, "nome_pdf", W::Text)});
        if (!AKind.Restos)
            c.push_back(annulled);
        c.insert(c.end(), {EmpField(&T::Fnot_data, "not_data", W::Date),
                           EmpField(&T::Fnot_numero, "not_numero", W::Text),
                           EmpField(&T::Fnot_objeto, "not_objeto", W::Text, 255),
                           EmpField(&T::Fnot_serie, "not_serie", W::Text),
                           EmpField(&T::Fnot_valor_desconto, "not_valor_desconto", W::Amount),
                           EmpField(&T::Fnot_valor_liquido, "not_valor_liquido", W::Amount),
                           EmpField(&T::Fnot_valor_nota, "not_valor_nota", W::Amount),
                           EmpField(&T::Forg_codigo, "org_codigo", W::Text),
                           EmpField(&T::Freinf_r2010_id, "reinf_r2010_id", W::AsIs),
                           EmpField(&T::Fretencao_inss_reinf, "retencao_inss_reinf", W::AsIs),
                           EmpField(&T::Fsequencial_nota, "sequencial_nota", W::AsIs),
                           EmpField(&T::Fstatus, "status", W::AsIs),
                           EmpField(&T::Funi_codigo, "uni_codigo", W::Text),
                           EmpField(&T::Fusuario, "usuario", W::User),
                           EmpField(&T::Fvalor_contri_gilrat, "valor_contri_gilrat", W::Amount),
                           EmpField(&T::Fvalor_contri_rural, "valor_contri_rural", W::Amount),
                           EmpField(&T::Fvalor_contri_senar, "valor_contri_senar", W::Amount)});
        if (AKind.Restos)
            c.push_back(annulled);
        c.push_back(EmpField(&T::Fid_documento, "id_documento", W::NullBelow1));
        c.push_back(EmpField(&T::Fdescricao_documento, "descricao_documento", W::ReadOnly));
        return c;
    }
};

// An invoice with its service rows ("notaServico"), as the liquidation body sends it and its
// detail answers it.
template <const TKind& AKind, typename TService>
struct TInvoiceDetail : TInvoice<AKind> {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TService>> FNotaServico;

    // The invoice's members and service rows (with their processes) of a JSON object. Raises
    // std::invalid_argument for values that do not convert.
    static std::shared_ptr<TInvoiceDetail> FromJson(const TJson& AJson) {
        auto invoice = JsonToModel<TInvoiceDetail>(AJson);
        TLiquidationParts::Read(invoice->FNotaServico, AJson, "notaServico");
        return invoice;
    }
    TJson Marshal() const override {
        TJson json = TInvoice<AKind>::Marshal();
        json["paginacao"] = AKind.Restos ? TJson() : Fpaginacao.Marshal();
        json["notaServico"] = TEmpJson::Array(FNotaServico);
        return json;
    }
};

}  // namespace TInvoices

// What the data access of the invoices, their service rows and processes share.
namespace TNotaFiscalValues {

// Runs AWrite as an UPDATE of the rows of ATable that AWhere selects, AKeys bound beside the
// write's values; the ID it returned, the no-value integer when it changed none.
int UpdateWhere(IConnection& AConnection, const std::string& ATable, TEmpRecords::TWrite AWrite,
                const std::string& AWhere,
                std::initializer_list<std::pair<const char*, TFieldValue>> AKeys);

}  // namespace TNotaFiscalValues

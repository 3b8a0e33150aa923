#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// The authorising laws of the budget. A law is the set of clause rows of
// CON_LEIS_AUTORIZATIVAS that share its number and year, one row per decree kind (1 to 11),
// and the earlier laws it alters (CON_LEIS_ALTERADAS).

namespace ConLeisAutorizativasFields {
template <typename T>
constexpr T Empty() {
    if constexpr (std::is_same_v<T, int>)
        return kNullInt;
    else
        return T{};
}
}  // namespace ConLeisAutorizativasFields

// The members a clause row has read either as a law's head or as a clause, in their order:
// X(type, column in lower case, JSON name).
#define TORVANE_LEI_AUTORIZATIVA_FIELDS(X)                                \
    X(std::string, arquivo, "arquivo")                                    \
    X(std::string, arquivo_tipo, "arquivoTipo")                           \
    X(std::string, arq_repositorio, "arqRepositorio")                     \
    X(int, cod_inciso, "codInciso")                                       \
    X(int, cod_tipo, "codTipo")                                           \
    X(int, consome_margem, "consomeMargem")                               \
    X(std::string, datamod, "datamod")                                    \
    X(int, id, "id")                                                      \
    X(int, lei_ano, "leiAno")                                             \
    X(int, lei_anoalterada, "leiAnoalterada")                             \
    X(int, lei_codveiccomunicacao, "leiCodveiccomunicacao")               \
    X(std::string, lei_condicao_manej, "leiCondicaoManej")                \
    X(std::string, lei_data, "leiData")                                   \
    X(std::string, lei_dataaprovacao, "leiDataaprovacao")                 \
    X(std::string, lei_datapublicacao, "leiDatapublicacao")               \
    X(std::string, lei_descricao, "leiDescricao")                         \
    X(std::string, lei_esferaorigem, "leiEsferaorigem")                   \
    X(int, lei_mes, "leiMes")                                             \
    X(int, lei_modulo, "leiModulo")                                       \
    X(int, lei_natureza, "leiNatureza")                                   \
    X(int, lei_nlei, "leiNlei")                                           \
    X(int, lei_numeroalterada, "leiNumeroalterada")                       \
    X(std::string, lei_obsaplicacao, "leiObsaplicacao")                   \
    X(double, lei_percaro, "leiPercaro")                                  \
    X(std::string, lei_texto, "leiTexto")                                 \
    X(std::string, lei_tipo, "leiTipo")                                   \
    X(std::string, lei_tipoaplic, "leiTipoaplic")                         \
    X(int, lei_tipoaplicacao, "leiTipoaplicacao")                         \
    X(std::string, lei_tipo_credito, "leiTipoCredito")                    \
    X(int, lei_tipo_decreto, "leiTipoDecreto")                            \
    X(int, lei_tipo_valor, "leiTipoValor")                                \
    X(double, lei_total_disponivel, "leiTotalDisponivel")                 \
    X(double, lei_total_liberado, "leiTotalLiberado")                     \
    X(double, lei_total_orcamento, "leiTotalOrcamento")                   \
    X(double, lei_total_utilizado, "leiTotalUtilizado")                   \
    X(double, lei_valor, "leiValor")                                      \
    X(std::string, lei_veiccomunicacao, "leiVeiccomunicacao")             \
    X(int, perc_padrao, "percPadrao")                                     \
    X(int, seq_arquivo, "seqArquivo")                                     \
    X(int, usuario, "usuario")                                            \
    X(std::string, tipo_decreto, "tipoDecreto")                           \
    X(std::string, tipo_inciso, "tipoInciso")

#define TORVANE_LEI_MEMBER(type, name, json) \
    type F##name = ConLeisAutorizativasFields::Empty<type>();

// One clause row read as the law's head. The list fills TIPO_DECRETO and TIPO_INCISO (the
// labels of the decree kind's source group and credit kind), LEI_ORCAMENTO ("Lei do
// Orçamento" for the year's budget law) and DESCRICAO (the law's nature); PERC_UTILIZADO is
// computed by the detail.
struct TConLeisAutorizativas : TModel<TConLeisAutorizativas> {
    TORVANE_LEI_AUTORIZATIVA_FIELDS(TORVANE_LEI_MEMBER)
    std::string Flei_orcamento;
    double Fperc_utilizado = 0;
    std::string Fdescricao;
    std::string Fenvio_legislativo;
    std::string Fprotocolo_legislativo;
    std::string Fdevolucao_legislativo;

    static const TModelTable& ModelTable();
};

// One clause row read or written as a clause: its balance, the used percentage and, in
// "vincDecreto", the law number when a decree of this law, year and kind exists.
struct TConLeisAutorizativasIncisos : TModel<TConLeisAutorizativasIncisos> {
    TORVANE_LEI_AUTORIZATIVA_FIELDS(TORVANE_LEI_MEMBER)
    double Fperc_utilizado = 0;
    std::string Fvinc_decreto;

    static const TModelTable& ModelTable();
};

#undef TORVANE_LEI_MEMBER

// A law altered by another law (CON_LEIS_ALTERADAS).
struct TConLeisAlteradas : TModel<TConLeisAlteradas> {
    int Fcodigo = kNullInt;
    int Flei_alterada = kNullInt;
    int Flei_ano = kNullInt;
    int Flei_ano_alterada = kNullInt;
    int Flei_nlei = kNullInt;
    int Flei_tipo_decreto = kNullInt;

    static const TModelTable& ModelTable();
};

// A law with its clauses ("incisos") and the laws it alters ("leisAlteradas"): the body of the
// save and the answer of the detail.
struct TConLeisAutorizativasDetalhe : TConLeisAutorizativas {
    std::vector<std::shared_ptr<TConLeisAlteradas>> FleisAlteradas;
    std::vector<std::shared_ptr<TConLeisAutorizativasIncisos>> FIncisos;
    TPaginacao Fpaginacao;

    // The head's members and both arrays of a JSON object; absent or null arrays give none, and
    // null elements are left out. Raises std::invalid_argument for values that do not convert.
    static std::shared_ptr<TConLeisAutorizativasDetalhe> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};

using TConLeisAutorizativassList = TModelListOf<TConLeisAutorizativas>;
using TConLeisAutorizativasIncisossList = TModelListOf<TConLeisAutorizativasIncisos>;
using TConLeisAlteradassList = TModelListOf<TConLeisAlteradas>;
inline constexpr const char* kConLeisAutorizativassMember = "conLeisAutorizativass";
inline constexpr const char* kConLeisAutorizativasIncisossMember = "conLeisAutorizativasIncisoss";
inline constexpr const char* kConLeisAlteradassMember = "conLeisAlteradass";

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// A report a signatory signs for one organ and unit (CON_UNI_ASSIN). The signatory's column is
// ASS_CODIGO, its JSON name "codAssin" as at entity level. One row per signatory, report,
// system, organ and unit; ID numbered by the database. descricao, tem_assinatura, cargo and
// nome are read by the lists only.
struct TConUniAssin : TModel<TConUniAssin> {
    int Fid = kNullInt;
    int Fass_codigo = kNullInt;
    int Fcod_relatorio = kNullInt;
    std::string Fsistema;
    int Fordem = kNullInt;
    std::string Forg_orgao;
    std::string Forg_unidade;
    std::string Fdescricao;
    int Ftem_assinatura = kNullInt;
    std::string Fcargo;
    std::string Fnome;

    static const TModelTable& ModelTable();
};

using TConUniAssinArrayList = TModelListOf<TConUniAssin>;
inline constexpr const char* kConUniAssinArrayMember = "conUniAssinArray";

// The body of the organ-level save: {"conUniAssinLote": [...]}, answered the same way.
struct TConUniAssinsLote : IJsonMarshal {
    std::vector<std::shared_ptr<TConUniAssin>> FconUniAssinLote;

    // Raises std::invalid_argument when the member is no list of objects.
    static std::shared_ptr<TConUniAssinsLote> FromJson(const TJson& AJson);
    TJson Marshal() const override;
};

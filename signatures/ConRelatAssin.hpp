#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// A report a signatory signs for the entity as a whole (CON_RELAT_ASSIN): report tag, system
// ("C" this one, when blank) and the position in the report's signature block. One row per
// report, signatory and system; ID numbered by the database. descricao, tem_assinatura (1
// assigned, 0 a candidate), cargo and nome are read by the lists only.
struct TConRelatAssin : TModel<TConRelatAssin> {
    int Fid = kNullInt;
    int Fcod_relatorio = kNullInt;
    int Fcod_assin = kNullInt;
    std::string Fsistema;
    int Fusuario = kNullInt;
    std::string Fdatamod;
    int Fordem = kNullInt;
    std::string Fdescricao;
    int Ftem_assinatura = kNullInt;
    std::string Fcargo;
    std::string Fnome;

    static const TModelTable& ModelTable();
};

using TConRelatAssinsList = TModelListOf<TConRelatAssin>;
inline constexpr const char* kConRelatAssinsMember = "conRelatAssins";

// The body of the entity-level save: {"conRelatAssinLote": [...]}, answered the same way.
struct TConRelatAssinsLote : IJsonMarshal {
    std::vector<std::shared_ptr<TConRelatAssin>> FconRelatAssinLote;

    // Raises std::invalid_argument when the member is no list of objects.
    static std::shared_ptr<TConRelatAssinsLote> FromJson(const TJson& AJson);
    TJson Marshal() const override;
};

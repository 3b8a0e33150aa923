#include "domain/registries/SrvCidadesDAO.hpp"

#include <string_view>
#include <utility>

#include "framework/Ascii.hpp"
#include "framework/Filters.hpp"
#include "framework/TextHelpers.hpp"

const TModelTable& TSrvCidades::ModelTable() {
    using T = TSrvCidades;
    static const TModelTable table = MakeModelTable<T>(
        "TSrvCidades", std::nullopt, std::nullopt,
        {JsonField(&T::Fdata_fundacao, "data_fundacao", "dataFundacao"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Festado, "estado", "estado"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fldescricao, "ldescricao", "ldescricao"),
         JsonField(&T::Fdescricao_estado, "descricao_estado", "descricaoEstado"),
         JsonField(&T::Fuf, "uf", "uf")});
    return table;
}

namespace SrvCidadesDAODetail {

// A name as typed: blanks at either end dropped, runs of blanks inside made one.
std::string Name(std::string_view AText) {
    std::string name;
    for (const char c : TAscii::Trim(AText)) {
        const bool blank = c == ' ' || c == '\t';
        if (blank && !name.empty() && name.back() == ' ')
            continue;
        name.push_back(blank ? ' ' : c);
    }
    return name;
}

// A plain value of a name member (no operator of the filter grammar, which always has "(" or
// "_") is a city's name: the list grammar would drop its blanks, split it at a "-" and refuse
// "Alter do Chão" for its "ALTER", so the statement compares it itself, bound, with the
// collation that ignores letter case and accents ("são paulo" finds "São Paulo").
TLookupSql Build(const TLookupContext& AContext) {
    TLookupSql sql{.Source = "SELECT L.ID, L.DESCRICAO, L.LDESCRICAO, L.ESTADO, L.DATA_FUNDACAO,"
                             " E.DESCRICAO AS DESCRICAO_ESTADO, E.UF"
                             " FROM SRV_CIDADES L INNER JOIN SRV_ESTADOS E ON L.ESTADO = E.ID"};
    std::string where;
    for (const auto& [key, column] : {std::pair<const char*, const char*>{"descricao", "DESCRICAO"},
                                      {"ldescricao", "LDESCRICAO"}}) {
        if (!AContext.HasQuery(key))
            continue;
        const std::string value = AContext.QueryValue(key);
        if (value.find('(') != std::string::npos || value.find('_') != std::string::npos)
            continue;
        const std::string name = Name(value);
        sql.OwnKeys.emplace_back(key);
        if (name.empty())
            continue;  // an empty value filters nothing, as in the grammar
        const std::string param = TAscii::Upper(key);
        // Firebird 2 compares upper-cased texts, as the filter grammar does there.
        const bool collation = TLibFunctionsDatabase::CurrentServerVersion() >= 3;
        where += std::string(where.empty() ? " WHERE " : " AND ") +
                 (collation ? "L." + std::string(column) + " COLLATE PT_BR"
                            : "UPPER(L." + std::string(column) + ")") +
                 " = CAST(:" + param + " AS VARCHAR(150))";
        sql.Values.emplace_back(
            param, TFieldValue(collation ? name : TLibFunctions::UpperCaseMesmo(name)));
    }
    sql.Source += where;
    return sql;
}

const TLookupSpec kLookup{
    .Member = "srvCidadess", .DetailGuard = false, .CountKey = "ID", .Build = Build};

}  // namespace SrvCidadesDAODetail

TLookupResult<TSrvCidades> TSrvCidadesDAO::getCidades(TRequestRef Req) {
    return ReadLookup<TSrvCidades>(SrvCidadesDAODetail::kLookup, Connection(), Req);
}

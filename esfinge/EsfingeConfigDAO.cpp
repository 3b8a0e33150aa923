#include "esfinge/EsfingeConfigDAO.hpp"

#include "framework/Ascii.hpp"

template class TBaseDAO<TEsfingeConfigModelClass, TEsfingeConfigArrayListClass>;

std::string TEsfingeConfigDAOClass::StampStatement(int AIdRemessa, const TRecIdRemessaDado& ADado) {
    const std::string clause = TAscii::Trim(ADado.clausula);
    const std::string upper = TAscii::Upper(clause);
    const bool startsWithAnd =
        upper.rfind("AND", 0) == 0 && (upper.size() == 3 || upper[3] == ' ' || upper[3] == '(' ||
                                       upper[3] == '\t' || upper[3] == '\r' || upper[3] == '\n');
    return "UPDATE " + ADado.table + " SET ID_REMESSA = " + std::to_string(AIdRemessa) +
           " WHERE ID_REMESSA IS NULL " + (startsWithAnd ? "" : " AND ") + clause;
}

void TEsfingeConfigDAOClass::setIdRemessa(int AIdRemessa, int AexeAno, int AEntCodigo,
                                          const TRecIdRemessaDados& ADados) {
    for (const TRecIdRemessaDado& dado : ADados) Connection().ExecuteSql(StampStatement(AIdRemessa, dado));
}

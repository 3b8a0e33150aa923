/*
 * Reads a correction for sending and records the remittance that reported it. Both steps turn the
 * kind into a column through RemittanceColumn: getCorrecaoEmpenho requires that column to be NULL,
 * and setIdRemessa fills it, after which the same query no longer returns the row for that kind.
 * The other two kinds of the row keep their own state.
 */
#include "esfinge/EsfingeEmpenhoCorrecaoDAO.hpp"

#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/RequestContent.hpp"

template class TBaseDAO<TEsfingeEmpenhoCorrecaoModelClass, TEsfingeEmpenhoCorrecaoArrayListClass>;

// A column name cannot be bound as a parameter, so the callers join it into their SQL; one of
// these three literals is all that can get there. Outer blanks are ignored, but the case must
// match.
std::string TEsfingeEmpenhoCorrecaoDAOClass::RemittanceColumn(const std::string& ATipo) {
    const std::string tipo = TAscii::Trim(ATipo);
    if (tipo == "CONT")
        return "ID_REMESSA_CONT";
    if (tipo == "LICIT")
        return "ID_REMESSA_LICIT";
    if (tipo == "CONV")
        return "ID_REMESSA_CONV";
    throw std::runtime_error("O tipo da correção é inválido.");
}

std::shared_ptr<IDataSet> TEsfingeEmpenhoCorrecaoDAOClass::getCorrecaoEmpenho(TRequestContent& Req) {
    const auto id = Req.query.find("id");
    if (id == Req.query.end())
        throw std::runtime_error("O id da correção é obrigatório");
    const auto tipo = Req.query.find("tipo");
    if (tipo == Req.query.end())
        throw std::runtime_error("O tipo da correção é obrigatório");
    // Resolved before the query is built, so an unknown kind raises here and nothing is sent to
    // the database.
    const std::string column = RemittanceColumn(tipo->second);
    const auto number = TStrictNumber::ToInt64(TAscii::Trim(id->second));
    // The inner joins leave the result empty when the commitment or its expense row is missing,
    // just as when the kind is already reported. The caller has to check for an empty set.
    auto rows = Connection().GetDataSet(
        "SELECT ESF.ID, ESF.ID_EMPENHO, ESF.EMP_N_EMPENHO, ESF.ENT_CODIGO, ESF.EXE_ANO,"
        " ESF.ID_CONTRATO, ESF.CONT_NUMERO, ESF.CONT_ANO, ESF.CONT_NUM_ADITIVO,"
        " ESF.CONT_ANO_ADITIVO, ESF.CONT_NR_ESFINGE, ESF.ID_LICITACAO, ESF.NR_LICITACAO,"
        " ESF.ANO_LICITACAO, ESF.LICIT_NR_ESFINGE, ESF.EMP_MOD_LICITACAO, ESF.EMP_CAUSA_LICITACAO,"
        " ESF.EMP_LICIT_FUNDAMENTOLEGAL, ESF.EMP_LICIT_RAZAO_ESCOLHA, ESF.EMP_ATA_NUM_LIC,"
        " ESF.EMP_ATA_ANO_LIC, ESF.EMP_ATA_MOD_LIC, ESF.ID_CONVENIO, ESF.CONV_NUMERO,"
        " ESF.CONV_ANO, ESF.CONV_NUM_ADITIVO, ESF.CONV_ANO_ADITIVO, ESF.CONV_DATA,"
        " ESF.CONV_NR_ESFINGE, ESF.ID_REMESSA_CONT, ESF.ID_REMESSA_LICIT, ESF.ID_REMESSA_CONV,"
        " TD.DES_ORGAO || TD.DES_UNIDADE AS ORG_UNIDADE FROM ESFINGE_EMPENHO_CORRECAO ESF"
        " JOIN CON_EMPENHO EMP ON (ESF.ID_EMPENHO = EMP.ID)"
        " JOIN TBO_DESPESA TD ON (TD.ID = EMP.ID_DESPESA)"
        " WHERE ESF.ID = :ID AND ESF." + column + " IS NULL",
        false);
    // An id that is not a number, is not above 0 or exceeds the int range is looked up as 0
    // instead of raising: "12" binds 12, "3000000000" binds 0.
    rows->addParameter("ID", TFieldValue(number && *number > 0 && *number <= INT32_MAX
                                             ? static_cast<int>(*number)
                                             : 0))
        .open();
    return rows;
}

// Matches on the year as well as the id; if the pair fits no row, the statement changes nothing
// and this method reports nothing.
void TEsfingeEmpenhoCorrecaoDAOClass::setIdRemessa(int AIdRemessa, int AId, int AexeAno,
                                                   const std::string& ATipo) {
    Connection().ExecuteSql("UPDATE ESFINGE_EMPENHO_CORRECAO SET " + RemittanceColumn(ATipo) +
                                " = ? WHERE EXE_ANO = ? AND ID = ?",
                            {TFieldValue(AIdRemessa), TFieldValue(AexeAno), TFieldValue(AId)});
}

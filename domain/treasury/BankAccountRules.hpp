#pragma once

#include <string>

class IConnection;

// The PCASP account of a bank account (CON_CONTA_CORRENTE.PCASP_CODIGO, or its adjustment of an
// exercise in CON_CONTA_CORRENTE_AJUSTES) is the account the journal posts the account's money
// to ('BANCO' of the accounting events). These rules keep it an analytic bank account of the
// exercise's chart, and keep money off a bank account that has none.
namespace TBankAccountRules {

// Why APcasp cannot be the PCASP account of a bank account of entity AEntity in exercise
// AExercicio, or empty when it can: it must be an analytic account ('A') of the exercise's chart
// under the cash and cash equivalents group (1.1.1), and not an account of the own pension
// regime (its or its parent's title names "RPPS", or the chart marks it PCASP_RPPS 'S') unless
// the entity is of the RPPS type. A blank code is not judged here, nor any code in an exercise
// without a chart.
std::string PcaspRefusal(IConnection& AConnection, const std::string& APcasp, int AExercicio,
                         int AEntity);

// The refusal of money moved on bank account ACocCodigo of entity AEntity in exercise
// AExercicio when that account has no PCASP account there (neither its adjustment of the
// exercise nor its own), or empty. An account that is not stored is not judged here.
std::string WithoutPcasp(IConnection& AConnection, int ACocCodigo, int AEntity, int AExercicio);

// The refusal of money moved on bank account ACocCodigo by a document of entity AEntity when the
// entity does not have that account: none is stored under the code, or the one stored belongs to
// another entity (the cash account 0, and an account stored without entity, are every entity's).
// Empty when it has it.
std::string NotOfEntity(IConnection& AConnection, int ACocCodigo, int AEntity);

}  // namespace TBankAccountRules

#pragma once
#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"

// A restriction the e-Sfinge service reports on a record it received.
struct TRestricoesCONs {
    std::string FCodigoRestricao;
    std::string FComplementoMensagem;
    std::string FDescricaoAssunto;
    std::string FDescricaoRestricao;
    std::string FIndicativoRestricaoImpeditivo;
};

// The answer of a send. Members are read by their names with letter case ignored
// ("codigoRegistroInformacao" or "CodigoRegistroInformacao"), "restricoesCONs" exactly.
struct TEsfingeRetorno {
    std::string FCodigoRegistroInformacao;  // the service's code of the record: WS_PROTOCOLO
    int FIdRemessaOnline = kNullInt;        // above 0 when the service took a remittance
    std::vector<TRestricoesCONs> FRestricoesCONs;
    int FIdControleInterno = kNullInt;  // ESFINGE_REMESSA.ID, set once the remittance is recorded

    // Raises when AAnswer is no JSON object.
    static TEsfingeRetorno FromJson(const TJson& AAnswer);
    TJson ToJson() const;
};

using TEsfingeRetornoList = std::vector<TEsfingeRetorno>;

namespace EsfingeJson {
// The member of AObject named AName with letter case ignored; nullptr when there is none.
const TJson* Member(const TJson& AObject, const std::string& AName);
// A member that is a string or a number, as text; empty otherwise.
std::string Text(const TJson& AObject, const std::string& AName);
}  // namespace EsfingeJson

#pragma once
#include <vector>

#include "framework/Connection.hpp"
#include "framework/EntryPoint.hpp"
#include "framework/Json.hpp"

class THorseRequest;

// What the bank accounts ask of the own pension regime, which comes after the treasury: the
// pension area binds it at start-up (TRegisterRouters::BindEntryPoints).
namespace TPensionCalls {

// The investments of the account AKeys' "cocCodigo" names, as JSON objects.
inline TEntryPoint<std::vector<TJson>(THorseRequest& Req, const TQueryDict& AKeys,
                                      IConnection& Aconnection)>
    InvestimentosConta{"A consulta dos investimentos do RPPS"};

}  // namespace TPensionCalls
